#pragma once

#include <deque>
#include <string>
#include <utility>

#include "framework/pools/IObjectPool.h"
#include "platform/core/Exception.h"
#include "platform/core/TypeName.h"

namespace framework {

// Idle instances of one kind, handed out first in, first out. It has no bounds
// and keeps no record of what it handed out: any instance may be released.
template <typename T>
class ObjectPool : public virtual IObjectPool<T> {
public:
    using Instance = PoolInstance<T>;
    using CreateFunction = typename IObjectPool<T>::CreateFunction;

    Instance Get() override { return Take(); }

    void Release(Instance instance) override {
        ThrowIfQueued(instance);
        Pool.push_back(Reference::Hold(instance));
    }

protected:
    using Reference = PoolReference<T>;

    // The capacity is only the queue's initial room.
    ObjectPool(int capacity, CreateFunction createInstance)
        : createInstance_(std::move(createInstance)) {
        if (capacity < 0)
            throw platform::ArgumentOutOfRangeException("capacity",
                                                        "Non-negative number required.");
    }

    // The oldest idle instance, or a new one when none is idle. Scene instances
    // destroyed while parked are dropped on the way.
    Instance Take() {
        while (!Pool.empty()) {
            auto held = std::move(Pool.front());
            Pool.pop_front();
            if (!Reference::IsGone(held)) return Reference::Resolve(held);
        }
        return createInstance_();
    }

    void ThrowIfQueued(const Instance& instance) const {
        for (const auto& held : Pool) {
            if (Reference::Address(Reference::Resolve(held)) != Reference::Address(instance))
                continue;
            if (!instance) throw platform::NullReferenceException();
            throw platform::InvalidOperationException(
                "The element \"" + platform::TypeNameOf(*instance) + "\" is already in the pool!");
        }
    }

    std::deque<typename Reference::Held> Pool;

private:
    int Count() const override { return static_cast<int>(Pool.size()); }
    const CreateFunction& CreateInstance() const override { return createInstance_; }

    CreateFunction createInstance_;
};

}  // namespace framework
