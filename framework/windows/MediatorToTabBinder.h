#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "framework/windows/IMediator.h"
#include "framework/windows/IMediatorInstantiator.h"
#include "platform/core/Exception.h"

namespace framework {

namespace detail {

inline bool SameKey(const MediatorType& a, const MediatorType& b) { return a.Id() == b.Id(); }
template <typename T>
bool SameKey(const T& a, const T& b) {
    return a == b;
}

inline std::string KeyText(const MediatorType& key) { return key.FullName(); }
template <typename T>
    requires fmt::is_formattable<T>::value
std::string KeyText(const T& key) {
    return fmt::format("{}", key);
}

}  // namespace detail

// The tab value of each mediator, enumerated in the order the entries were
// added: the order in which a tab windows manager builds its tabs. The
// framework keys it on mediator types (MediatorToTabBinder<MediatorType, TTab>).
template <typename TMediator, typename TTab>
    requires std::is_enum_v<TTab>
class MediatorToTabBinder {
public:
    using Entry = std::pair<TMediator, TTab>;

    // A key already present: ArgumentException.
    void Add(TMediator key, TTab tab) {
        if (Find(key))
            throw platform::ArgumentException(
                "An item with the same key has already been added. Key: " + detail::KeyText(key));
        _entries.emplace_back(std::move(key), tab);
    }

    template <MediatorClass TWindow>
        requires std::is_same_v<TMediator, MediatorType>
    void Add(TTab tab) {
        Add(MediatorType::Of<TWindow>(), tab);
    }

    bool ContainsKey(const TMediator& key) const { return Find(key) != nullptr; }

    std::optional<TTab> TryGetValue(const TMediator& key) const {
        if (const Entry* entry = Find(key)) return entry->second;
        return std::nullopt;
    }

    // A missing key: KeyNotFoundException.
    TTab operator[](const TMediator& key) const {
        if (const Entry* entry = Find(key)) return entry->second;
        throw platform::KeyNotFoundException(
            fmt::format("The given key '{0}' was not present in the dictionary.", detail::KeyText(key)));
    }

    int Count() const { return static_cast<int>(_entries.size()); }
    typename std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    typename std::vector<Entry>::const_iterator end() const { return _entries.end(); }

private:
    const Entry* Find(const TMediator& key) const {
        for (const auto& entry : _entries)
            if (detail::SameKey(entry.first, key)) return &entry;
        return nullptr;
    }

    std::vector<Entry> _entries;
};

}  // namespace framework
