#pragma once

#include <cstddef>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/Exception.h"

namespace platform {

// Values an injection may use besides the container's bindings (the extra
// arguments of the factories); a dependency of exactly a value's type takes it.
class InjectArgs {
public:
    InjectArgs() = default;
    template <typename T, typename... Ts>
    explicit InjectArgs(std::shared_ptr<T> first, std::shared_ptr<Ts>... rest) {
        Add(std::move(first));
        (Add(std::move(rest)), ...);
    }

    template <typename T>
    InjectArgs& Add(std::shared_ptr<T> value) {
        if (!value) throw ArgumentNullException("value");
        values_.push_back(Value{std::type_index(typeid(T)), std::move(value)});
        return *this;
    }
    // A value owned elsewhere (a component, a view), which must outlive its users.
    template <typename T>
    InjectArgs& AddReference(T& value) {
        return Add(std::shared_ptr<T>(std::shared_ptr<T>(), &value));
    }

    // The first value of type T; null when there is none.
    template <typename T>
    std::shared_ptr<T> Find() const {
        for (const auto& value : values_)
            if (value.type == std::type_index(typeid(T))) return std::static_pointer_cast<T>(value.object);
        return nullptr;
    }

    bool Empty() const { return values_.empty(); }
    std::size_t Count() const { return values_.size(); }

private:
    struct Value {
        std::type_index type;
        std::shared_ptr<void> object;
    };

    std::vector<Value> values_;
};

}  // namespace platform
