#pragma once

#include <string>
#include <vector>

#include "hub/analytics/ISaveProvider.h"
#include "hub/analytics/LineFile.h"

namespace hub {

// Pending texts, one per line.
template <typename T = std::string>
class TextFileProvider final : public ISaveProvider<T> {
public:
    explicit TextFileProvider(const std::string& name) : _file(name) {}

    const std::string& FileName() const { return _file.FileName(); }
    std::filesystem::path FilePath() const { return _file.FilePath(); }
    bool FileExists() const { return _file.FileExists(); }

    void SaveDataAdditional(const EventList<T>& data) override { _file.Append(Lines(data)); }
    void SaveDataOverwrite(const EventList<T>& data) override { _file.Overwrite(Lines(data)); }
    std::vector<T> LoadData() override { return _file.ReadLines(); }
    void ClearData() override { _file.Delete(); }

private:
    static std::vector<std::string> Lines(const EventList<T>& data) {
        std::vector<std::string> lines;
        lines.reserve(data.size());
        for (const auto& item : data) lines.push_back(*item);
        return lines;
    }

    LineFile _file;
};

}  // namespace hub
