#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "hub/server/IServerProvider.h"
#include "platform/net/HttpClient.h"

namespace hub {

// How an HTTP server provider writes its cancellation line: the error's message
// in place of {0} of `errorMessage`, then, when the error has an inner one, that
// message in place of {0} of `innerMessage`.
struct CancellationLine {
    std::string errorMessage;
    std::string innerMessage;
};

// The request steps the HTTP server providers share.
class HttpProviderCalls {
public:
    // A GET, or a POST of `json` as UTF-8 "application/json", to `url`: first the
    // Authorization header when `authorization` is given, then the `headers` the
    // request accepts (the others are skipped).
    static platform::HttpRequestMessage Build(std::string url, std::optional<std::string> json,
                                              const HeaderDictionary& headers,
                                              std::optional<std::string> authorization = std::nullopt);
    // Compact JSON text; invalid UTF-8 in strings is replaced rather than refused.
    static std::string JsonText(const nlohmann::ordered_json& data);

    // The answer; none, after the cancellation line, when the request was cancelled
    // or timed out; none when `token` was cancelled by the time it arrived.
    static platform::Task<OptionalResponse> Request(std::shared_ptr<const platform::HttpClient> client,
                                                    platform::HttpRequestMessage request,
                                                    platform::CancellationToken token, CancellationLine line);
    // As Request, giving the status code, 0 for none.
    static platform::Task<std::int32_t> Status(std::shared_ptr<const platform::HttpClient> client,
                                               platform::HttpRequestMessage request,
                                               platform::CancellationToken token, CancellationLine line);
    // True for an answer of status 200 to 299 from `url`; false for any other
    // status and any failure.
    static platform::Task<bool> Probe(std::shared_ptr<const platform::HttpClient> client, std::string url);
};

}  // namespace hub
