#include "hub/server/ServerSelectionDirector.h"

#include <string>
#include <utility>
#include <vector>

#include "framework/extensions/ListExtensions.h"
#include "hub/core/HubSettings.h"
#include "hub/server/QuorvaneHubServerSelector.h"

namespace hub {

ServerSelectionDirector::ServerSelectionDirector(std::shared_ptr<IServerLoaderDirector> loader)
    : state_(std::make_shared<State>(State{std::move(loader)})) {}

platform::Uri ServerSelectionDirector::SelectedServer() const { return state_->selectedServer; }

bool ServerSelectionDirector::SelectedServerMissed() const {
    return state_->selectedServer.AbsoluteUri() == EmptyUri;
}

platform::Task<bool> ServerSelectionDirector::SelectServer(platform::CancellationToken token) {
    return Select(state_, std::move(token));
}

platform::Task<bool> ServerSelectionDirector::Select(std::shared_ptr<State> state, platform::CancellationToken token) {
    std::vector<std::string> candidates = HubSettings::Current().BackendCandidates();
    framework::ListExtensions::Shuffle(candidates);
    const QuorvaneHubServerSelector selector(std::move(candidates), state->loader);
    const std::string selected = co_await selector.SelectWorkingUrlAsync(token);
    if (token.IsCancellationRequested()) co_return false;
    if (auto uri = platform::Uri::TryCreate(selected)) state->selectedServer = *std::move(uri);
    co_return !selected.empty() && state->selectedServer.AbsoluteUri() != EmptyUri;
}

}  // namespace hub
