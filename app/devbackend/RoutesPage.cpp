#include "app/devbackend/RoutesPage.h"

#include <array>

#include "platform/core/DotNetText.h"
#include "platform/net/Uri.h"

namespace hub {

namespace {

// An example is a link, or the command that sends it where a link cannot.
struct Route {
    std::string_view pattern;
    std::string_view example;
    std::string_view answer;
    bool link = true;
};

constexpr std::array<Route, 11> Routes{{
    {"/ping", "/ping", "{\"message\":\"pong\"}: the server is alive"},
    {"/catalog?page=N", "/catalog?page=1", "one page of the home catalog; empty \"data\" past the end"},
    {"/catalog/categories", "/catalog/categories", "every category with all its games"},
    {"/remote-config.json", "/remote-config.json", "the remote configuration values"},
    {"/catalog.json", "/catalog.json", "the static catalog file, whole"},
    {"/categories.json", "/categories.json", "the static categories file, whole"},
    {"POST /api/v1/collectbatch",
     "curl -H 'Authorization: Bearer TOKEN' -H 'Content-Type: application/json' -d '[{\"event_id\":\"e1\"}]' "
     "BASE/api/v1/collectbatch",
     "a statistics batch (the hub's statistics token); {\"accepted\":N}", false},
    {"/debug/statistics", "/debug/statistics", "the statistics batches received, with record and duplicate counts"},
    {"POST /auth/master",
     "curl -d '{\"token\":\"ID_TOKEN\",\"type\":\"google\"}' BASE/auth/master",
     "an account token pair for a simulated Google id token", false},
    {"POST /refresh", "curl -X POST -H 'Authorization: REFRESH_TOKEN' BASE/refresh",
     "a new token pair; the old refresh token is spent", false},
    {"/user", "curl -H 'Authorization: ACCESS_TOKEN' BASE/user", "the signed-in account's profile", false},
}};

std::string EscapeHtml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

std::string Row(std::string_view pattern, const std::string& example, std::string_view answer, bool link) {
    const std::string text = EscapeHtml(example);
    const std::string shown = link ? "<a href=\"" + text + "\">" + text + "</a>" : "<code>" + text + "</code>";
    return "<tr><td><code>" + EscapeHtml(pattern) + "</code></td><td>" + shown + "</td><td>" + EscapeHtml(answer) +
           "</td></tr>\n";
}

}  // namespace

std::string RoutesPage::Html(const std::string& base, const std::optional<std::string>& categoryId) {
    std::string rows;
    for (const Route& route : Routes) {
        rows += Row(route.pattern, platform::ReplaceAll(std::string(route.example), "BASE", base), route.answer,
                    route.link);
        if (route.pattern == "/catalog/categories" && categoryId)
            rows += Row("/catalog/category/ID?page=N",
                        "/catalog/category/" + platform::Uri::EscapeDataString(*categoryId) + "?page=1",
                        "one page of a category's games; empty \"data\" past the end", true);
    }
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Development backend</title></head>\n"
           "<body><h1>Development backend</h1>\n<table>\n<tr><th>route</th><th>example</th><th>answer</th></tr>\n" +
           rows +
           "</table>\n<p>Any other path is a plain file of the content folders (game icons, game "
           "archives, outside games' pages). Every JSON answer names this server's address.</p>\n"
           "</body></html>\n";
}

}  // namespace hub
