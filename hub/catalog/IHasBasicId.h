#pragma once

namespace hub {

// An item stored by key: the key must not change while the item is stored.
template <typename TId>
class IHasBasicId {
public:
    virtual ~IHasBasicId() = default;
    virtual TId Id() const = 0;
    virtual void SetId(TId id) = 0;
};

}  // namespace hub
