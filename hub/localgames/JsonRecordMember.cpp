#include "hub/localgames/JsonRecordMember.h"

#include <fmt/format.h>

#include "platform/core/Exception.h"

namespace hub {

namespace {

const nlohmann::ordered_json* Member(const nlohmann::ordered_json& record, std::string_view name) {
    const auto found = record.find(name);
    if (found == record.end() || found->is_null()) return nullptr;
    return &*found;
}

[[noreturn]] void WrongKind(std::string_view name, std::string_view expected) {
    throw platform::FormatException(fmt::format("Member \"{}\" is not {}", name, expected));
}

}  // namespace

void JsonRecordMember::RequireObject(const nlohmann::ordered_json& record) {
    if (!record.is_object())
        throw platform::FormatException(
            fmt::format("A list entry is not a JSON object: {}", record.dump()));
}

void JsonRecordMember::Read(const nlohmann::ordered_json& record, std::string_view name,
                            std::string& field) {
    const auto* member = Member(record, name);
    if (member == nullptr) return;
    if (!member->is_string()) WrongKind(name, "a text");
    field = member->get<std::string>();
}

void JsonRecordMember::Read(const nlohmann::ordered_json& record, std::string_view name,
                            std::int64_t& field) {
    const auto* member = Member(record, name);
    if (member == nullptr) return;
    if (member->is_number_integer() && !member->is_number_unsigned()) {
        field = member->get<std::int64_t>();
        return;
    }
    if (member->is_number_unsigned()) {
        const auto value = member->get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(INT64_MAX)) {
            field = static_cast<std::int64_t>(value);
            return;
        }
    }
    WrongKind(name, "a 64-bit integer");
}

void JsonRecordMember::Read(const nlohmann::ordered_json& record, std::string_view name,
                            UtcDateTime& field) {
    const auto* member = Member(record, name);
    if (member == nullptr) return;
    if (!member->is_string()) WrongKind(name, "a date-time text");
    const auto time = ParseIsoDateTime(member->get_ref<const std::string&>());
    if (!time) WrongKind(name, "an ISO 8601 date-time");
    field = *time;
}

}  // namespace hub
