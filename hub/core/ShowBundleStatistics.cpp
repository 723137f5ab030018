#include "hub/core/ShowBundleStatistics.h"

#include <utility>

namespace hub {

ShowBundleStatistics::ShowBundleStatistics() : lock_(std::make_shared<std::recursive_mutex>()) {}

ShowBundleStatistics::ShowBundleStatistics(std::shared_ptr<std::recursive_mutex> lock) : lock_(std::move(lock)) {}

bool ShowBundleStatistics::CountOnce(const std::string& bundle) {
    std::lock_guard guard(*lock_);
    return counts_.try_emplace(bundle, 1).second;
}

void ShowBundleStatistics::Count(const std::string& bundle) {
    std::lock_guard guard(*lock_);
    ++counts_[bundle];
}

bool ShowBundleStatistics::Contains(const std::string& bundle) const {
    std::lock_guard guard(*lock_);
    return counts_.contains(bundle);
}

std::int32_t ShowBundleStatistics::CountOf(const std::string& bundle) const {
    std::lock_guard guard(*lock_);
    const auto found = counts_.find(bundle);
    return found == counts_.end() ? 0 : found->second;
}

std::size_t ShowBundleStatistics::Size() const {
    std::lock_guard guard(*lock_);
    return counts_.size();
}

bool ShowBundleStatistics::Empty() const {
    std::lock_guard guard(*lock_);
    return counts_.empty();
}

std::map<std::string, std::int32_t> ShowBundleStatistics::Snapshot() const {
    std::lock_guard guard(*lock_);
    return counts_;
}

std::map<std::string, std::int32_t> ShowBundleStatistics::TakeAll() {
    std::lock_guard guard(*lock_);
    return std::exchange(counts_, {});
}

}  // namespace hub
