#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Exception.h"

namespace platform {

class UriFormatException : public FormatException {
public:
    explicit UriFormatException(std::string message) : FormatException(std::move(message)) {}
};

// An absolute address (RFC 3986), held in canonical form: scheme and host in
// lower case, the scheme's default port left out, dot segments of the path
// removed, an empty path of an address with a host written "/", and every
// character that may not stand where it is percent-escaped (existing escapes
// keep their value, with upper-case digits). So "HTTP://Example.com:80" reads
// "http://example.com/" and "about:blank" stays "about:blank".
class Uri {
public:
    // Throws UriFormatException for a text that is not an absolute address.
    explicit Uri(std::string_view text);
    static std::optional<Uri> TryCreate(std::string_view text);
    // `text` as one query value or path segment: every byte but the unreserved ones
    // (letters, digits, "-", ".", "_", "~") percent-escaped, "%" included.
    static std::string EscapeDataString(std::string_view text);

    const std::string& Scheme() const { return scheme_; }
    const std::string& UserInfo() const { return userInfo_; }
    // Empty for an address without a host ("about:blank"); IPv6 hosts keep their brackets.
    const std::string& Host() const { return host_; }
    // The port given, else the scheme's default one; -1 when neither is known.
    int Port() const;
    bool IsDefaultPort() const;
    // Host, then ":" and the port unless it is the default one.
    std::string Authority() const;
    // The escaped path.
    const std::string& AbsolutePath() const { return path_; }
    // With its leading "?" / "#", or empty.
    const std::string& Query() const { return query_; }
    const std::string& Fragment() const { return fragment_; }
    std::string PathAndQuery() const { return path_ + query_; }
    // The whole canonical text.
    const std::string& AbsoluteUri() const& { return text_; }
    std::string AbsoluteUri() && { return std::move(text_); }
    // The escaped last segment of the path: what follows its last "/".
    std::string LastSegment() const;

    bool IsHttp() const { return scheme_ == "http" || scheme_ == "https"; }

    friend bool operator==(const Uri& a, const Uri& b) { return a.text_ == b.text_; }

private:
    Uri() = default;
    static std::optional<std::string> Parse(std::string_view text, Uri& uri);

    std::string scheme_;
    bool hasAuthority_ = false;
    std::string userInfo_;
    std::string host_;
    int port_ = -1;
    std::string path_;
    std::string query_;
    std::string fragment_;
    std::string text_;
};

}  // namespace platform
