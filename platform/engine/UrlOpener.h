#pragma once

#include <functional>
#include <string>

namespace platform {

// The engine's "open this link with the system" (the browser, or the app that
// owns the link's scheme). Main thread only.
class UrlOpener {
public:
    using Handler = std::function<void(const std::string& url)>;

    // Throws when the link cannot be opened: ArgumentException for an empty
    // link, InvalidOperationException when the system refuses it.
    static void OpenURL(const std::string& url);

    // Takes the system's place (tests, simulations); an empty handler gives it back.
    static void SetHandler(Handler handler);
};

}  // namespace platform
