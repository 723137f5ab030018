#pragma once

#include <typeindex>
#include <typeinfo>

#include "framework/windows/IMediator.h"
#include "framework/windows/IMediatorInstantiator.h"

namespace framework {

// The object's run-time class is exactly the named type.
inline bool IsExactly(const IMediator& mediator, const MediatorType& mediatorType) {
    return std::type_index(typeid(mediator)) == mediatorType.Id();
}

// What a lookup by mediator class finds: objects of the class or of a class derived from it.
class MediatorFilter {
public:
    template <MediatorClass T>
    static MediatorFilter Of() {
        return MediatorFilter([](const IMediator& mediator) {
            return dynamic_cast<const T*>(&mediator) != nullptr;
        });
    }

    bool Matches(const IMediator& mediator) const { return isA_(mediator); }

private:
    using Test = bool (*)(const IMediator&);
    explicit MediatorFilter(Test isA) : isA_(isA) {}

    Test isA_;
};

}  // namespace framework
