#include "platform/net/NetworkWorker.h"

#include "platform/engine/Engine.h"

namespace platform {

namespace {

// Long enough to cost nothing while idle; cancellations and new transfers wake it anyway.
constexpr std::chrono::milliseconds IdleWait{1000};

}  // namespace

NetworkWorker& NetworkWorker::Instance() {
    // The engine outlives the worker, whose callbacks post to it.
    Engine::Instance();
    static NetworkWorker worker;
    return worker;
}

NetworkWorker::NetworkWorker() : thread_([this] { Run(); }) {}

NetworkWorker::~NetworkWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    multi_.Wakeup();
    thread_.join();
}

void NetworkWorker::Start(std::shared_ptr<CurlTransfer> transfer) {
    {
        std::lock_guard lock(mutex_);
        incoming_.push_back(std::move(transfer));
    }
    multi_.Wakeup();
}

void NetworkWorker::Wakeup() { multi_.Wakeup(); }

void NetworkWorker::Run() {
    for (;;) {
        std::vector<std::shared_ptr<CurlTransfer>> incoming;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
            incoming.swap(incoming_);
        }
        for (auto& transfer : incoming) multi_.Add(std::move(transfer));
        multi_.Perform();
        multi_.Wait(IdleWait);
    }
}

}  // namespace platform
