#pragma once

#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "framework/windows/IMediator.h"
#include "platform/core/TypeName.h"

namespace framework {

// A type named at run time, so that the generic window operations can reach
// the managers and factories through their interfaces.
class MediatorType {
public:
    template <typename T>
    static const MediatorType& Of() {
        static const MediatorType type(typeid(T), std::is_base_of_v<IMediator, T>);
        return type;
    }

    std::type_index Id() const { return id_; }
    std::string Name() const { return platform::ShortTypeName(*info_); }
    std::string FullName() const { return platform::FullTypeName(*info_); }
    bool IsMediator() const { return isMediator_; }

private:
    MediatorType(const std::type_info& info, bool isMediator)
        : id_(info), info_(&info), isMediator_(isMediator) {}

    std::type_index id_;
    const std::type_info* info_;
    bool isMediator_;
};

}  // namespace framework
