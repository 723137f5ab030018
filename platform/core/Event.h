#pragma once

#include <exception>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {

using Subscription = std::uint64_t;

// A multicast event. Raising runs over a snapshot taken when the raise begins, so
// handlers may subscribe, unsubscribe or raise again from inside. Add and Remove
// may be called from any thread.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // A copy starts with no handlers: subscriptions are made by running code and
    // stay with the event they were made on (a cloned object's events start empty).
    // Its ids go on from the original's, so a copied id never removes a new handler.
    Event(const Event& other) {
        std::lock_guard lock(other.mutex_);
        lastId_ = other.lastId_;
    }
    Event& operator=(const Event&) = delete;

    Subscription Add(Handler handler) {
        std::lock_guard lock(mutex_);
        const Subscription id = ++lastId_;
        auto next = std::make_shared<List>(*handlers_);
        next->emplace_back(id, std::make_shared<Handler>(std::move(handler)));
        handlers_ = std::move(next);
        return id;
    }

    bool Remove(Subscription id) {
        std::lock_guard lock(mutex_);
        auto next = std::make_shared<List>();
        next->reserve(handlers_->size());
        bool removed = false;
        for (const auto& entry : *handlers_) {
            if (entry.first == id && !removed) {
                removed = true;
                continue;
            }
            next->push_back(entry);
        }
        handlers_ = std::move(next);
        return removed;
    }

    void Clear() {
        std::lock_guard lock(mutex_);
        handlers_ = std::make_shared<List>();
    }

    bool HasHandlers() const { return Count() > 0; }

    std::size_t Count() const {
        std::lock_guard lock(mutex_);
        return handlers_->size();
    }

    void Raise(Args... args) const {
        std::shared_ptr<const List> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = handlers_;
        }
        for (const auto& entry : *snapshot) (*entry.second)(args...);
    }

    // As Raise, but a handler that throws does not keep the event from the ones
    // after it: its exception goes to `onError` and raising goes on.
    template <typename OnError>
    void RaiseEach(OnError&& onError, Args... args) const {
        std::shared_ptr<const List> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = handlers_;
        }
        for (const auto& entry : *snapshot) {
            try {
                (*entry.second)(args...);
            } catch (const std::exception& error) {
                onError(error);
            }
        }
    }

    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

private:
    using List = std::vector<std::pair<Subscription, std::shared_ptr<Handler>>>;
    mutable std::mutex mutex_;
    std::shared_ptr<const List> handlers_ = std::make_shared<List>();
    Subscription lastId_ = 0;
};

}  // namespace platform
