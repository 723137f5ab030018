#include "hub/hosting/WebContentType.h"

#include <array>
#include <string>
#include <utility>

#include "platform/core/DotNetText.h"

namespace hub {

namespace {

constexpr std::string_view OctetStream = "application/octet-stream";

constexpr std::array<std::pair<std::string_view, std::string_view>, 3> CompressedSuffixes{{
    {".js.br", "application/javascript"},
    {".wasm.br", "application/wasm"},
    {".data.br", OctetStream},
}};

constexpr std::array<std::pair<std::string_view, std::string_view>, 10> Extensions{{
    {".html", "text/html"},
    {".ico", "image/x-icon"},
    {".png", "image/png"},
    {".js", "application/javascript"},
    {".gif", "image/gif"},
    {".jpg", "image/jpeg"},
    {".jpeg", "image/jpeg"},
    {".json", "application/json"},
    {".wasm", "application/wasm"},
    {".css", "text/css"},
}};

}  // namespace

std::string_view WebContentTypeOf(std::string_view fileName) {
    const std::string lower = platform::ToLowerAscii(fileName);
    for (const auto& [suffix, type] : CompressedSuffixes)
        if (lower.ends_with(suffix)) return type;
    const std::size_t dot = lower.rfind('.');
    if (dot == std::string::npos) return OctetStream;
    const std::string_view extension = std::string_view(lower).substr(dot);
    for (const auto& [candidate, type] : Extensions)
        if (extension == candidate) return type;
    return OctetStream;
}

bool HasBrotliEncoding(std::string_view fileName) { return platform::ToLowerAscii(fileName).ends_with(".br"); }

}  // namespace hub
