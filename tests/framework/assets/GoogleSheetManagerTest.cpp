#include "framework/assets/GoogleSheetManager.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/engine/EngineLog.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ScopedLogCapture.h"

using framework::GoogleSheetManager;
using framework::SheetPage;
using framework::SheetRow;

namespace {

struct SheetConfig {
    bool enabled = false;
    std::string name;
    std::int32_t count = 0;
    static constexpr auto Fields() {
        return std::tuple{platform::Field("enabled", &SheetConfig::enabled), platform::Field("name", &SheetConfig::name),
                          platform::Field("count", &SheetConfig::count)};
    }
};

// A sheet as the service exports it: CRLF rows, cells with commas, doubled
// quotation marks and line feeds quoted.
const std::string Sheet =
    "key,value,flag\r\n"
    "plain,\"a, b\",TRUE\r\n"
    "quoted,\"say \"\"hi\"\"\",x\r\n"
    "multi,\"line one\nline two\",y\r\n"
    "json,\"{\"\"enabled\"\": TRUE, \"\"name\"\": \"\"Big Hub\"\", \"\"count\"\": 3}\",z\r\n"
    "\r\n"
    "last,,\n";

class GoogleSheetManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_.Routes().Get(R"(/spreadsheets/d/(\w+)/(export|edit))",
                             [this](const httplib::Request& req, httplib::Response& res) {
                                 {
                                     std::lock_guard lock(mutex_);
                                     targets_.push_back(req.target);
                                 }
                                 const auto found = sheets_.find(req.matches[1]);
                                 if (found == sheets_.end()) {
                                     res.status = 404;
                                     return;
                                 }
                                 res.set_content(found->second, "text/csv");
                             });
        sheets_["main"] = Sheet;
        sheets_["broken"] = "a,\"{not json}\"\n";
        server_.Start();
    }

    std::string EditUrl(const std::string& id) const { return server_.Url("/spreadsheets/d/" + id + "/edit?gid=7"); }
    std::vector<std::string> Targets() {
        std::lock_guard lock(mutex_);
        return targets_;
    }

    testsupport::LocalHttpServer server_;
    std::map<std::string, std::string> sheets_;
    std::mutex mutex_;
    std::vector<std::string> targets_;
    testsupport::ScopedLogCapture log_;
};

TEST_F(GoogleSheetManagerTest, DownloadsTheCommaSeparatedExport) {
    EXPECT_EQ(GoogleSheetManager(EditUrl("main")).TryGetCSV(), Sheet);
    const auto unchanged = server_.Url("/spreadsheets/d/main/export?format=csv");
    EXPECT_EQ(GoogleSheetManager(unchanged).TryGetCSV(), Sheet);
    EXPECT_EQ(Targets(), (std::vector<std::string>{"/spreadsheets/d/main/export?format=csv&gid=7",
                                                   "/spreadsheets/d/main/export?format=csv"}));
    EXPECT_EQ(GoogleSheetManager::ExportUrl("https://h/d/x/edit?a=1/edit?b"),
              "https://h/d/x/export?format=csv&a=1/export?format=csv&b");
    EXPECT_TRUE(log_->Lines().empty());
}

TEST_F(GoogleSheetManagerTest, QuotedCellsStayWholeWithTheirQuotationMarks) {
    const auto page = GoogleSheetManager(EditUrl("main")).TryLoadPage();
    ASSERT_TRUE(page);
    const SheetPage expected = {
        {"key", "value", "flag\r"},
        {"plain", "\"a, b\"", "TRUE\r"},
        {"quoted", "\"say \"\"hi\"\"\"", "x\r"},
        {"multi", "\"line one\\nline two\"", "y\r"},
        {"json", "\"{\"\"enabled\"\": TRUE, \"\"name\"\": \"\"Big Hub\"\", \"\"count\"\": 3}\"", "z\r"},
        {"\r"},
        {"last", "", ""},
        {""},
    };
    EXPECT_EQ(*page, expected);
}

TEST_F(GoogleSheetManagerTest, AHundredThousandCharacterCellIsOneCell) {
    std::string content;
    for (int i = 0; content.size() < 99'990; ++i) content += i % 7 == 0 ? "a,\"\"b\"\"\n" : "text, more ";
    content.resize(99'998);
    while (content.back() == '"' || content.back() == '\n') content.back() = 'z';
    const std::string cell = "\"" + content + "\"";
    ASSERT_EQ(cell.size(), 100'000u);
    sheets_["long"] = "before," + cell + ",after\nnext,row\n";

    const auto page = GoogleSheetManager(EditUrl("long")).TryLoadPage();
    ASSERT_TRUE(page);
    ASSERT_EQ(page->size(), 3u);
    ASSERT_EQ(page->at(0).size(), 3u);
    std::string protectedCell;
    for (const char c : cell) protectedCell += c == '\n' ? std::string("\\n") : std::string(1, c);
    EXPECT_EQ(page->at(0)[1], protectedCell);
    EXPECT_EQ(page->at(0)[2], "after");
    EXPECT_EQ(page->at(1), (SheetRow{"next", "row"}));
}

TEST(GoogleSheetSplitTest, UnbalancedQuotationMarksSplitAsThePatternsDo) {
    // The last pair's first mark closes a run that has no single closing mark.
    EXPECT_EQ(GoogleSheetManager::SplitPage("a,\"x\"\"\nb"), (SheetPage{{"a,\"x\"\""}, {"b"}}));
    EXPECT_EQ(GoogleSheetManager::SplitPage("\"open\nrow,two"), (SheetPage{{"\"open"}, {"row", "two"}}));
    EXPECT_EQ(GoogleSheetManager::SplitPage(""), (SheetPage{{""}}));
}

// The two patterns the scanner stands for, applied with a backtracking matcher to
// short texts only, where it is safe.
SheetPage SplitWithPatterns(const std::string& csv) {
    const std::regex run("\"([^\"]|\"\"|\n)*\"");
    std::string text;
    std::size_t done = 0;
    for (auto it = std::sregex_iterator(csv.begin(), csv.end(), run); it != std::sregex_iterator(); ++it) {
        text += csv.substr(done, static_cast<std::size_t>(it->position()) - done);
        for (const char c : it->str()) text += c == '\n' ? std::string("\\n") : std::string(1, c);
        done = static_cast<std::size_t>(it->position() + it->length());
    }
    text += csv.substr(done);
    const std::regex comma(",(?=(?:[^\"]*\"[^\"]*\")*[^\"]*$)");
    SheetPage page;
    std::size_t rowStart = 0;
    for (;;) {
        const auto end = text.find('\n', rowStart);
        const auto row = text.substr(rowStart, end == std::string::npos ? std::string::npos : end - rowStart);
        SheetRow cells(std::sregex_token_iterator(row.begin(), row.end(), comma, -1), std::sregex_token_iterator());
        if (cells.empty() || (!row.empty() && row.back() == ',')) cells.emplace_back();
        page.push_back(cells);
        if (end == std::string::npos) break;
        rowStart = end + 1;
    }
    return page;
}

TEST(GoogleSheetSplitTest, TheScannerAgreesWithThePatternsOnShortTexts) {
    std::mt19937 random(20240517);
    const std::string alphabet = "a,\"\n\r";
    for (int round = 0; round < 3000; ++round) {
        std::string csv;
        const int length = static_cast<int>(random() % 13);
        for (int i = 0; i < length; ++i) csv += alphabet[random() % alphabet.size()];
        ASSERT_EQ(GoogleSheetManager::SplitPage(csv), SplitWithPatterns(csv)) << testing::PrintToString(csv);
    }
}

TEST(GoogleSheetCleanTest, CellsBecomePlainJson) {
    struct Case {
        std::string cell;
        bool keepSpaces;
        std::string json;
    };
    const std::vector<Case> cases = {
        {"\"{\"\"enabled\"\": TRUE, \"\"name\"\": \"\"Big Hub\"\"}\"", false, "{\"enabled\":true,\"name\":\"BigHub\"}"},
        {"\"{\"\"enabled\"\": TRUE, \"\"name\"\": \"\"Big Hub\"\"}\"", true, "{\"enabled\": true, \"name\": \"Big Hub\"}"},
        {"\"{\\n\"\"a\"\": FALSE\\n}\"\r", false, "{\"a\":false}"},
        {"\"[1, 2]\"", false, "\"[1,2]\""},
        {"plain text", false, "plaintext"},
        {"TRUEFALSE\ttab", true, "truefalse\ttab"},
    };
    for (const auto& c : cases) EXPECT_EQ(GoogleSheetManager::GetCleanJSON(c.cell, c.keepSpaces), c.json) << c.cell;
}

TEST_F(GoogleSheetManagerTest, ReadsTheJsonOfOneCell) {
    const GoogleSheetManager sheet(EditUrl("main"));
    const auto config = sheet.TryLoadSerializerJSON<SheetConfig>(4, 1);
    ASSERT_TRUE(config);
    EXPECT_TRUE(config->enabled);
    EXPECT_EQ(config->name, "BigHub");
    EXPECT_EQ(config->count, 3);
    const auto spaced = sheet.TryLoadEngineJSON<SheetConfig>(4, 1, true);
    ASSERT_TRUE(spaced);
    EXPECT_EQ(spaced->name, "Big Hub");
}

TEST_F(GoogleSheetManagerTest, CellsOutsideThePageAndBadJsonRaiseWithoutLogging) {
    const GoogleSheetManager sheet(EditUrl("main"));
    EXPECT_THROW(sheet.TryLoadSerializerJSON<SheetConfig>(99, 0), platform::ArgumentOutOfRangeException);
    EXPECT_THROW(sheet.TryLoadSerializerJSON<SheetConfig>(-1, 0), platform::ArgumentOutOfRangeException);
    EXPECT_THROW(sheet.TryLoadEngineJSON<SheetConfig>(0, 3), platform::IndexOutOfRangeException);
    const GoogleSheetManager broken(EditUrl("broken"));
    EXPECT_THROW(broken.TryLoadSerializerJSON<SheetConfig>(0, 1), platform::FormatException);
    EXPECT_THROW(broken.TryLoadEngineJSON<SheetConfig>(0, 1), platform::ArgumentException);
    EXPECT_TRUE(log_->Lines().empty());
}

TEST_F(GoogleSheetManagerTest, AFailedDownloadIsLoggedOnceAndReportedAsNothing) {
    testsupport::SilentListener silent;
    struct Case {
        std::string url;
        framework::SheetDownloadSettings settings;
        std::string line;
    };
    const std::vector<Case> cases = {
        {EditUrl("missing"), {}, "Can't get csv The remote server returned an error: (404) Not Found."},
        {silent.Url("/spreadsheets/d/main/edit?gid=0"), {0.3, 1024}, "Can't get csv The operation has timed out."},
        {EditUrl("main"), {10.0, 64}, "Can't get csv The response is larger than the limit of 64 bytes."},
        {"http://127.0.0.1:" + std::to_string(testsupport::ClosedPort()) + "/d/edit?", {}, "Can't get csv "},
    };
    for (const auto& c : cases) {
        log_->Clear();
        const GoogleSheetManager sheet(c.url, c.settings);
        EXPECT_FALSE(sheet.TryLoadSerializerJSON<SheetConfig>(4, 1));
        const auto lines = log_->Lines();
        ASSERT_EQ(lines.size(), 1u) << c.url;
        EXPECT_NE(lines[0].find(c.line), std::string::npos) << lines[0];
    }
    EXPECT_FALSE(GoogleSheetManager(EditUrl("missing")).TryLoadPage());
}

TEST_F(GoogleSheetManagerTest, DownloadsBlockAnyThread) {
    std::optional<SheetPage> page;
    std::thread([&] { page = GoogleSheetManager(EditUrl("main")).TryLoadPage(); }).join();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->size(), 8u);
}

TEST(GoogleSheetSettingsTest, TheLimitsMustBePositive) {
    EXPECT_THROW(GoogleSheetManager("http://127.0.0.1/", {0.0, 10}), platform::ArgumentOutOfRangeException);
    EXPECT_THROW(GoogleSheetManager("http://127.0.0.1/", {1.0, 0}), platform::ArgumentOutOfRangeException);
}

}  // namespace
