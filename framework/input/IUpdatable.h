#pragma once

namespace framework {

// Work that its owner advances once per frame.
class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void Update() = 0;
};

}  // namespace framework
