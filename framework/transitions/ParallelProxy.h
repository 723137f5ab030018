#pragma once

#include <memory>
#include <vector>

#include "framework/windows/IWindowTransition.h"

namespace framework {

// Runs several transitions at once and completes when all have.
class ParallelProxy final : public IWindowTransition {
public:
    explicit ParallelProxy(const std::vector<std::shared_ptr<IWindowTransition>>& transitions);

    platform::Task<> Open(WindowData<IMediator> windowData) override;
    platform::Task<> Close(WindowData<IMediator> windowData) override;

private:
    std::vector<std::shared_ptr<IWindowTransition>> _transitions;
};

}  // namespace framework
