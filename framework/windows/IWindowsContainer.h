#pragma once

#include <memory>
#include <vector>

#include "framework/windows/IMediator.h"
#include "framework/windows/MediatorFilter.h"
#include "platform/core/IDisposable.h"

namespace framework {

// Lookups of open windows by mediator class (a derived class matches).
class IWindowsContainer : public platform::IDisposable {
public:
    // Every open mediator of the class, bottom of the stack first; the vector is
    // always filled, empty when none matches.
    template <MediatorClass TMediator>
    bool TryGetWindows(std::vector<std::shared_ptr<TMediator>>& mediator) {
        std::vector<std::shared_ptr<IMediator>> found;
        TryGetWindowsOf(MediatorFilter::Of<TMediator>(), found);
        mediator.clear();
        for (auto& each : found)
            if (auto typed = std::dynamic_pointer_cast<TMediator>(std::move(each)))
                mediator.push_back(std::move(typed));
        return !mediator.empty();
    }

    // The lowest open mediator of the class; none when there is none.
    template <MediatorClass TMediator>
    bool TryGetFirstWindow(std::shared_ptr<TMediator>& mediator) {
        std::shared_ptr<IMediator> found;
        TryGetFirstWindowOf(MediatorFilter::Of<TMediator>(), found);
        mediator = std::dynamic_pointer_cast<TMediator>(std::move(found));
        return mediator != nullptr;
    }

    // The same with the class's test given at run time.
    virtual bool TryGetWindowsOf(const MediatorFilter& filter,
                                 std::vector<std::shared_ptr<IMediator>>& mediator) = 0;
    virtual bool TryGetFirstWindowOf(const MediatorFilter& filter,
                                     std::shared_ptr<IMediator>& mediator) = 0;
};

}  // namespace framework
