/*
 * Stores a list of strings as newline-terminated text and reads it back, skipping blank lines.
 * Writers join the lines in memory first and hand the file layer one block of bytes.
 */
#include "hub/analytics/LineFile.h"

#include <span>

#include "platform/core/File.h"
#include "platform/engine/Application.h"

namespace hub {

namespace {

// Ends the last line with a newline too, so a later append starts on a fresh line: "a", "b"
// becomes "a\nb\n". An item must not contain a newline itself, or it would be read back as two
// lines.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

// Only a view: the string must stay alive and unchanged while the span is used.
std::span<const std::uint8_t> BytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

LineFile::LineFile(const std::string& name)
    : _fileName(name + ".txt"), _persistentDataPath(platform::Application::PersistentDataPath()) {
    if (!FileExists()) Overwrite({});
}

std::filesystem::path LineFile::FilePath() const { return _persistentDataPath / _fileName; }

bool LineFile::FileExists() const { return platform::File::Exists(FilePath()); }

void LineFile::Append(const std::vector<std::string>& lines) const {
    const std::string text = Joined(lines);
    platform::File::Write(FilePath(), BytesOf(text), platform::FileMode::Append);
}

void LineFile::Overwrite(const std::vector<std::string>& lines) const {
    const std::string text = Joined(lines);
    platform::File::WriteAllBytes(FilePath(), BytesOf(text));
}

std::vector<std::string> LineFile::ReadLines() const {
    std::vector<std::string> lines;
    if (!FileExists()) return lines;
    const auto bytes = platform::File::ReadAllBytes(FilePath());
    std::string line;
    for (const std::uint8_t byte : bytes) {
        if (byte != '\n') {
            line += static_cast<char>(byte);
            continue;
        }
        // Accepts Windows line ends as well: "a\r\n\nb" yields "a" and "b".
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(std::move(line));
        // The string may have been moved from, so it is cleared to a known empty state before the
        // next line.
        line.clear();
    }
    // Keeps a last line that has no newline after it.
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

void LineFile::Delete() const { platform::File::Delete(FilePath()); }

}  // namespace hub
