#include "platform/webview/WebViewFactory.h"

#include <utility>

#include "platform/core/Exception.h"
#include "platform/scene/SceneObject.h"

namespace platform {

namespace {

WebViewBackend& Current() {
    static WebViewBackend backend;
    return backend;
}

}  // namespace

void WebViewFactory::SetBackend(WebViewBackend backend) {
    if (!backend.isSupported) throw ArgumentNullException("backend.isSupported");
    if (!backend.attach) throw ArgumentNullException("backend.attach");
    Current() = std::move(backend);
}

void WebViewFactory::ClearBackend() { Current() = {}; }

bool WebViewFactory::HasBackend() { return static_cast<bool>(Current().attach); }

bool WebViewFactory::IsWebViewSupported() { return HasBackend() && Current().isSupported(); }

IWebView& WebViewFactory::Create(Transform* parent, std::string name) {
    if (!HasBackend()) throw InvalidOperationException("No web view backend is set.");
    if (!Current().isSupported())
        throw InvalidOperationException("Web views are not supported on this device.");
    const auto attach = Current().attach;
    auto& object = SceneObject::Create(std::move(name), parent);
    try {
        return attach(object);
    } catch (...) {
        SceneObject::DestroyImmediate(object);
        throw;
    }
}

}  // namespace platform
