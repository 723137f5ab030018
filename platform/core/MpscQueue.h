#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <utility>

namespace platform {

// Unbounded multi-producer single-consumer queue, first-in first-out across all
// producers (order of their Push calls). Push is wait-free; only one thread pops.
template <typename T>
class MpscQueue {
public:
    MpscQueue() {
        Node* stub = std::make_unique<Node>().release();
        head_.store(stub, std::memory_order_relaxed);
        tail_ = stub;
    }
    ~MpscQueue() {
        while (TryPop()) {
        }
        std::unique_ptr<Node> stub(tail_);
    }
    MpscQueue(const MpscQueue&) = delete;
    MpscQueue& operator=(const MpscQueue&) = delete;

    void Push(T value) {
        Node* node = std::make_unique<Node>(std::move(value)).release();
        Node* previous = head_.exchange(node, std::memory_order_acq_rel);
        previous->next.store(node, std::memory_order_release);
    }

    // Empty when nothing is queued, or when a producer is half-way through its
    // push; that item is taken by a later call.
    std::optional<T> TryPop() {
        Node* next = tail_->next.load(std::memory_order_acquire);
        if (next == nullptr) return std::nullopt;
        std::unique_ptr<Node> old(tail_);
        tail_ = next;
        // The taken node becomes the new stub: release its value now.
        std::optional<T> value = std::move(next->value);
        next->value.reset();
        return value;
    }

private:
    struct Node {
        Node() = default;
        explicit Node(T v) : value(std::move(v)) {}
        std::atomic<Node*> next{nullptr};
        std::optional<T> value;
    };

    std::atomic<Node*> head_;
    Node* tail_;
};

}  // namespace platform
