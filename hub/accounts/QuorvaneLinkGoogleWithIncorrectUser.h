#pragma once

#include <string>
#include <utility>

#include "platform/core/Exception.h"

namespace hub {

// A link with Google was asked for a record that is not a guest with an account.
class QuorvaneLinkGoogleWithIncorrectUser final : public platform::Exception {
public:
    explicit QuorvaneLinkGoogleWithIncorrectUser(std::string message) : platform::Exception(std::move(message)) {}
};

}  // namespace hub
