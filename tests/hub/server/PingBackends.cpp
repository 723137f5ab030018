/*
 * Sets up made-up backend hosts for tests and counts the pings they receive. Each candidate gets
 * its own development backend and a redirect from its host and port to the local port where that
 * backend listens. Counts are worked out from the backends' request lists when asked for.
 */
#include "tests/hub/server/PingBackends.h"

#include <algorithm>

#include "platform/net/NetworkSettings.h"
#include "tests/support/LocalHttpServer.h"

namespace servertest {

namespace {

std::string Address(const std::string& host, int port) {
    return "http://" + host + (port == 80 ? "" : ":" + std::to_string(port));
}

}  // namespace

PingBackends::~PingBackends() { platform::NetworkSettings::ClearHostRedirects(); }

std::string PingBackends::Candidate(const std::string& host, std::optional<std::string> pingFault, int port) {
    hub::DevBackendOptions options;
    options.contentFolder = content_.Path();
    if (pingFault) options.faults.push_back(*hub::BackendFault::TryMake("/ping", *pingFault));
    auto backend = std::make_unique<hub::DevBackend>(std::move(options));
    // Start returns the port it listens on, so several candidates can all appear to use port 80.
    platform::NetworkSettings::AddHostRedirect(host, port, "127.0.0.1", backend->Start(0));
    entries_.push_back({host, std::move(backend)});
    return Address(host, port);
}

std::string PingBackends::Closed(const std::string& host) {
    platform::NetworkSettings::AddHostRedirect(host, 80, "127.0.0.1", testsupport::ClosedPort());
    return Address(host, 80);
}

std::size_t PingBackends::Pings(const std::string& host) const {
    std::size_t pings = 0;
    // Adds up all entries of the host, since one host may be added under several ports.
    for (const Entry& entry : entries_)
        if (entry.host == host) pings += PingsOf(entry);
    return pings;
}

std::size_t PingBackends::AllPings() const {
    std::size_t pings = 0;
    for (const Entry& entry : entries_) pings += PingsOf(entry);
    return pings;
}

bool PingBackends::WaitForPing(const std::string& host, std::chrono::milliseconds timeout) const {
    const auto entry =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& candidate) { return candidate.host == host; });
    // A host without a backend gives false at once, without waiting.
    return entry != entries_.end() && entry->backend->WaitForRequest("/ping", timeout);
}

std::size_t PingBackends::PingsOf(const Entry& entry) {
    const auto requests = entry.backend->Requests();
    return static_cast<std::size_t>(std::count(requests.begin(), requests.end(), "/ping"));
}

}  // namespace servertest
