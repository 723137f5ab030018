#pragma once

#include <functional>

#include "framework/pools/PoolReference.h"

namespace framework {

template <typename T>
class IObjectPoolRecyclable {
public:
    virtual ~IObjectPoolRecyclable() = default;
    // Gives an instance back.
    virtual void Release(PoolInstance<T> instance) = 0;
};

template <typename T>
class IObjectPool : public virtual IObjectPoolRecyclable<T> {
public:
    using CreateFunction = std::function<PoolInstance<T>()>;

    virtual PoolInstance<T> Get() = 0;
    // For the framework's managers: the number of idle instances and the
    // function that makes a new one.
    virtual int Count() const = 0;
    virtual const CreateFunction& CreateInstance() const = 0;
};

}  // namespace framework
