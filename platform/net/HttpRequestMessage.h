#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"
#include "platform/net/HttpHeaders.h"

namespace platform {

enum class HttpMethod : std::uint8_t { Get, Post };

template <>
struct EnumNames<HttpMethod> {
    static constexpr std::array<std::pair<HttpMethod, std::string_view>, 2> entries{{
        {HttpMethod::Get, "GET"},
        {HttpMethod::Post, "POST"},
    }};
};

// A body with its media type, as sent: "application/json" text goes out with
// "Content-Type: application/json; charset=utf-8".
struct HttpContent {
    std::string body;
    std::string mediaType;

    static HttpContent Json(std::string text) { return {std::move(text), "application/json"}; }
    std::string ContentType() const { return mediaType + "; charset=utf-8"; }
};

struct HttpRequestMessage {
    HttpMethod method = HttpMethod::Get;
    std::string requestUri;
    // Sent after the client's default headers.
    HttpHeaders headers;
    std::optional<HttpContent> content;
};

}  // namespace platform
