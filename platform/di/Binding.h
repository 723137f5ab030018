#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/EnumNames.h"

namespace platform {

class DiContainer;

enum class BindingScope : std::uint8_t { Transient, Single };

template <>
struct EnumNames<BindingScope> {
    static constexpr std::array<std::pair<BindingScope, std::string_view>, 2> entries{{
        {BindingScope::Transient, "Transient"},
        {BindingScope::Single, "Single"},
    }};
};

// The one instance behind a single binding. Single bindings of one context that
// build the same class through its constructor share one slot.
struct BindingSlot {
    std::shared_ptr<void> object;
};

// A type the binding answers to, and how to reach it from the built object.
struct BindingContract {
    std::type_index type;
    const std::type_info* info;
    // From the concrete object to its subobject of this contract type; empty
    // until the binding has a source.
    std::shared_ptr<void> (*cast)(const std::shared_ptr<void>&) = nullptr;
};

// One binding statement as the builders fill it in.
struct Binding {
    using Factory = std::function<std::shared_ptr<void>(DiContainer&)>;

    std::vector<BindingContract> contracts;
    Factory factory;
    const std::type_info* builtType = nullptr;
    // Set for constructor-built classes, whose single instance is shared per class.
    std::optional<std::type_index> sharedKey;
    BindingScope scope = BindingScope::Transient;
    bool nonLazy = false;
    std::shared_ptr<BindingSlot> slot;

    const BindingContract* Find(std::type_index type) const {
        for (const auto& contract : contracts)
            if (contract.type == type) return &contract;
        return nullptr;
    }
};

namespace detail {

template <typename Concrete, typename Contract>
std::shared_ptr<void> Upcast(const std::shared_ptr<void>& object) {
    std::shared_ptr<Contract> contract = std::static_pointer_cast<Concrete>(object);
    return contract;
}

}  // namespace detail

}  // namespace platform
