#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

#include "framework/windows/IMediator.h"
#include "platform/core/TypeName.h"

namespace framework {

// A mediator class named at run time, so that the generic window operations can
// reach the managers and factories through their interfaces: the exact class,
// and the test for an object of it or of a class derived from it.
class MediatorType {
public:
    template <MediatorClass T>
    static MediatorType Of() {
        return MediatorType(typeid(T), [](const IMediator& mediator) {
            return dynamic_cast<const T*>(&mediator) != nullptr;
        });
    }

    std::type_index Type() const { return std::type_index(*info_); }
    const std::type_info& Info() const { return *info_; }
    // The object's run-time class is this very class.
    bool IsExactly(const IMediator& mediator) const { return typeid(mediator) == *info_; }
    // The object is of this class or of a class derived from it.
    bool Matches(const IMediator& mediator) const { return isA_(mediator); }
    std::string Name() const { return platform::ShortTypeName(*info_); }
    std::string FullName() const { return platform::FullTypeName(*info_); }

private:
    using Test = bool (*)(const IMediator&);
    MediatorType(const std::type_info& info, Test isA) : info_(&info), isA_(isA) {}

    const std::type_info* info_;
    Test isA_;
};

}  // namespace framework
