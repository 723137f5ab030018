#pragma once

#include <memory>

namespace hub {

class WebViewWebGLGame;

// The web view the launch states host a game in: a fresh one per launch.
struct WebViewTemplate {
    // ArgumentNullException when no web view backend is chosen.
    static std::shared_ptr<WebViewWebGLGame> CreateHost();
};

}  // namespace hub
