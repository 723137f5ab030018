#pragma once

#include <string>
#include <utility>

#include "platform/core/Exception.h"

namespace hub {

// The zip path given for unpacking a game is missing.
class ZipSourcePathException : public platform::Exception {
public:
    explicit ZipSourcePathException(std::string message) : Exception(std::move(message)) {}
};

// The folder to unpack a game into is missing.
class ExtractInsideFolderPath : public platform::Exception {
public:
    explicit ExtractInsideFolderPath(std::string message) : Exception(std::move(message)) {}
};

// A game's page lacks what the hub's page template needs from it.
class HtmlParseException : public platform::Exception {
public:
    explicit HtmlParseException(std::string message) : Exception(std::move(message)) {}
};

}  // namespace hub
