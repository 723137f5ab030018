#include "framework/log/GameData.h"

#include "platform/engine/Application.h"

namespace framework {

std::string GameData::Identifier() { return platform::Application::Identifier(); }

}  // namespace framework
