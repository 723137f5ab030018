#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Quorvane {

// The named text fields of a game-to-hub message. Setting a name again replaces
// its value in place, so iteration follows the order in which names first came.
class MessageFields {
public:
    using Entry = std::pair<std::string, std::string>;

    MessageFields() = default;
    MessageFields(std::initializer_list<Entry> entries);

    void Set(std::string name, std::string value);

    // The value, or null when the name is absent.
    const std::string* Find(std::string_view name) const;
    // The value; raises KeyNotFoundException naming the absent field.
    const std::string& At(std::string_view name) const;

    std::size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

    bool operator==(const MessageFields& other) const { return entries_ == other.entries_; }

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };

    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> positions_;
};

}  // namespace Quorvane
