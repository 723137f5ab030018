#include "platform/scene/AssetHandle.h"

namespace platform {

void AssetOperation::Execute() {
    if (done_) return;
    done_ = true;
    status_ = AssetLoadStatus::Failed;
    if (valid_) {
        auto work = std::move(work_);
        try {
            result_ = work();
            if (result_) status_ = AssetLoadStatus::Succeeded;
        } catch (...) {
            error_ = std::current_exception();
        }
    }
    completion_.TrySetResult();
}

void AssetOperation::Invalidate() {
    valid_ = false;
    result_.reset();
    work_ = nullptr;
}

}  // namespace platform
