#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "hub/analytics/Events.h"
#include "hub/analytics/ISaveProvider.h"

namespace hub {

// The pending items and the file that mirrors them after every change. Not
// synchronised: the owner serialises access.
template <typename T>
class EventsCatcher {
public:
    // Loads what an earlier run left in the file.
    explicit EventsCatcher(std::shared_ptr<ISaveProvider<T>> save) : _save(std::move(save)) {
        for (auto& item : _save->LoadData()) _events.Add(std::move(item));
    }

    const hub::Events<T>& Events() const { return _events; }

    void Add(T eventData) {
        _events.Add(std::move(eventData));
        SaveActiveEvents();
    }

    // The file replaced by the pending items in one step, never deleted first, so
    // a crash at any moment keeps every pending item.
    void SaveActiveEvents() { _save->SaveDataOverwrite(_events.events); }

    bool EventsIsEmpty() const { return _events.EventsIsEmpty(); }
    std::int32_t Count() const { return _events.Count(); }

    // The file goes; the list stays.
    void FileClearData() { _save->ClearData(); }

    EventsCatcher& ClearAllData() {
        New();
        FileClearData();
        return *this;
    }

    // Keeps only the items that are not among `sent` (the same objects); the file is untouched.
    const EventList<T>& Except(const EventList<T>& sendingDataEvents) {
        _events.events = _events.Except(sendingDataEvents);
        return _events.events;
    }

    // An empty list; the file is untouched.
    void New() { _events = hub::Events<T>(); }

private:
    std::shared_ptr<ISaveProvider<T>> _save;
    hub::Events<T> _events;
};

}  // namespace hub
