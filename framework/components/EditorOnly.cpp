#include "framework/components/EditorOnly.h"

#include "platform/core/Exception.h"
#include "platform/core/TypeName.h"
#include "platform/engine/Application.h"

namespace framework {

void ThrowIfNotInEditor(const platform::Component& component) {
    if (platform::Application::IsEditor()) return;
    throw platform::ArgumentException("\"" + component.Name() + "\" has editor only \"" +
                                      platform::TypeNameOf(component) + "\" component.");
}

}  // namespace framework
