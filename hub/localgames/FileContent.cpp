#include "hub/localgames/FileContent.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/core/Exception.h"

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
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.close();
    if (out.fail()) throw platform::IOException("Could not write file '" + path.string() + "'.");
}

void FileContent::WriteAll(const std::filesystem::path& path,
                           const std::vector<std::uint8_t>& content) {
    WriteAll(path, std::string_view(reinterpret_cast<const char*>(content.data()), content.size()));
}

}  // namespace hub
