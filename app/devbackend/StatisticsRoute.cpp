#include "app/devbackend/StatisticsRoute.h"

#include <algorithm>
#include <utility>

#include "platform/core/DotNetText.h"

namespace hub {

namespace {

StatisticsRoute::Reply Message(int status, std::string_view message) {
    return {status, nlohmann::json{{"message", message}}.dump()};
}

bool IsJsonType(std::string_view contentType) {
    const auto parameters = contentType.find(';');
    return platform::EqualsIgnoreCase(platform::TrimView(contentType.substr(0, parameters)), "application/json");
}

}  // namespace

StatisticsRoute::StatisticsRoute(std::string token) : token_(std::move(token)) {}

bool StatisticsRoute::Takes(std::string_view method, std::string_view path) {
    return method == "POST" && path == Path;
}

std::optional<StatisticsRoute::Reply> StatisticsRoute::Answer(std::string_view method, std::string_view path,
                                                              std::string_view authorization,
                                                              std::string_view contentType, std::string_view body) {
    if (path == DebugPath) return method == "GET" || method == "HEAD" ? Report() : Message(405, "Method not allowed");
    if (path != Path) return std::nullopt;
    if (method != "POST") return Message(405, "Method not allowed");
    return Collect(authorization, contentType, body);
}

StatisticsRoute::Reply StatisticsRoute::Collect(std::string_view authorization, std::string_view contentType,
                                                std::string_view body) {
    if (token_.empty() || authorization != "Bearer " + token_) return Message(401, "Unauthorized");
    if (!IsJsonType(contentType)) return Message(415, "Expected application/json");
    auto batch = nlohmann::ordered_json::parse(body, nullptr, false);
    const bool valid = batch.is_array() && std::all_of(batch.begin(), batch.end(),
                                                       [](const auto& record) { return record.is_object(); });
    if (!valid) return Message(400, "Expected an array of records");

    std::lock_guard lock(mutex_);
    for (const auto& record : batch) {
        ++records_;
        const auto id = record.find("event_id");
        if (id == record.end() || !id->is_string()) continue;
        if (!eventIds_.insert(id->template get<std::string>()).second) ++duplicates_;
    }
    const auto accepted = batch.size();
    batches_.push_back(std::move(batch));
    return {200, nlohmann::json{{"accepted", accepted}}.dump()};
}

StatisticsRoute::Reply StatisticsRoute::Report() const {
    std::lock_guard lock(mutex_);
    nlohmann::ordered_json report;
    report["batches"] = batches_;
    report["records"] = records_;
    report["uniqueEvents"] = eventIds_.size();
    report["duplicates"] = duplicates_;
    return {200, report.dump()};
}

std::vector<nlohmann::ordered_json> StatisticsRoute::Batches() const {
    std::lock_guard lock(mutex_);
    return batches_;
}

std::size_t StatisticsRoute::Records() const {
    std::lock_guard lock(mutex_);
    return records_;
}

std::size_t StatisticsRoute::Duplicates() const {
    std::lock_guard lock(mutex_);
    return duplicates_;
}

}  // namespace hub
