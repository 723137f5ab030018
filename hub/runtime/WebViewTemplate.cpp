#include "hub/runtime/WebViewTemplate.h"

#include "hub/hosting/WebViewWebGLGame.h"
#include "platform/core/Exception.h"
#include "platform/webview/WebViewFactory.h"

namespace hub {

std::shared_ptr<WebViewWebGLGame> WebViewTemplate::CreateHost() {
    if (!platform::WebViewFactory::HasBackend())
        throw platform::ArgumentNullException("webViewTemplate", "WebView template not found");
    return std::make_shared<WebViewWebGLGame>(platform::WebViewFactory::Create());
}

}  // namespace hub
