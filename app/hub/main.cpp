/*
 * Parses the arguments and runs the shell with the scene builder, unless parsing already yields an
 * exit code.
 */
#include <variant>

#include "app/hub/HubOptions.h"
#include "app/hub/HubScene.h"
#include "app/hub/HubShell.h"

int main(int argc, char** argv) {
    auto parsed = hub::ParseHubOptions(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    hub::HubShell shell(std::get<hub::HubOptions>(std::move(parsed)), hub::BuildHubScene);
    return shell.Run();
}
