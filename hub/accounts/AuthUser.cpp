#include "hub/accounts/AuthUser.h"

#include <fmt/format.h>

#include "platform/core/EnumNames.h"

namespace hub {

std::string AuthUser::ToString() const {
    return fmt::format("id={}; authType={}; firebaseUser={}", id.value_or(""),
                       platform::ToString(authType), firebaseUser ? "IFirebaseUser" : "");
}

}  // namespace hub
