#include "framework/pools/BehaviourPooledObject.h"

#include "platform/core/TypeName.h"

namespace framework {

std::optional<std::string> BehaviourPooledObject::Key() const { return key; }

void BehaviourPooledObject::ValidatePoolKey(std::optional<std::string>& poolKey) const {
    if (poolKey && !poolKey->empty()) return;
    poolKey = platform::TypeNameOf(*this) + "." + Name();
}

void BehaviourPooledObject::OnValidate() { ValidatePoolKey(key); }

}  // namespace framework
