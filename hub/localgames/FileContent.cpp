#include "hub/localgames/FileContent.h"

#include <fstream>
#include <iterator>
#include <span>
#include <system_error>

#include "platform/core/Exception.h"
#include "platform/core/File.h"

namespace hub {

std::string FileContent::ReadAllText(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        throw platform::FileNotFoundException("Could not find file '" + path.string() + "'.");
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad())
        throw platform::IOException("Could not read file '" + path.string() + "'.");
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

void FileContent::WriteAll(const std::filesystem::path& path, std::string_view content) {
    platform::File::WriteAllBytes(
        path, std::span(reinterpret_cast<const std::uint8_t*>(content.data()), content.size()));
}

void FileContent::WriteAll(const std::filesystem::path& path,
                           const std::vector<std::uint8_t>& content) {
    platform::File::WriteAllBytes(path, content);
}

}  // namespace hub
