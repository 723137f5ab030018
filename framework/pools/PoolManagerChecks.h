#pragma once

#include <string_view>
#include <typeinfo>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace framework {

// The argument checks every manager makes before it changes anything. `type`
// is the caller's element type. A component counts as absent once destroyed.
class PoolManagerChecks {
public:
    static void ThrowIfAbsent(const std::type_info& type, const platform::Component* value,
                              std::string_view operation, const char* paramName = "template");
    static void ThrowIfNegative(const std::type_info& type, int expectedCountNewElements);

    // The template a pool clones; refused as the engine refuses cloning a destroyed object.
    static const platform::Component& LiveTemplate(
        const platform::Handle<platform::Component>& source);
};

}  // namespace framework
