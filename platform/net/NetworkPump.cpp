#include "platform/net/NetworkPump.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/InstalledStep.h"
#include "platform/net/CurlMulti.h"

namespace platform {

namespace {

// The multi handle of the step installed now; the step owns it, so Engine::Reset
// drops it with its transfers.
InstalledStep<CurlMulti>& Step() {
    static InstalledStep<CurlMulti> step(NetworkPump::Phase, NetworkPump::StepName, &CurlMulti::Perform);
    return step;
}

CurlMulti& CurrentMulti() { return Step().Get(); }

}  // namespace

void NetworkPump::Start(std::shared_ptr<CurlTransfer> transfer) { CurrentMulti().Add(std::move(transfer)); }

bool NetworkPump::Stop(const CurlTransfer& transfer) {
    const auto multi = Step().Current();
    return multi && multi->Remove(transfer);
}

void NetworkPump::EnsureInstalled() { CurrentMulti(); }

std::size_t NetworkPump::ActiveCount() {
    const auto multi = Step().Current();
    return multi ? multi->Count() : 0;
}

void NetworkPump::WaitForActivity(std::chrono::milliseconds timeout) {
    const auto multi = Step().Current();
    if (multi && multi->Count() > 0) multi->Wait(timeout);
}

}  // namespace platform
