#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// The URL scheme of the web view's own messages: a page sends one by navigating to
// (or posting) "hubview://<path>?<name>=<value>&...".
inline constexpr std::string_view WebViewMessageScheme = "hubview";

// One message of the web view's scheme: its path and its named fields.
class WebViewMessage {
public:
    using Field = std::pair<std::string, std::string>;

    WebViewMessage(std::string rawMessage, std::string scheme, std::string path,
                   std::vector<Field> args);

    // Reads a URL of the scheme (compared without regard to case); none for any
    // other URL. The path runs to the query and loses trailing slashes; fields are
    // split at the first "=" (none: an empty value) and percent-decoded, a plus
    // sign staying a plus sign; a later field of the same name replaces the
    // earlier one in place. A fragment is not read.
    static std::optional<WebViewMessage> Parse(std::string_view url,
                                               std::string_view scheme = WebViewMessageScheme);

    // Whether the URL is one of the scheme's, without reading it.
    static bool IsOfScheme(std::string_view url, std::string_view scheme = WebViewMessageScheme);

    const std::string& RawMessage() const { return rawMessage_; }
    const std::string& Scheme() const { return scheme_; }
    const std::string& Path() const { return path_; }
    // In the order in which names first came.
    const std::vector<Field>& Args() const { return args_; }
    // The field's value, or null when the message has none of that name.
    const std::string* Find(std::string_view name) const;

    // The origin (UrlOrigin) of the page that sent the message, as the view saw
    // it; empty when the view knows no page.
    const std::string& SenderOrigin() const { return senderOrigin_; }
    void SetSenderOrigin(std::string origin) { senderOrigin_ = std::move(origin); }

    bool operator==(const WebViewMessage&) const = default;

private:
    std::string rawMessage_;
    std::string scheme_;
    std::string path_;
    std::vector<Field> args_;
    std::string senderOrigin_;
};

}  // namespace platform
