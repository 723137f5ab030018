#pragma once

#include <string>
#include <string_view>

namespace framework {

class GameData {
public:
    // Root of the framework's editor menu.
    static constexpr std::string_view EditorName = "Tools/ZOR";

    // The application identifier as the engine reports it, read on every call.
    static std::string Identifier();
};

}  // namespace framework
