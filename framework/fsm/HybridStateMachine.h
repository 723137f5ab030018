#pragma once

namespace framework {

// Reserved for a machine mixing the type-keyed and the tree-driven kinds; it
// holds nothing yet.
class HybridStateMachine {
public:
    HybridStateMachine() = default;
};

}  // namespace framework
