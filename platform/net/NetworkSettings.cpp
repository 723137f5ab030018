#include "platform/net/NetworkSettings.h"

#include <mutex>

#include <fmt/format.h>

namespace platform {

namespace {

struct Redirects {
    std::mutex mutex;
    std::vector<std::string> entries;
};

Redirects& State() {
    static Redirects redirects;
    return redirects;
}

}  // namespace

void NetworkSettings::AddHostRedirect(std::string host, int port, std::string toHost, int toPort) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.entries.push_back(fmt::format("{}:{}:{}:{}", host, port, toHost, toPort));
}

void NetworkSettings::ClearHostRedirects() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.entries.clear();
}

std::vector<std::string> NetworkSettings::HostRedirects() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.entries;
}

}  // namespace platform
