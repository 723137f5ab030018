#include "framework/assets/GoogleSheetManager.h"

#include <cstddef>
#include <exception>

#include "framework/log/Log.h"
#include "platform/core/Exception.h"
#include "platform/net/WebClient.h"

namespace framework {

namespace {

// One pass, so long cells with many matches stay linear.
std::string ReplaceEvery(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t found = text.find(from); found != std::string_view::npos; found = text.find(from, start)) {
        result.append(text.substr(start, found - start));
        result.append(to);
        start = found + from.size();
    }
    result.append(text.substr(start));
    return result;
}

// Where the quoted run that opens at `open` ends (one past its closing mark), or
// npos. A run is a quotation mark, any characters other than a quotation mark or
// pairs of quotation marks, and a quotation mark. When no single closing mark
// follows, the first mark of the last pair closes it, as a backtracking matcher
// of that pattern would find.
std::size_t QuotedRunEnd(std::string_view text, std::size_t open) {
    std::size_t lastPair = std::string_view::npos;
    std::size_t at = open + 1;
    while (at < text.size()) {
        if (text[at] != '"') {
            ++at;
        } else if (at + 1 < text.size() && text[at + 1] == '"') {
            lastPair = at;
            at += 2;
        } else {
            return at + 1;
        }
    }
    return lastPair == std::string_view::npos ? std::string_view::npos : lastPair + 1;
}

std::string ProtectLineBreaks(std::string_view csv) {
    std::string result;
    result.reserve(csv.size());
    std::size_t done = 0;
    for (std::size_t open = csv.find('"'); open != std::string_view::npos; open = csv.find('"', done)) {
        const auto end = QuotedRunEnd(csv, open);
        if (end == std::string_view::npos) break;
        result.append(csv.substr(done, open - done));
        for (const char c : csv.substr(open, end - open)) {
            if (c == '\n')
                result.append("\\n");
            else
                result.push_back(c);
        }
        done = end;
    }
    result.append(csv.substr(done));
    return result;
}

// Splits at each comma followed by an even number of quotation marks up to the
// end of the row, that is, each comma outside quotation marks.
SheetRow SplitCells(std::string_view row) {
    std::size_t quotesAfter = 0;
    for (const char c : row)
        if (c == '"') ++quotesAfter;
    SheetRow cells;
    std::size_t cellStart = 0;
    for (std::size_t at = 0; at < row.size(); ++at) {
        if (row[at] == '"') {
            --quotesAfter;
        } else if (row[at] == ',' && quotesAfter % 2 == 0) {
            cells.emplace_back(row.substr(cellStart, at - cellStart));
            cellStart = at + 1;
        }
    }
    cells.emplace_back(row.substr(cellStart));
    return cells;
}

}  // namespace

GoogleSheetManager::GoogleSheetManager(std::string url, SheetDownloadSettings settings)
    : _url(std::move(url)), _settings(settings) {
    if (!(_settings.timeoutSeconds > 0.0)) throw platform::ArgumentOutOfRangeException("timeoutSeconds");
    if (_settings.maxBytes == 0) throw platform::ArgumentOutOfRangeException("maxBytes");
}

std::optional<std::string> GoogleSheetManager::TryGetCSV() const {
    try {
        const platform::WebClient client(_settings.timeoutSeconds, _settings.maxBytes);
        return client.DownloadString(ExportUrl(_url));
    } catch (const std::exception& error) {
        Log::Errored(std::string("Can't get csv ") + error.what());
        return std::nullopt;
    }
}

std::optional<SheetPage> GoogleSheetManager::TryLoadPage() const {
    const auto csv = TryGetCSV();
    if (!csv) return std::nullopt;
    return SplitPage(*csv);
}

std::string GoogleSheetManager::GetCleanJSON(std::string_view json, bool keepSpaces) {
    auto text = ReplaceEvery(json, "\"\"", "\"");
    text = ReplaceEvery(text, "\"{", "{");
    text = ReplaceEvery(text, "}\"", "}");
    text = ReplaceEvery(text, "\\n", "");
    text = ReplaceEvery(text, "\r", "");
    text = ReplaceEvery(text, "FALSE", "false");
    text = ReplaceEvery(text, "TRUE", "true");
    if (!keepSpaces) text = ReplaceEvery(text, " ", "");
    return text;
}

std::string GoogleSheetManager::ExportUrl(std::string_view url) {
    return ReplaceEvery(url, "/edit?", "/export?format=csv&");
}

SheetPage GoogleSheetManager::SplitPage(std::string_view csv) {
    const auto text = ProtectLineBreaks(csv);
    const std::string_view view(text);
    SheetPage page;
    std::size_t rowStart = 0;
    for (std::size_t end = view.find('\n'); end != std::string_view::npos; end = view.find('\n', rowStart)) {
        page.push_back(SplitCells(view.substr(rowStart, end - rowStart)));
        rowStart = end + 1;
    }
    page.push_back(SplitCells(view.substr(rowStart)));
    return page;
}

std::optional<std::string> GoogleSheetManager::TryLoadCleanCell(int row, int column, bool keepSpaces) const {
    const auto page = TryLoadPage();
    if (!page) return std::nullopt;
    if (row < 0 || static_cast<std::size_t>(row) >= page->size())
        throw platform::ArgumentOutOfRangeException(
            "index", "Index was out of range. Must be non-negative and less than the size of the collection.");
    const auto& cells = (*page)[static_cast<std::size_t>(row)];
    if (column < 0 || static_cast<std::size_t>(column) >= cells.size()) throw platform::IndexOutOfRangeException();
    return GetCleanJSON(cells[static_cast<std::size_t>(column)], keepSpaces);
}

}  // namespace framework
