#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace hub {

// Catalog impressions per game bundle id until the next statistics batch. The
// catalog views read it on the main thread while the statistics timer thread
// empties it, so every operation takes the lock it was made with (the lock of
// the statistics it belongs to, or one of its own).
class ShowBundleStatistics {
public:
    ShowBundleStatistics();
    explicit ShowBundleStatistics(std::shared_ptr<std::recursive_mutex> lock);

    // The views' check-and-count in one step: counts one impression of `bundle`
    // unless it was counted since the table was last emptied; true when it counted.
    bool CountOnce(const std::string& bundle);
    // One more impression of `bundle` (the first makes it 1).
    void Count(const std::string& bundle);

    bool Contains(const std::string& bundle) const;
    // 0 for a bundle not counted.
    std::int32_t CountOf(const std::string& bundle) const;
    std::size_t Size() const;
    bool Empty() const;
    // Every count, ordered by bundle id.
    std::map<std::string, std::int32_t> Snapshot() const;
    // Every count, and the table is left empty.
    std::map<std::string, std::int32_t> TakeAll();

private:
    std::shared_ptr<std::recursive_mutex> lock_;
    std::map<std::string, std::int32_t> counts_;
};

}  // namespace hub
