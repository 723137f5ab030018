#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/net/HttpResponseMessage.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace hub {

// Extra request headers, name to value.
using HeaderDictionary = std::map<std::string, std::string>;
// An answer of any status, or none when the request was cancelled or timed out.
using OptionalResponse = std::optional<platform::HttpResponseMessage>;

// The hub's client of one backend base address. Paths are appended to the base
// address as they are. A non-success status is no error; transport failures are
// raised from the tasks.
class IServerProvider {
public:
    virtual ~IServerProvider() = default;

    // Posts `data` as JSON to the base address itself; the status code, or 0 when
    // cancelled or timed out. Members keep the order they were written in.
    virtual platform::Task<std::int32_t> Send(nlohmann::ordered_json data, platform::CancellationToken token) = 0;
    virtual platform::Task<OptionalResponse> GetAsync(std::string relativeUrl, platform::CancellationToken token) = 0;
    virtual platform::Task<OptionalResponse> PostAsync(std::string relativeUrl, std::string json,
                                                       platform::CancellationToken token) = 0;
    // Whether the internet can be reached at all.
    virtual platform::Task<bool> HasConnectionAsync() = 0;
    virtual platform::Task<OptionalResponse> GetAsync(std::string relativeUrl, platform::CancellationToken token,
                                                      HeaderDictionary headers) = 0;
    virtual platform::Task<OptionalResponse> PostAsync(std::string relativeUrl, std::string json,
                                                       platform::CancellationToken token,
                                                       HeaderDictionary headers) = 0;
};

}  // namespace hub
