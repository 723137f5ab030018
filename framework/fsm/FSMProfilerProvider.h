#pragma once

#include "platform/scene/Component.h"

namespace framework {

class FiniteStateMachine;

// Links a scene object to a tree-driven machine for the editor's inspection; it
// has no behaviour of its own.
class FSMProfilerProvider final : public platform::Component {
public:
    FiniteStateMachine* stateMachine = nullptr;
};

}  // namespace framework
