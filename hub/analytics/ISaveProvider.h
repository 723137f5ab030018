#pragma once

#include <vector>

#include "hub/analytics/Events.h"

namespace hub {

// The file that mirrors a list of pending items, one item per line.
template <typename T>
class ISaveProvider {
public:
    virtual ~ISaveProvider() = default;

    // Adds the items after the ones in the file (creating it when absent).
    virtual void SaveDataAdditional(const EventList<T>& data) = 0;
    // Replaces the whole file by the items, in one step: at every moment the file
    // holds either its old or its new content.
    virtual void SaveDataOverwrite(const EventList<T>& data) = 0;
    // The items in file order; none when there is no file.
    virtual std::vector<T> LoadData() = 0;
    // Deletes the file when it exists.
    virtual void ClearData() = 0;
};

}  // namespace hub
