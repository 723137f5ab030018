#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "platform/core/EnumNames.h"
#include "platform/core/Exception.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace platform {

enum class AssetLoadStatus : std::uint8_t { None = 0, Succeeded = 1, Failed = 2 };

template <>
struct EnumNames<AssetLoadStatus> {
    static constexpr std::array<std::pair<AssetLoadStatus, std::string_view>, 3> entries{{
        {AssetLoadStatus::None, "None"},
        {AssetLoadStatus::Succeeded, "Succeeded"},
        {AssetLoadStatus::Failed, "Failed"},
    }};
};

// One operation of the asset catalogue: pending (None) until its work has run,
// then Succeeded with a result or Failed. It is valid until it is released.
class AssetOperation {
public:
    // The work returns the result; null or an exception fails the operation.
    using Work = std::function<std::shared_ptr<void>()>;

    AssetOperation(std::type_index resultType, Work work)
        : resultType_(resultType), work_(std::move(work)) {}
    AssetOperation(const AssetOperation&) = delete;
    AssetOperation& operator=(const AssetOperation&) = delete;

    AssetLoadStatus Status() const { return status_; }
    bool IsDone() const { return done_; }
    bool IsValid() const { return valid_; }
    std::type_index ResultType() const { return resultType_; }
    std::shared_ptr<void> Result() const { return result_; }
    std::exception_ptr OperationException() const { return error_; }
    // Completes once the operation is done.
    Task<> Completion() const { return completion_.GetTask(); }

    // Runs the work now unless it has run; an invalid operation fails without running it.
    void Execute();
    // Released: invalid from now on, its result dropped.
    void Invalidate();

private:
    std::type_index resultType_;
    Work work_;
    AssetLoadStatus status_ = AssetLoadStatus::None;
    bool done_ = false;
    bool valid_ = true;
    std::shared_ptr<void> result_;
    std::exception_ptr error_;
    TaskCompletionSource<> completion_;
};

// A handle to an operation of the asset catalogue, typed by its result (void:
// untyped). Copies share the operation. An empty or released handle is invalid
// and reads as not done, status None and no result.
template <typename T = void>
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<AssetOperation> operation)
        : operation_(std::move(operation)) {}

    bool IsValid() const { return operation_ && operation_->IsValid(); }
    AssetLoadStatus Status() const {
        return IsValid() ? operation_->Status() : AssetLoadStatus::None;
    }
    bool IsDone() const { return IsValid() && operation_->IsDone(); }
    std::exception_ptr OperationException() const {
        return IsValid() ? operation_->OperationException() : nullptr;
    }

    // The result once succeeded; null before, on failure, and when it is no T.
    std::shared_ptr<T> Result() const {
        if (!IsValid()) return nullptr;
        if constexpr (!std::is_void_v<T>)
            if (operation_->ResultType() != std::type_index(typeid(T))) return nullptr;
        return std::static_pointer_cast<T>(operation_->Result());
    }

    // Completes with Result() once the operation is done.
    platform::Task<std::shared_ptr<T>> Task() const { return AwaitResult(Valid()); }

    // Finishes the operation now, blocking, and returns Result().
    std::shared_ptr<T> WaitForCompletion() const {
        Valid().operation_->Execute();
        return Result();
    }

    template <typename U>
    AssetHandle<U> Convert() const {
        return AssetHandle<U>(operation_);
    }
    operator AssetHandle<>() const
        requires(!std::is_void_v<T>)
    {
        return AssetHandle<>(operation_);
    }

    const std::shared_ptr<AssetOperation>& Operation() const { return operation_; }

    friend bool operator==(const AssetHandle& a, const AssetHandle& b) {
        return a.operation_ == b.operation_;
    }

private:
    const AssetHandle& Valid() const {
        if (!IsValid()) throw InvalidOperationException("Attempting to use an invalid operation handle");
        return *this;
    }

    static platform::Task<std::shared_ptr<T>> AwaitResult(AssetHandle handle) {
        co_await handle.operation_->Completion();
        co_return handle.Result();
    }

    std::shared_ptr<AssetOperation> operation_;
};

}  // namespace platform
