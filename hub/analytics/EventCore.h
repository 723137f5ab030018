#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "framework/log/Log.h"
#include "framework/remotelog/LogRemote.h"
#include "hub/analytics/EventsCatcher.h"
#include "hub/core/ITimerFactory.h"
#include "hub/server/IServerProvider.h"
#include "platform/core/Event.h"
#include "platform/core/IDisposable.h"
#include "platform/engine/EngineLog.h"
#include "platform/net/HttpStatusCode.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"

namespace hub {

// Sends every pending item to a server in one batch each interval, on a system
// timer thread, and forgets the items once the server answers 200 or 202; until
// then they stay in their file, across runs. An item becomes its wire object
// through a ToServerJson(const T&) found by argument lookup.
//
// One lock (shared with whoever else changes what a batch holds) guards the
// pending list and its file. The send keeps the sender's state alive, so
// disposing waits for no answer: an answer that comes later is ignored.
template <typename T>
class EventCore final : public platform::IDisposable {
public:
    EventCore(std::shared_ptr<ITimerFactory> timerFactory, std::shared_ptr<IServerProvider> server,
              std::shared_ptr<ISaveProvider<T>> save, std::int32_t intervalSeconds,
              std::shared_ptr<std::recursive_mutex> lock = std::make_shared<std::recursive_mutex>())
        : _timerFactory(std::move(timerFactory)),
          _core(std::make_shared<Core>(std::move(server), std::move(save), std::move(lock))),
          _intervalSeconds(intervalSeconds) {}

    ~EventCore() override { Dispose(); }
    EventCore(const EventCore&) = delete;
    EventCore& operator=(const EventCore&) = delete;

    // Raised on the timer thread before every batch, with the lock held.
    platform::Event<>& OnPreProceed() { return _core->onPreProceed; }
    const std::shared_ptr<std::recursive_mutex>& Lock() const { return _core->lock; }

    void Initialize() {
        std::lock_guard guard(*_core->lock);
        if (_timer) return;
        _timer = _timerFactory->NewOnSystem(_intervalSeconds);
        std::weak_ptr<Core> weak = _core;
        _timer->OnEnd().Add([weak] {
            if (auto core = weak.lock()) Core::OnTimedEvent(std::move(core));
        });
        if (!_core->token.IsCancellationRequested()) _timer->Start();
    }

    void TrackEvent(T eventData) {
        std::lock_guard guard(*_core->lock);
        _core->catcher.Add(std::move(eventData));
        if (_timer && !_timer->Running() && !_core->token.IsCancellationRequested()) _timer->Start();
    }

    // The pending items, in order.
    std::vector<T> Pending() const {
        std::lock_guard guard(*_core->lock);
        std::vector<T> items;
        for (const auto& item : _core->catcher.Events().events) items.push_back(*item);
        return items;
    }

    // No tick after this returns; a send in flight is cancelled and its items
    // stay pending for the next run.
    void Dispose() override {
        std::shared_ptr<ITimer> timer;
        {
            std::lock_guard guard(*_core->lock);
            if (_core->disposed) return;
            _core->disposed = true;
            timer = std::move(_timer);
        }
        if (!_core->cts.IsCancellationRequested()) _core->cts.Cancel();
        _core->cts.Dispose();
        // Outside the lock: a tick in progress may be waiting for it.
        if (timer) timer->Dispose();
    }

private:
    struct Core {
        Core(std::shared_ptr<IServerProvider> server, std::shared_ptr<ISaveProvider<T>> save,
             std::shared_ptr<std::recursive_mutex> lock)
            : server(std::move(server)), lock(std::move(lock)), catcher(std::move(save)), token(cts.Token()) {}

        std::shared_ptr<IServerProvider> server;
        std::shared_ptr<std::recursive_mutex> lock;
        EventsCatcher<T> catcher;
        platform::CancellationTokenSource cts;
        platform::CancellationToken token;
        platform::Event<> onPreProceed;
        bool disposed = false;

        static void OnTimedEvent(std::shared_ptr<Core> self) {
            {
                std::lock_guard guard(*self->lock);
                if (self->token.IsCancellationRequested()) return;
                try {
                    self->onPreProceed.Raise();
                } catch (const std::exception& error) {
                    platform::EngineLogger::Default().Log(platform::LogType::Exception, error.what());
                    return;
                }
            }
            ProcessEvents(std::move(self)).Forget();
        }

        static platform::Task<> ProcessEvents(std::shared_ptr<Core> self) {
            try {
                hub::Events<T> snapshot;
                nlohmann::ordered_json body = nlohmann::ordered_json::array();
                {
                    std::lock_guard guard(*self->lock);
                    if (self->catcher.EventsIsEmpty()) co_return;
                    snapshot.AddRange(self->catcher.Events().events);
                }
                for (const auto& item : snapshot.events) body.push_back(ToServerJson(*item));
                const std::string bodyText = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
                const auto token = self->token;
                const std::int32_t code = co_await SendDataToServer(self, std::move(body), token);
                if (token.IsCancellationRequested()) co_return;
                std::lock_guard guard(*self->lock);
                self->ProcessResponse(code, snapshot, bodyText);
            } catch (...) {
                // A request that fails outright: what is pending goes out at the next tick.
            }
        }

        static platform::Task<std::int32_t> SendDataToServer(const std::shared_ptr<Core>& self,
                                                             nlohmann::ordered_json data,
                                                             platform::CancellationToken token) {
            return self->server->Send(std::move(data), std::move(token));
        }

        void ProcessResponse(std::int32_t code, const hub::Events<T>& sendingData, const std::string& bodyText) {
            if (code == 200 || code == 202) {
                framework::LogRemote::Info(
                    fmt::format("[AnalyticsEvent] Send; Count={}; Body={}", catcher.Count(), bodyText));
                // Rewritten at once rather than deleted first, so that the items
                // tracked during the send are never missing from the file.
                if (catcher.Except(sendingData.events).empty())
                    catcher.FileClearData();
                else
                    catcher.SaveActiveEvents();
                return;
            }
            framework::Log::Error(fmt::format("Send events error; ActiveEvents={}; SenErrorCode={}", catcher.Count(),
                                              platform::HttpStatusCodeText(code)));
        }
    };

    std::shared_ptr<ITimerFactory> _timerFactory;
    std::shared_ptr<Core> _core;
    std::int32_t _intervalSeconds;
    std::shared_ptr<ITimer> _timer;
};

}  // namespace hub
