#include "platform/ui/RecyclingListCellView.h"

#include <fmt/format.h>

namespace platform {

std::string RecyclingListCellView::Describe() const {
    if (!active_) return "cell pooled";
    return fmt::format("cell data={}", dataIndex_);
}

}  // namespace platform
