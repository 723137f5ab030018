#pragma once

#include <functional>

namespace hub {

// A keyed collection of shared items (TValue is a pointer to an IHasBasicId<TKey>),
// found, replaced and dropped by key. The front is the item added last.
template <typename TKey, typename TValue>
class IEffectedStruct {
public:
    virtual ~IEffectedStruct() = default;

    virtual int Count() const = 0;
    // InvalidOperationException when the item's key is stored already; nothing changes.
    virtual void Add(TValue item) = 0;
    // The front item, taken out; InvalidOperationException "Stack is empty." when empty.
    virtual TValue Remove() = 0;
    // Takes the item with that key out wherever it stands; false when absent.
    virtual bool Remove(const TKey& id) = 0;
    // The back (oldest) item, taken out; InvalidOperationException when empty.
    virtual TValue RemoveLast() = 0;
    // The front item; InvalidOperationException when empty.
    virtual const TValue& Peek() const = 0;
    // The item with that key, or null.
    virtual TValue TryGet(const TKey& id) const = 0;
    // KeyNotFoundException when absent.
    virtual const TValue& Get(const TKey& id) const = 0;
    virtual bool Contains(const TKey& id) const = 0;
    virtual void Clear() = 0;
    // Visits the items front to back; InvalidOperationException when the collection
    // changes during the visit.
    virtual void Enumerate(const std::function<void(const TValue&)>& visit) const = 0;
};

}  // namespace hub
