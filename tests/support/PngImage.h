#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// A PNG file of the given RGBA pixels (rows from the top).
std::string MakePng(int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace testsupport
