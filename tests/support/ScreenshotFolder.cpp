#include "tests/support/ScreenshotFolder.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "tests/support/PngImage.h"

namespace testsupport {

std::filesystem::path ScreenshotFolder() {
    const std::filesystem::path folder(HUB_SCREENSHOT_DIR);
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

bool SaveScreenshot(const platform::Screenshot& shot, std::string_view name) {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(shot.pixels.size() * 4);
    for (const auto& pixel : shot.pixels) rgba.insert(rgba.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
    std::ofstream file(ScreenshotFolder() / (std::string(name) + ".png"), std::ios::binary);
    file << MakePng(shot.width, shot.height, rgba);
    return static_cast<bool>(file.flush());
}

}  // namespace testsupport
