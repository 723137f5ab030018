#pragma once

namespace platform {

class InjectContext;

// An object the container does not construct (a component of a template copy)
// and that takes its dependencies afterwards. Derive from InjectedBy to name
// them once.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void Inject(const InjectContext& context) = 0;
};

}  // namespace platform
