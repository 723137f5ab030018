#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace hub {

// Pending items, each held by its own object: snapshots share the objects, so an
// item is told from an equal one tracked later.
template <typename T>
using EventList = std::vector<std::shared_ptr<const T>>;

// The list of pending items, in the order they were added.
template <typename T>
class Events {
public:
    EventList<T> events;

    void Add(T item) { events.push_back(std::make_shared<const T>(std::move(item))); }
    void Add(std::shared_ptr<const T> item) { events.push_back(std::move(item)); }
    void AddRange(const EventList<T>& items) { events.insert(events.end(), items.begin(), items.end()); }
    bool EventsIsEmpty() const { return Count() <= 0; }
    std::int32_t Count() const { return static_cast<std::int32_t>(events.size()); }

    // The items that are not among `sent`, compared by object, in their order.
    EventList<T> Except(const EventList<T>& sent) const {
        EventList<T> remaining;
        for (const auto& item : events)
            if (std::find(sent.begin(), sent.end(), item) == sent.end()) remaining.push_back(item);
        return remaining;
    }
};

}  // namespace hub
