#include "tests/support/PngImage.h"

#include <stb_image_write.h>

namespace testsupport {

namespace {

void Append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

}  // namespace

std::string MakePng(int width, int height, const std::vector<std::uint8_t>& rgba) {
    std::string png;
    stbi_write_png_to_func(&Append, &png, width, height, 4, rgba.data(), width * 4);
    return png;
}

}  // namespace testsupport
