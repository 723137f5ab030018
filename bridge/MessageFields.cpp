#include "bridge/MessageFields.h"

#include <fmt/format.h>

#include "platform/core/Exception.h"

namespace Quorvane {

MessageFields::MessageFields(std::initializer_list<Entry> entries) {
    for (const auto& [name, value] : entries) Set(name, value);
}

void MessageFields::Set(std::string name, std::string value) {
    if (const auto found = positions_.find(name); found != positions_.end()) {
        entries_[found->second].second = std::move(value);
        return;
    }
    positions_.emplace(name, entries_.size());
    entries_.emplace_back(std::move(name), std::move(value));
}

const std::string* MessageFields::Find(std::string_view name) const {
    const auto found = positions_.find(name);
    return found == positions_.end() ? nullptr : &entries_[found->second].second;
}

const std::string& MessageFields::At(std::string_view name) const {
    if (const std::string* value = Find(name)) return *value;
    throw platform::KeyNotFoundException(
        fmt::format("The given key '{}' was not present in the dictionary.", name));
}

}  // namespace Quorvane
