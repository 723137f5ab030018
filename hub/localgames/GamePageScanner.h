#pragma once

#include <string>
#include <string_view>

namespace hub {

// Finds in a web build's "index.html" the names the hub's page template needs.
// Whitespace here is ASCII whitespace; matching is case-sensitive and the first
// place where the whole form fits wins.
class GamePageScanner {
public:
    GamePageScanner() = delete;

    // The quoted text of `const <ws>+ loaderUrl <ws>* = <ws>* buildUrl <ws>* + <ws>* "..."`
    // (at least one character). HtmlParseException "Load url not found!" when absent.
    static std::string FindLoaderUrl(std::string_view page);

    // The value of `key: "..."` or `key: buildUrl + "..."`. HtmlParseException
    // "Key <key> not found!" when neither form is there, "Key <key> not is empty!"
    // when the first one found quotes nothing.
    static std::string FindConfigValue(std::string_view page, std::string_view key);
};

}  // namespace hub
