#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace hub {

// A text file of lines in the app's persistent storage folder, named as given
// with ".txt" added; created empty when absent. Every change replaces the file
// through a temporary file and a rename, so a crash at any moment leaves either
// the old or the new content, never a torn line. Not synchronised: the owner
// serialises access.
class LineFile {
public:
    explicit LineFile(const std::string& name);

    const std::string& FileName() const { return _fileName; }
    std::filesystem::path FilePath() const;
    bool FileExists() const;

    void Append(const std::vector<std::string>& lines) const;
    void Overwrite(const std::vector<std::string>& lines) const;
    // The file's non-empty lines in order; none when there is no file.
    std::vector<std::string> ReadLines() const;
    void Delete() const;

private:
    std::string _fileName;
    std::filesystem::path _persistentDataPath;
};

}  // namespace hub
