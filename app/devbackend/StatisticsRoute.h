#pragma once

#include <cstddef>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace hub {

// The statistics server:
//   POST /api/v1/collectbatch   one batch: a JSON array of record objects, with
//                               "Authorization: Bearer TOKEN" and a JSON content
//                               type; 200 {"accepted":N} once stored
//   GET /debug/statistics       what came: {"batches":[...],"records":N,
//                               "uniqueEvents":N,"duplicates":N}
// A record whose "event_id" came before counts as a duplicate (it is stored all
// the same, as it came). Thread-safe.
class StatisticsRoute {
public:
    static constexpr std::string_view Path = "/api/v1/collectbatch";
    static constexpr std::string_view DebugPath = "/debug/statistics";

    struct Reply {
        int status = 200;
        std::string body;
    };

    explicit StatisticsRoute(std::string token);

    // Whether the route takes requests of `method` (besides GET and HEAD) at `path`.
    static bool Takes(std::string_view method, std::string_view path);

    // The reply for a request to `path`; absent for every other path. 401 without
    // the token, 415 for another content type, 400 for a body that is no array of
    // objects, 405 for another method.
    std::optional<Reply> Answer(std::string_view method, std::string_view path, std::string_view authorization,
                                std::string_view contentType, std::string_view body);

    std::vector<nlohmann::ordered_json> Batches() const;
    std::size_t Records() const;
    std::size_t Duplicates() const;

private:
    Reply Collect(std::string_view authorization, std::string_view contentType, std::string_view body);
    Reply Report() const;

    std::string token_;
    mutable std::mutex mutex_;
    std::vector<nlohmann::ordered_json> batches_;
    std::set<std::string> eventIds_;
    std::size_t records_ = 0;
    std::size_t duplicates_ = 0;
};

}  // namespace hub
