#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace hub {

// Lists of items by group name, the groups in the order their names first came.
template <typename T>
class OrderedGroups {
public:
    using Group = std::pair<std::string, std::vector<T>>;

    // Appends `item` to the list of `name`, a new list at the end for a new name.
    void Add(const std::string& name, T item) {
        const auto [found, added] = index_.try_emplace(name, groups_.size());
        if (added) groups_.emplace_back(name, std::vector<T>());
        groups_[found->second].second.push_back(std::move(item));
    }

    // The list of `name`; null when there is none.
    const std::vector<T>* Find(const std::string& name) const {
        const auto found = index_.find(name);
        return found == index_.end() ? nullptr : &groups_[found->second].second;
    }

    std::size_t Count() const { return groups_.size(); }
    bool Empty() const { return groups_.empty(); }
    auto begin() const { return groups_.begin(); }
    auto end() const { return groups_.end(); }

    // Takes up to `count` entries (with `Name` and `Data`) from the front of `queue`.
    template <typename Queue>
    static OrderedGroups Take(Queue& queue, int count) {
        OrderedGroups groups;
        for (int taken = 0; taken < count && !queue.empty(); ++taken) {
            groups.Add(queue.front().Name, std::move(queue.front().Data));
            queue.pop_front();
        }
        return groups;
    }

    friend bool operator==(const OrderedGroups& a, const OrderedGroups& b) { return a.groups_ == b.groups_; }

private:
    std::vector<Group> groups_;
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace hub
