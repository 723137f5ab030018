#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <list>
#include <unordered_map>
#include <utility>

#include <fmt/format.h>

#include "hub/catalog/IEffectedStruct.h"
#include "platform/core/Exception.h"

namespace hub {

// A stack whose items can be found, moved and dropped by key in constant time: a
// linked list (front = newest) and a table from key to list node, always holding the
// same items. Not thread-safe.
template <typename TKey, typename TValue>
class EffectedStack final : public IEffectedStruct<TKey, TValue> {
    using List = std::list<TValue>;

public:
    // Yields front to back; fails when the stack changed since the enumeration began.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TValue;
        using difference_type = std::ptrdiff_t;
        using pointer = const TValue*;
        using reference = const TValue&;

        Iterator(const EffectedStack* owner, typename List::const_iterator position)
            : owner_(owner), position_(position), version_(owner->_version) {}

        reference operator*() const {
            Check();
            return *position_;
        }
        pointer operator->() const { return &**this; }
        Iterator& operator++() {
            Check();
            ++position_;
            return *this;
        }
        bool operator==(const Iterator& other) const {
            Check();
            return position_ == other.position_;
        }

    private:
        void Check() const {
            if (owner_->_version != version_)
                throw platform::InvalidOperationException(
                    "Collection was modified; enumeration operation may not execute.");
        }

        const EffectedStack* owner_;
        typename List::const_iterator position_;
        std::uint64_t version_;
    };

    int Count() const override { return static_cast<int>(_stack.size()); }

    void Add(TValue item) override {
        auto key = item->Id();
        if (_lookup.contains(key))
            throw platform::InvalidOperationException(
                fmt::format("Item with Id '{}' already exists in the stack.", key));
        _stack.push_front(std::move(item));
        _lookup.emplace(std::move(key), _stack.begin());
        ++_version;
    }

    TValue Remove() override {
        ThrowIfEmpty();
        TValue item = std::move(_stack.front());
        _lookup.erase(item->Id());
        _stack.pop_front();
        ++_version;
        return item;
    }

    bool Remove(const TKey& id) override {
        const auto found = _lookup.find(id);
        if (found == _lookup.end()) return false;
        _stack.erase(found->second);
        _lookup.erase(found);
        ++_version;
        return true;
    }

    TValue RemoveLast() override {
        ThrowIfEmpty();
        TValue item = std::move(_stack.back());
        _lookup.erase(item->Id());
        _stack.pop_back();
        ++_version;
        return item;
    }

    const TValue& Peek() const override {
        ThrowIfEmpty();
        return _stack.front();
    }

    TValue TryGet(const TKey& id) const override {
        const auto found = _lookup.find(id);
        return found == _lookup.end() ? TValue{} : *found->second;
    }

    const TValue& Get(const TKey& id) const override {
        const auto found = _lookup.find(id);
        if (found == _lookup.end())
            throw platform::KeyNotFoundException(fmt::format("No item found with Id '{}'.", id));
        return *found->second;
    }

    bool Contains(const TKey& id) const override { return _lookup.contains(id); }

    void Clear() override {
        _stack.clear();
        _lookup.clear();
        ++_version;
    }

    void Enumerate(const std::function<void(const TValue&)>& visit) const override {
        for (const TValue& item : *this) visit(item);
    }

    Iterator begin() const { return Iterator(this, _stack.cbegin()); }
    Iterator end() const { return Iterator(this, _stack.cend()); }

private:
    void ThrowIfEmpty() const {
        if (_stack.empty()) throw platform::InvalidOperationException("Stack is empty.");
    }

    List _stack;
    std::unordered_map<TKey, typename List::iterator> _lookup;
    std::uint64_t _version = 0;
};

}  // namespace hub
