#include "platform/engine/StreamingAssets.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Exception.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineLog.h"
#include "tests/support/ScopedLogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using platform::Application;
using platform::StreamingAssets;

const std::string Binary("\x00\x01\xFF\x89PNG\r\n", 8);

class StreamingAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Put("index.html", "<html>{{LOADER}}</html>");
        Put("favicon.ico", Binary);
        Put("BrindlecoveHtmlAssets/style.css", "\xEF\xBB\xBF" "body {}");
        Put("BrindlecoveHtmlAssets/img/logo.png", Binary);
        std::filesystem::create_directories(root_.Path() / "empty");
        Application::SetStreamingAssetsPath(root_.Path());
    }
    void TearDown() override { Application::Reset(); }

    void Put(const std::string& relative, const std::string& content) {
        const auto file = root_.Path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }

    testsupport::TempDir root_;
};

TEST_F(StreamingAssetsTest, ListsEveryFileRelativeToTheRoot) {
    EXPECT_EQ(StreamingAssets::GetFiles(),
              (std::vector<std::string>{"BrindlecoveHtmlAssets/img/logo.png",
                                        "BrindlecoveHtmlAssets/style.css", "favicon.ico",
                                        "index.html"}));
    const std::vector<std::string> assets{"BrindlecoveHtmlAssets/img/logo.png",
                                          "BrindlecoveHtmlAssets/style.css"};
    for (const char* folder :
         {"BrindlecoveHtmlAssets", "BrindlecoveHtmlAssets/", "./BrindlecoveHtmlAssets"})
        EXPECT_EQ(StreamingAssets::GetFiles(folder), assets) << folder;
    EXPECT_EQ(StreamingAssets::GetFiles("BrindlecoveHtmlAssets/img"),
              std::vector<std::string>{"BrindlecoveHtmlAssets/img/logo.png"});
    EXPECT_TRUE(StreamingAssets::GetFiles("empty").empty());
}

TEST_F(StreamingAssetsTest, ReadsBytesAndText) {
    const auto bytes = StreamingAssets::ReadAllBytes("favicon.ico");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), Binary);
    EXPECT_EQ(StreamingAssets::ReadAllText("index.html"), "<html>{{LOADER}}</html>");
    // The byte-order mark is not part of the text, but is part of the bytes.
    EXPECT_EQ(StreamingAssets::ReadAllText("BrindlecoveHtmlAssets/style.css"), "body {}");
    EXPECT_EQ(StreamingAssets::ReadAllBytes("BrindlecoveHtmlAssets/style.css").size(), 10u);
}

TEST_F(StreamingAssetsTest, RefusesPathsThatLeaveTheFolder) {
    for (const char* path : {"..", "../secret", "BrindlecoveHtmlAssets/../../secret",
                             "a/..", "/etc/passwd", "/"}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(StreamingAssets::ReadAllBytes(path), platform::ArgumentException);
        EXPECT_THROW(StreamingAssets::ReadAllText(path), platform::ArgumentException);
        EXPECT_THROW(StreamingAssets::GetFiles(path), platform::ArgumentException);
    }
}

TEST_F(StreamingAssetsTest, MissingFilesAndFoldersAreIOErrorsNamingThePath) {
    try {
        StreamingAssets::ReadAllText("missing.html");
        FAIL() << "no exception";
    } catch (const platform::FileNotFoundException& e) {
        EXPECT_NE(e.Message().find("missing.html"), std::string::npos);
    }
    EXPECT_THROW(StreamingAssets::ReadAllBytes("BrindlecoveHtmlAssets"),
                 platform::FileNotFoundException);
    EXPECT_THROW(StreamingAssets::GetFiles("nowhere"), platform::DirectoryNotFoundException);
    EXPECT_THROW(StreamingAssets::GetFiles("index.html"), platform::IOException);
}

TEST_F(StreamingAssetsTest, InitializeWarnsOnlyWhenTheFolderIsMissing) {
    testsupport::ScopedLogCapture capture;
    StreamingAssets::Initialize();
    EXPECT_TRUE(capture->Entries().empty());

    Application::SetStreamingAssetsPath(root_.Path() / "not-installed");
    StreamingAssets::Initialize();
    const auto entries = capture->Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].type, platform::LogType::Warning);
    EXPECT_NE(entries[0].text.find("not-installed"), std::string::npos);
}

}  // namespace
