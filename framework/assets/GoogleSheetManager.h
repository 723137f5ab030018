#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/RecordFields.h"
#include "platform/engine/JsonUtility.h"
#include "platform/formats/JsonSerializer.h"

namespace framework {

// Limits of one sheet download, which blocks its caller.
struct SheetDownloadSettings {
    double timeoutSeconds = 30.0;
    std::uint64_t maxBytes = 16u * 1024u * 1024u;
};

// A row holds the cell texts in sheet order; quoted cells keep their quotation marks.
using SheetRow = std::vector<std::string>;
using SheetPage = std::vector<SheetRow>;

// Reads configuration kept in a shared spreadsheet: downloads it as
// comma-separated text (anew on every call, nothing is kept), cuts it into rows
// and cells, and reads the JSON held in one cell. Every download blocks the
// calling thread, within the time-out and the size cap of its settings; any
// thread may call.
class GoogleSheetManager {
public:
    // `url` is the sheet's address in its edit form (its path holds "/edit?").
    // ArgumentOutOfRangeException for a time-out or a size cap that is not positive.
    explicit GoogleSheetManager(std::string url, SheetDownloadSettings settings = {});

    // The sheet as comma-separated text; none when the download failed, which is
    // logged as "Can't get csv " and the reason.
    std::optional<std::string> TryGetCSV() const;
    // The sheet cut into rows and cells (SplitPage); none when the download failed.
    std::optional<SheetPage> TryLoadPage() const;

    // The JSON of the cell at `row` and `column` (both from 0), cleaned by
    // GetCleanJSON, read by the general JSON reader; none when the download
    // failed. A cell outside the page and JSON the reader rejects raise their errors.
    template <platform::SerialValue T>
    std::optional<T> TryLoadSerializerJSON(int row, int column, bool keepSpaces = false) const {
        const auto json = TryLoadCleanCell(row, column, keepSpaces);
        if (!json) return std::nullopt;
        return platform::JsonSerializer::Deserialize<T>(*json);
    }
    // The same read by the engine's JSON utility.
    template <platform::Record T>
    std::optional<T> TryLoadEngineJSON(int row, int column, bool keepSpaces = false) const {
        const auto json = TryLoadCleanCell(row, column, keepSpaces);
        if (!json) return std::nullopt;
        return platform::JsonUtility::FromJson<T>(*json);
    }

    // A cell's text as plain JSON: doubled quotation marks made single, the
    // quotation marks around an object dropped, protected line breaks ("\" "n")
    // and carriage returns removed, TRUE and FALSE in lower case and, unless
    // `keepSpaces`, every space removed (inside JSON strings too).
    static std::string GetCleanJSON(std::string_view json, bool keepSpaces = false);

    // The address of the comma-separated export: every "/edit?" of the sheet's
    // address becomes "/export?format=csv&".
    static std::string ExportUrl(std::string_view url);
    // Cuts comma-separated text into rows at every line feed, after writing each
    // line feed inside a quoted run as backslash and "n", and each row into cells
    // at every comma outside quotation marks. Empty rows stay; carriage returns
    // stay at the ends of the rows.
    static SheetPage SplitPage(std::string_view csv);

private:
    std::optional<std::string> TryLoadCleanCell(int row, int column, bool keepSpaces) const;

    std::string _url;
    SheetDownloadSettings _settings;
};

}  // namespace framework
