#pragma once

#include <string>

namespace platform::firebase {

// A signed-in account of the sign-in service, as it was when handed out.
class IFirebaseUser {
public:
    virtual ~IFirebaseUser() = default;

    virtual std::string UserId() const = 0;
    virtual bool IsAnonymous() const = 0;
    virtual bool IsEmailVerified() const = 0;
    virtual std::string DisplayName() const = 0;
};

}  // namespace platform::firebase
