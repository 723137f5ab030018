#pragma once

namespace platform {

// Start hook: called once when the context that binds it starts, in binding order.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

}  // namespace platform
