#include "framework/transitions/ParallelProxy.h"

#include "platform/tasks/WhenAll.h"

namespace framework {

ParallelProxy::ParallelProxy(const std::vector<std::shared_ptr<IWindowTransition>>& transitions)
    : _transitions(transitions) {}

platform::Task<> ParallelProxy::Open(WindowData<IMediator> windowData) {
    std::vector<platform::Task<>> all;
    all.reserve(_transitions.size());
    for (const auto& transition : _transitions) all.push_back(transition->Open(windowData));
    return platform::WhenAll(std::move(all));
}

platform::Task<> ParallelProxy::Close(WindowData<IMediator> windowData) {
    std::vector<platform::Task<>> all;
    all.reserve(_transitions.size());
    for (const auto& transition : _transitions) all.push_back(transition->Close(windowData));
    return platform::WhenAll(std::move(all));
}

}  // namespace framework
