#pragma once

#include "framework/pools/IObjectPool.h"
#include "platform/core/Math.h"

namespace platform {
class Transform;
}

namespace framework {

// A pool of plain components, which the pool itself moves, parents and switches on and off.
template <typename T>
class IComponentObjectPool : public virtual IObjectPool<T> {
public:
    using IObjectPool<T>::Get;

    virtual PoolInstance<T> Get(platform::Vector3 position,
                                const platform::Quaternion& rotation) = 0;
    virtual PoolInstance<T> Get(platform::Vector3 position, const platform::Quaternion& rotation,
                                platform::Transform* parent, bool inWorldSpace) = 0;
    virtual PoolInstance<T> Get(platform::Transform* parent, bool inWorldSpace) = 0;
};

}  // namespace framework
