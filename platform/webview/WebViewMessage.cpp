#include "platform/webview/WebViewMessage.h"

#include <cstddef>

#include "platform/core/DotNetText.h"

namespace platform {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A "%" not followed by two hexadecimal digits stands for itself.
std::string PercentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out.push_back(static_cast<char>(high * 16 + low));
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

void SetField(std::vector<WebViewMessage::Field>& fields, std::string name, std::string value) {
    for (auto& field : fields) {
        if (field.first == name) {
            field.second = std::move(value);
            return;
        }
    }
    fields.emplace_back(std::move(name), std::move(value));
}

std::vector<WebViewMessage::Field> ReadFields(std::string_view query) {
    std::vector<WebViewMessage::Field> fields;
    while (!query.empty()) {
        const auto end = query.find('&');
        const auto pair = query.substr(0, end);
        query = end == std::string_view::npos ? std::string_view{} : query.substr(end + 1);
        if (pair.empty()) continue;
        const auto equals = pair.find('=');
        auto name = PercentDecode(pair.substr(0, equals));
        auto value = equals == std::string_view::npos ? std::string{}
                                                      : PercentDecode(pair.substr(equals + 1));
        if (name.empty()) continue;
        SetField(fields, std::move(name), std::move(value));
    }
    return fields;
}

}  // namespace

WebViewMessage::WebViewMessage(std::string rawMessage, std::string scheme, std::string path,
                               std::vector<Field> args)
    : rawMessage_(std::move(rawMessage)),
      scheme_(std::move(scheme)),
      path_(std::move(path)),
      args_(std::move(args)) {}

bool WebViewMessage::IsOfScheme(std::string_view url, std::string_view scheme) {
    return !scheme.empty() && url.size() > scheme.size() && url[scheme.size()] == ':' &&
           EqualsIgnoreCase(url.substr(0, scheme.size()), scheme);
}

std::optional<WebViewMessage> WebViewMessage::Parse(std::string_view url, std::string_view scheme) {
    if (!IsOfScheme(url, scheme)) return std::nullopt;
    auto rest = url.substr(scheme.size() + 1);
    if (rest.starts_with("//")) rest.remove_prefix(2);
    if (const auto fragment = rest.find('#'); fragment != std::string_view::npos)
        rest = rest.substr(0, fragment);
    const auto question = rest.find('?');
    auto path = rest.substr(0, question);
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);
    const auto query = question == std::string_view::npos ? std::string_view{} : rest.substr(question + 1);
    return WebViewMessage(std::string(url), ToLowerAscii(scheme), PercentDecode(path), ReadFields(query));
}

const std::string* WebViewMessage::Find(std::string_view name) const {
    for (const auto& field : args_)
        if (field.first == name) return &field.second;
    return nullptr;
}

}  // namespace platform
