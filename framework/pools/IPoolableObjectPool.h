#pragma once

#include "framework/pools/IObjectPool.h"
#include "framework/pools/IPoolable.h"
#include "platform/core/Math.h"

namespace platform {
class Transform;
}

namespace framework {

// A pool of IPoolable objects that place, activate and deactivate themselves.
template <typename T>
class IPoolableObjectPool : public virtual IObjectPool<T> {
public:
    using IObjectPool<T>::Get;

    virtual PoolInstance<T> Get(platform::Vector3 position,
                                const platform::Quaternion& rotation) = 0;
    virtual PoolInstance<T> Get(platform::Vector3 position, const platform::Quaternion& rotation,
                                platform::Transform* parent, bool inWorldSpace) = 0;
    virtual PoolInstance<T> Get(platform::Transform* parent, bool inWorldSpace) = 0;
};

}  // namespace framework
