#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/components/EditorOnly.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace framework {

// An editor-time check of component references in the listed code libraries;
// it has no place in a device build.
class CheckForNullEditorProvider : public platform::Component {
public:
    const std::vector<std::string>& Accessible() const { return _accessible; }
    void SetAccessible(std::vector<std::string> names) { _accessible = std::move(names); }
    bool EnableClassPath() const { return _enableClassPath; }
    void SetEnableClassPath(bool value) { _enableClassPath = value; }
    const std::vector<platform::Handle<platform::Component>>& Components() const {
        return _components;
    }
    void SetComponents(std::vector<platform::Handle<platform::Component>> components) {
        _components = std::move(components);
    }

protected:
    void Awake() override { ThrowIfNotInEditor(*this); }

private:
    // The code libraries whose component references are checked.
    std::vector<std::string> _accessible{"hub", "ZuzuDeriVuz"};
    bool _enableClassPath = false;
    std::vector<platform::Handle<platform::Component>> _components;
};

}  // namespace framework
