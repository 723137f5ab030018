#include "framework/pools/PoolManagerChecks.h"

#include <string>

#include "platform/core/Exception.h"
#include "platform/core/TypeName.h"

namespace framework {

void PoolManagerChecks::ThrowIfAbsent(const std::type_info& type, const platform::Component* value,
                                      std::string_view operation, const char* paramName) {
    if (value && value->IsAlive()) return;
    throw platform::ArgumentNullException(
        paramName,
        "Can't execute " + std::string(operation) + " with null " + platform::ShortTypeName(type));
}

void PoolManagerChecks::ThrowIfNegative(const std::type_info& type, int expectedCountNewElements) {
    if (expectedCountNewElements >= 0) return;
    throw platform::ArgumentOutOfRangeException(
        "expectedCountNewElements", "Expected count to be prepared can't be negative for " +
                                        platform::ShortTypeName(type) + ".");
}

const platform::Component& PoolManagerChecks::LiveTemplate(
    const platform::Handle<platform::Component>& source) {
    if (const platform::Component* original = source.Get()) return *original;
    throw platform::ArgumentException("The Object you want to instantiate is null.", "original");
}

}  // namespace framework
