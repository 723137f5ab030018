#pragma once

#include <concepts>

namespace platform {

// The base of the engine's own data objects (settings and data assets) that
// ship in the built-in resources and are registered there by key. Code that
// must tell them from plain records asks EngineObjectType.
class EngineObject {
public:
    virtual ~EngineObject() = default;

protected:
    EngineObject() = default;
    EngineObject(const EngineObject&) = default;
    EngineObject& operator=(const EngineObject&) = default;
};

template <typename T>
concept EngineObjectType = std::derived_from<T, EngineObject>;

}  // namespace platform
