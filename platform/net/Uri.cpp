#include "platform/net/Uri.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/DotNetText.h"

namespace platform {

namespace {

constexpr std::string_view NotAbsolute = "Invalid URI: The format of the URI could not be determined.";
constexpr std::string_view BadHost = "Invalid URI: The hostname could not be parsed.";
constexpr std::string_view BadPort = "Invalid URI: Invalid port specified.";

constexpr bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
constexpr bool IsUnreserved(char c) { return IsAlpha(c) || IsDigit(c) || c == '-' || c == '.' || c == '_' || c == '~'; }
constexpr bool IsSubDelim(char c) { return std::string_view("!$&'()*+,;=").find(c) != std::string_view::npos; }

// Which characters each part of an address keeps as they are, looked up per
// character (every game record's two addresses are read).
enum CharClass : std::uint8_t { PathChar = 1, QueryChar = 2, UserInfoChar = 4 };

constexpr std::array<std::uint8_t, 256> CharClasses = [] {
    std::array<std::uint8_t, 256> table{};
    for (int i = 0; i < 256; ++i) {
        const char c = static_cast<char>(i);
        const bool common = IsUnreserved(c) || IsSubDelim(c) || c == ':';
        if (common || c == '@' || c == '/') table[i] |= PathChar | QueryChar;
        if (c == '?') table[i] |= QueryChar;
        if (common) table[i] |= UserInfoChar;
    }
    return table;
}();

bool IsPathChar(char c) { return CharClasses[static_cast<unsigned char>(c)] & PathChar; }
bool IsQueryChar(char c) { return CharClasses[static_cast<unsigned char>(c)] & QueryChar; }
bool IsUserInfoChar(char c) { return CharClasses[static_cast<unsigned char>(c)] & UserInfoChar; }
char UpperHex(char c) { return c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c; }

// Keeps allowed characters and well-formed escapes (digits upper-cased); escapes the rest.
template <typename Allowed>
std::string Escape(std::string_view text, Allowed allowed) {
    static constexpr std::string_view Digits = "0123456789ABCDEF";
    if (std::all_of(text.begin(), text.end(), [&](char c) { return c != '%' && allowed(c); }))
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%' && i + 2 < text.size() && IsHex(text[i + 1]) && IsHex(text[i + 2])) {
            out += '%';
            out += UpperHex(text[i + 1]);
            out += UpperHex(text[i + 2]);
            i += 2;
        } else if (c != '%' && allowed(c)) {
            out += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            out += '%';
            out += Digits[byte >> 4];
            out += Digits[byte & 0x0F];
        }
    }
    return out;
}

// RFC 3986, 5.2.4.
std::string RemoveDotSegments(std::string_view path) {
    // Most paths have no "." or ".." segment at all.
    if (path.find("/.") == std::string_view::npos) return std::string(path.empty() ? "/" : path);
    std::vector<std::string_view> segments;
    bool trailingSlash = false;
    std::size_t start = 1;  // the path begins with "/"
    while (start <= path.size()) {
        auto end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const auto segment = path.substr(start, end - start);
        const bool last = end == path.size();
        if (segment == ".") {
            trailingSlash = last;
        } else if (segment == "..") {
            if (!segments.empty()) segments.pop_back();
            trailingSlash = last;
        } else {
            segments.push_back(segment);
            trailingSlash = false;
        }
        start = end + 1;
    }
    std::string out;
    for (const auto segment : segments) {
        out += '/';
        out += segment;
    }
    if (trailingSlash || out.empty()) out += '/';
    return out;
}

int DefaultPort(std::string_view scheme) {
    static constexpr std::array<std::pair<std::string_view, int>, 5> ports{{
        {"http", 80}, {"https", 443}, {"ws", 80}, {"wss", 443}, {"ftp", 21}}};
    for (const auto& [name, port] : ports)
        if (name == scheme) return port;
    return -1;
}

bool ParseHost(std::string_view text, std::string& host) {
    if (!text.empty() && text.front() == '[') {
        if (text.size() < 3 || text.back() != ']') return false;
        for (const char c : text.substr(1, text.size() - 2))
            if (!IsHex(c) && c != ':' && c != '.') return false;
        host = ToLowerAscii(text);
        return true;
    }
    for (const char c : text)
        if (!IsAlpha(c) && !IsDigit(c) && c != '-' && c != '.' && c != '_' && c != '~') return false;
    host = ToLowerAscii(text);
    return true;
}

}  // namespace

Uri::Uri(std::string_view text) {
    if (auto error = Parse(text, *this)) throw UriFormatException(std::move(*error));
}

std::string Uri::EscapeDataString(std::string_view text) {
    static constexpr std::string_view Digits = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (IsUnreserved(c)) {
            out += c;
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        out += '%';
        out += Digits[byte >> 4];
        out += Digits[byte & 0x0F];
    }
    return out;
}

std::optional<Uri> Uri::TryCreate(std::string_view text) {
    Uri uri;
    if (Parse(text, uri)) return std::nullopt;
    return uri;
}

std::optional<std::string> Uri::Parse(std::string_view text, Uri& uri) {
    text = TrimView(text);
    const auto colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || !IsAlpha(text[0])) return std::string(NotAbsolute);
    for (const char c : text.substr(0, colon))
        if (!IsAlpha(c) && !IsDigit(c) && c != '+' && c != '-' && c != '.') return std::string(NotAbsolute);
    uri.scheme_ = ToLowerAscii(text.substr(0, colon));
    auto rest = text.substr(colon + 1);

    const auto hashAt = rest.find('#');
    std::string_view fragment;
    if (hashAt != std::string_view::npos) {
        fragment = rest.substr(hashAt + 1);
        rest = rest.substr(0, hashAt);
    }
    const auto queryAt = rest.find('?');
    std::string_view query;
    const bool hasQuery = queryAt != std::string_view::npos;
    if (hasQuery) {
        query = rest.substr(queryAt + 1);
        rest = rest.substr(0, queryAt);
    }

    std::string path;
    if (rest.starts_with("//")) {
        uri.hasAuthority_ = true;
        rest.remove_prefix(2);
        auto authorityEnd = rest.find_first_of("/\\");
        if (authorityEnd == std::string_view::npos) authorityEnd = rest.size();
        auto authority = rest.substr(0, authorityEnd);
        path = std::string(rest.substr(authorityEnd));
        for (auto& c : path)
            if (c == '\\') c = '/';

        if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
            uri.userInfo_ = Escape(authority.substr(0, at), IsUserInfoChar);
            authority.remove_prefix(at + 1);
        }
        std::string_view hostText = authority;
        const auto portColon = authority.rfind(':');
        const auto bracketEnd = authority.rfind(']');
        if (portColon != std::string_view::npos &&
            (bracketEnd == std::string_view::npos || portColon > bracketEnd)) {
            hostText = authority.substr(0, portColon);
            const auto portText = authority.substr(portColon + 1);
            if (!portText.empty()) {
                int port = 0;
                const auto [end, error] =
                    std::from_chars(portText.data(), portText.data() + portText.size(), port);
                if (error != std::errc() || end != portText.data() + portText.size() || port < 0 ||
                    port > 65535)
                    return std::string(BadPort);
                uri.port_ = port;
            }
        }
        if (!ParseHost(hostText, uri.host_)) return std::string(BadHost);
        if (uri.host_.empty() && uri.scheme_ != "file") return std::string(BadHost);
        path = path.empty() ? "/" : RemoveDotSegments(Escape(path, IsPathChar));
    } else {
        if (rest.empty() && !hasQuery) return std::string(NotAbsolute);
        path = Escape(rest, IsPathChar);
    }
    uri.path_ = std::move(path);
    if (hasQuery) {
        uri.query_ = '?';
        uri.query_ += Escape(query, IsQueryChar);
    }
    if (hashAt != std::string_view::npos) {
        uri.fragment_ = '#';
        uri.fragment_ += Escape(fragment, IsQueryChar);
    }
    if (uri.port_ == DefaultPort(uri.scheme_)) uri.port_ = -1;

    uri.text_.reserve(text.size() + 8);
    uri.text_ = uri.scheme_;
    uri.text_ += ':';
    if (uri.hasAuthority_) {
        uri.text_ += "//";
        if (!uri.userInfo_.empty()) uri.text_ += uri.userInfo_ + "@";
        uri.text_ += uri.Authority();
    }
    uri.text_ += uri.path_;
    uri.text_ += uri.query_;
    uri.text_ += uri.fragment_;
    return std::nullopt;
}

int Uri::Port() const { return port_ >= 0 ? port_ : DefaultPort(scheme_); }

bool Uri::IsDefaultPort() const { return port_ < 0; }

std::string Uri::Authority() const {
    if (port_ < 0) return host_;
    return host_ + ":" + std::to_string(port_);
}

std::string Uri::LastSegment() const { return path_.substr(path_.rfind('/') + 1); }

}  // namespace platform
