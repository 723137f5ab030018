#pragma once

#include <string_view>

namespace hub {

// The MIME type the in-app server sends for a file name. Compressed build files
// get the type of what they hold (".wasm.br" is "application/wasm").
std::string_view WebContentTypeOf(std::string_view fileName);

// Whether the file is sent with "Content-Encoding: br" (name ends in ".br").
bool HasBrotliEncoding(std::string_view fileName);

}  // namespace hub
