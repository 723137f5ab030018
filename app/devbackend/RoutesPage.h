#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hub {

// GET /: a short HTML page that names the backend's routes, each with an example that
// works on the content being served: a link, or the command for a route that needs a
// method or header a link cannot give.
struct RoutesPage {
    static constexpr std::string_view Path = "/";
    static constexpr std::string_view ContentType = "text/html; charset=utf-8";

    // The page; `base` is the server's address in the commands, `categoryId` the category
    // of the category route's example (the content's first one), none when the content
    // has no category with an id.
    static std::string Html(const std::string& base, const std::optional<std::string>& categoryId);
};

}  // namespace hub
