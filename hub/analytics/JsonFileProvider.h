#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/log/Log.h"
#include "hub/analytics/ISaveProvider.h"
#include "hub/analytics/LineFile.h"
#include "platform/core/Exception.h"
#include "platform/formats/RecordJson.h"

namespace hub {

// Pending records, one JSON object per line, keyed by field name; an absent
// text is null. A line that cannot be read back is skipped with a warning, so
// the records on the other lines still go out.
template <typename T>
class JsonFileProvider final : public ISaveProvider<T> {
public:
    explicit JsonFileProvider(const std::string& name) : _file(name) {}

    const std::string& FileName() const { return _file.FileName(); }
    std::filesystem::path FilePath() const { return _file.FilePath(); }
    bool FileExists() const { return _file.FileExists(); }

    void SaveDataAdditional(const EventList<T>& data) override { _file.Append(Lines(data)); }
    void SaveDataOverwrite(const EventList<T>& data) override { _file.Overwrite(Lines(data)); }

    std::vector<T> LoadData() override {
        std::vector<T> items;
        for (const auto& line : _file.ReadLines()) {
            try {
                const auto document = nlohmann::json::parse(line);
                if (!document.is_object()) throw platform::FormatException("not a JSON object");
                T item{};
                Json::Read(document, item);
                items.push_back(std::move(item));
            } catch (const std::exception& error) {
                framework::Log::Warning("Unreadable line of " + _file.FileName() + " skipped: " + error.what());
            }
        }
        return items;
    }

    void ClearData() override { _file.Delete(); }

private:
    using Json = platform::RecordJson<platform::JsonStyle::Serializer>;

    static std::vector<std::string> Lines(const EventList<T>& data) {
        std::vector<std::string> lines;
        lines.reserve(data.size());
        for (const auto& item : data)
            lines.push_back(Json::Write(*item).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        return lines;
    }

    LineFile _file;
};

}  // namespace hub
