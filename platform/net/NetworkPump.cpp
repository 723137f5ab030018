#include "platform/net/NetworkPump.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/net/CurlMulti.h"

namespace platform {

namespace {

std::weak_ptr<CurlMulti>& CurrentSlot() {
    static std::weak_ptr<CurlMulti> current;
    return current;
}

// The multi handle of the step installed now; the step owns it, so Engine::Reset
// drops it with its transfers.
CurlMulti& CurrentMulti() {
    auto& loop = Engine::Instance().Loop();
    auto& slot = CurrentSlot();
    if (auto multi = slot.lock(); multi && loop.HasStep(NetworkPump::Phase, NetworkPump::StepName))
        return *multi;
    loop.RemoveStep(NetworkPump::Phase, NetworkPump::StepName);
    auto multi = std::make_shared<CurlMulti>();
    loop.AppendStep(NetworkPump::Phase, {std::string(NetworkPump::StepName), [multi] { multi->Perform(); }});
    slot = multi;
    return *multi;
}

}  // namespace

void NetworkPump::Start(std::shared_ptr<CurlTransfer> transfer) { CurrentMulti().Add(std::move(transfer)); }

bool NetworkPump::Stop(const CurlTransfer& transfer) {
    const auto multi = CurrentSlot().lock();
    return multi && multi->Remove(transfer);
}

void NetworkPump::EnsureInstalled() { CurrentMulti(); }

std::size_t NetworkPump::ActiveCount() {
    const auto multi = CurrentSlot().lock();
    return multi ? multi->Count() : 0;
}

void NetworkPump::WaitForActivity(std::chrono::milliseconds timeout) {
    const auto multi = CurrentSlot().lock();
    if (multi && multi->Count() > 0) multi->Wait(timeout);
}

}  // namespace platform
