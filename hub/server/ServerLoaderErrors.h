#pragma once

#include <string>
#include <utility>

#include "platform/core/Exception.h"

namespace hub {

// The named failures of a file download; each carries only its message.

class ServerLoaderProtocolError : public platform::Exception {
public:
    explicit ServerLoaderProtocolError(std::string message) : Exception(std::move(message)) {}
};

class ServerLoaderDataProcessingError : public platform::Exception {
public:
    explicit ServerLoaderDataProcessingError(std::string message) : Exception(std::move(message)) {}
};

class ServerLoaderUnsuccessfulError : public platform::Exception {
public:
    explicit ServerLoaderUnsuccessfulError(std::string message) : Exception(std::move(message)) {}
};

class DownloadFailed : public platform::Exception {
public:
    explicit DownloadFailed(std::string message) : Exception(std::move(message)) {}
};

}  // namespace hub
