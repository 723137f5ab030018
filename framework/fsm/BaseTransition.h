#pragma once

#include <string>

#include "platform/core/IDisposable.h"
#include "platform/core/TypeName.h"

namespace framework {

// A transition of the tree-driven machine. Decide and Transit are the tree's
// to call: the first transition that decides is carried out.
class BaseTransition : public platform::IDisposable {
public:
    virtual bool Decide() = 0;
    virtual void Transit() = 0;
    void Dispose() override {}

    // How the tree's warnings name the transition.
    virtual std::string ToString() const { return platform::FullTypeNameOf(*this); }
};

}  // namespace framework
