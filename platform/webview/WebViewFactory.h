#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/webview/IWebView.h"

namespace platform {

class SceneObject;
class Transform;

// A kind of web view: whether it can run here, and how it attaches its view
// component to a fresh scene object.
struct WebViewBackend {
    std::function<bool()> isSupported;
    std::function<IWebView&(SceneObject& object)> attach;
};

// The web view template: the composition chooses the backend once (the WebKitGTK
// view in the app, the scripted one in tests) and the launch states create their
// views here. Main thread only.
class WebViewFactory {
public:
    static constexpr std::string_view DefaultObjectName = "WebView";

    static void SetBackend(WebViewBackend backend);
    // Back to no backend: nothing is supported.
    static void ClearBackend();
    static bool HasBackend();

    // Whether the device supports web views; false without a backend.
    static bool IsWebViewSupported();

    // A new active scene object under `parent` (none: the scene being built)
    // holding a new view. Raises InvalidOperationException when there is no
    // backend or it does not run here; the object is gone again if attaching fails.
    static IWebView& Create(Transform* parent = nullptr,
                            std::string name = std::string(DefaultObjectName));
};

}  // namespace platform
