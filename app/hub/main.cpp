#include <variant>

#include "app/hub/DemoScene.h"
#include "app/hub/HubOptions.h"
#include "app/hub/HubShell.h"

int main(int argc, char** argv) {
    auto parsed = hub::ParseHubOptions(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    hub::HubShell shell(std::get<hub::HubOptions>(std::move(parsed)), hub::BuildDemoScene);
    return shell.Run();
}
