#include "hub/localgames/LocalGamesPersistentStorageDirector.h"

#include <chrono>
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hub/localgames/CacheWorker.h"
#include "hub/localgames/CachedGameExceptions.h"
#include "hub/localgames/DirectoryGameComparer.h"
#include "hub/localgames/LocalGamesStructureDirector.h"
#include "hub/localgames/LocalSaver.h"
#include "hub/localgames/RelativeDirectoryStructureService.h"
#include "platform/core/Exception.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/FrameDriver.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "tests/hub/localgames/LocalGamesTest.h"
#include "tests/hub/localgames/MockAnalyticsDirector.h"
#include "tests/hub/localgames/TestZip.h"
#include "tests/hub/localgames/WebBuildFixture.h"
#include "tests/support/CiSkip.h"
#include "tests/support/ScopedLogCapture.h"

namespace {

namespace fs = std::filesystem;
using hub::LocalCachedGameData;
using hub::LocalGameFolder;
using hub::LocalGamesPersistentStorageDirector;
using platform::PlayerPrefs;
using localgamestest::WebBuildFixture;
using localgamestest::ZipEntry;
using ::testing::StrictMock;

constexpr std::int64_t MiB = 1024 * 1024;
constexpr auto Key = hub::DirectoryGameComparer::CacheGamesSaveKey;

class LocalGamesPersistentStorageDirectorTest : public localgamestest::LocalGamesTest {
protected:
    void SetUp() override {
        LocalGamesTest::SetUp();
        WebBuildFixture::Materialize(WebBuildFixture::Variant::Plain, Root() / "fixture");
        build_ = localgamestest::FolderEntries(Root() / "fixture");
        for (const auto& entry : build_) buildSize_ += static_cast<std::int64_t>(entry.content.size());
    }

    std::unique_ptr<LocalGamesPersistentStorageDirector> MakeDirector() {
        return std::make_unique<LocalGamesPersistentStorageDirector>(
            std::make_shared<hub::LocalGamesStructureDirector>(), analytics_);
    }

    // The fixture build, with `padding` zero bytes more, zipped as a download.
    std::string Download(const std::string& id, std::int64_t padding = 0) const {
        auto entries = build_;
        if (padding > 0) entries.push_back(ZipEntry::Zeros("Build/padding.bin", padding));
        const auto zip = Downloads() / (id + ".zip");
        localgamestest::WriteZip(zip, entries);
        return zip.string();
    }

    LocalCachedGameData Save(LocalGamesPersistentStorageDirector& director, const std::string& id,
                             std::int64_t padding = 0) {
        EXPECT_CALL(*analytics_, TechAnalytics("save_zip_code_-1")).Times(1);
        return director.SaveZip(id, Download(id, padding), Persistent().string());
    }

    // Cached entries recorded earlier with the sizes given; their folders exist
    // with a page.
    void Seed(const std::vector<std::pair<std::string, std::int64_t>>& games) const {
        std::vector<LocalGameFolder> folders;
        for (const auto& [id, size] : games) {
            Write(Persistent() / id / "index.html", "<html></html>");
            folders.push_back({id, (Persistent() / id).string(), id, id, size});
        }
        hub::LocalSaver::SaveList(Key, folders);
    }

    static std::vector<std::string> CachedIds() {
        std::vector<std::string> ids;
        for (const auto& folder : hub::LocalSaver::LoadList<LocalGameFolder>(Key)) ids.push_back(folder.id);
        return ids;
    }

    // The eviction line of the last save.
    static std::string EvictionLine(const testsupport::CapturingLogSink& log) {
        std::string line;
        for (const auto& text : log.Lines())
            if (text.starts_with("Delete cache game: ") || text.starts_with("Skip Delete cache game: "))
                line = text;
        return line;
    }

    std::shared_ptr<StrictMock<localgamestest::MockAnalyticsDirector>> analytics_ =
        std::make_shared<StrictMock<localgamestest::MockAnalyticsDirector>>();
    std::vector<ZipEntry> build_;
    std::int64_t buildSize_ = 0;
};

TEST_F(LocalGamesPersistentStorageDirectorTest, SaveZipUnpacksRewritesAndReports) {
    auto director = MakeDirector();
    const auto zip = Download("com.cove.tides@1.0");
    EXPECT_CALL(*analytics_, TechAnalytics("save_zip_code_-1")).Times(1);
    const auto data = director->SaveZip("com.cove.tides@1.0", zip, "not read");

    const auto folder = Persistent() / "com.cove.tides@1.0";
    EXPECT_EQ(data.id, "com.cove.tides@1.0");
    EXPECT_EQ(data.pathToRootFolder, folder.string());
    EXPECT_EQ(data.indexHtmlPath, (folder / "index.html").string());
    EXPECT_EQ(data.folderName, "com.cove.tides@1.0");
    // Measured before the hub's page assets were added.
    EXPECT_EQ(data.size, buildSize_);
    EXPECT_GT(hub::RelativeDirectoryStructureService().GetDirectorySize("com.cove.tides@1.0"), buildSize_);
    EXPECT_FALSE(fs::exists(zip));
    EXPECT_TRUE(fs::exists(folder / "BrindlecoveHtmlAssets/style.css"));
    EXPECT_TRUE(fs::exists(folder / "favicon.ico"));
    EXPECT_NE(Read(folder / "index.html").find("var hubEngineInstance"), std::string::npos);

    EXPECT_EQ(director->GetCachedGameData("com.cove.tides@1.0"), data);
    EXPECT_EQ(director->TryGetCachedGameData("com.cove.tides@1.0"), data);
    EXPECT_EQ(director->TryGetCachedGameData("other@1"), std::nullopt);
    try {
        director->GetCachedGameData("other@1");
        FAIL();
    } catch (const platform::KeyNotFoundException& e) {
        EXPECT_EQ(e.Message(), "No game folder with id=other@1 found.");
    }

    // A later run finds it in the stored list.
    ReloadPrefs();
    EXPECT_EQ(MakeDirector()->GetCachedGameData("com.cove.tides@1.0"), data);
}

TEST_F(LocalGamesPersistentStorageDirectorTest, BrotliBuildIsCachedWithItsCompressedFiles) {
    if (!WebBuildFixture::BrotliAvailable()) HUB_SKIP_OR_FAIL_ON_CI("brotli tool not installed");
    const auto zip = Downloads() / "br.zip";
    WebBuildFixture::Zip(WebBuildFixture::Variant::Brotli, zip);
    auto director = MakeDirector();
    EXPECT_CALL(*analytics_, TechAnalytics("save_zip_code_-1"));
    const auto data = director->SaveZip("br@1", zip.string(), "");
    const auto page = Read(data.indexHtmlPath);
    EXPECT_NE(page.find(R"(codeUrl: buildUrl + "/webbuild.wasm.br")"), std::string::npos);
    EXPECT_TRUE(fs::exists(Persistent() / "br@1/Build/webbuild.wasm.br"));
}

TEST_F(LocalGamesPersistentStorageDirectorTest, FourthGameEvictsTheEarliest) {
    auto director = MakeDirector();
    for (const char* id : {"a@1", "b@1", "c@1"}) Save(*director, id);
    testsupport::ScopedLogCapture log;
    Save(*director, "d@1");
    const auto s = std::to_string(buildSize_);
    EXPECT_EQ(EvictionLine(log.Sink()),
              "Delete cache game: MaxSize=False (" + std::to_string(4 * buildSize_) +
                  "|104857600); MaxCountCachedGames=True (4|3); DebugSize={a@1=" + s + "}{b@1=" + s +
                  "}{c@1=" + s + "}{d@1=" + s + "} ");
    EXPECT_EQ(CachedIds(), (std::vector<std::string>{"b@1", "c@1", "d@1"}));
    EXPECT_FALSE(fs::exists(Persistent() / "a@1"));
    EXPECT_EQ(director->TryGetCachedGameData("a@1"), std::nullopt);
}

TEST_F(LocalGamesPersistentStorageDirectorTest, ThreeGamesAndExactlyTheSizeLimitAreWithinTheLimits) {
    const auto rest = 104857600 - buildSize_;
    const struct {
        const char* label;
        std::vector<std::pair<std::string, std::int64_t>> cached;
        const char* line;
        std::vector<std::string> after;
    } cases[] = {
        {"exactly 100 MiB in three games", {{"a@1", rest - 1000}, {"b@1", 1000}},
         "Skip Delete cache game: MaxSize=False (104857600|104857600); MaxCountCachedGames=False (3|3); ",
         {"a@1", "b@1", "g@1"}},
        {"one byte over", {{"a@1", rest - 999}, {"b@1", 1000}},
         "Delete cache game: MaxSize=True (104857601|104857600); MaxCountCachedGames=False (3|3); ",
         {"b@1", "g@1"}},
        {"exactly 100 MiB in two games", {{"a@1", rest}},
         "Skip Delete cache game: MaxSize=False (104857600|104857600); MaxCountCachedGames=False (2|3); ",
         {"a@1", "g@1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The previous case's eviction may still be deleting its set-aside folder in there.
        hub::CacheWorker().WaitUntilIdle();
        fs::remove_all(Persistent());
        Seed(c.cached);
        auto director = MakeDirector();
        testsupport::ScopedLogCapture log;
        Save(*director, "g@1");
        EXPECT_TRUE(EvictionLine(log.Sink()).starts_with(c.line)) << EvictionLine(log.Sink());
        EXPECT_EQ(CachedIds(), c.after);
    }
}

TEST_F(LocalGamesPersistentStorageDirectorTest, OnlyOneGameIsEvictedPerSave) {
    Seed({{"a@1", 60 * MiB}, {"b@1", 60 * MiB}, {"c@1", 60 * MiB}, {"d@1", 60 * MiB}});
    auto director = MakeDirector();
    Save(*director, "g@1");
    EXPECT_EQ(CachedIds(), (std::vector<std::string>{"b@1", "c@1", "d@1", "g@1"}));
    Save(*director, "h@1");
    EXPECT_EQ(CachedIds(), (std::vector<std::string>{"c@1", "d@1", "g@1", "h@1"}));
}

// Re-saving the game recorded first must not delete the game just unpacked.
TEST_F(LocalGamesPersistentStorageDirectorTest, TheGameJustSavedIsNeverEvicted) {
    Seed({{"g@1", 10}, {"b@1", 200 * MiB}});
    auto director = MakeDirector();
    testsupport::ScopedLogCapture log;
    const auto data = Save(*director, "g@1");
    EXPECT_TRUE(EvictionLine(log.Sink()).starts_with("Delete cache game: MaxSize=True"));
    EXPECT_EQ(CachedIds(), std::vector<std::string>{"g@1"});
    EXPECT_TRUE(fs::exists(data.indexHtmlPath));
    EXPECT_FALSE(fs::exists(Persistent() / "b@1"));
}

TEST_F(LocalGamesPersistentStorageDirectorTest, SingleLargeGameIsKept) {
    auto director = MakeDirector();
    testsupport::ScopedLogCapture log;
    const auto data = Save(*director, "big@1", 150 * MiB);
    EXPECT_EQ(data.size, buildSize_ + 150 * MiB);
    EXPECT_EQ(EvictionLine(log.Sink()),
              "Skip Delete cache game: MaxSize=True (" + std::to_string(data.size) +
                  "|104857600); MaxCountCachedGames=False (1|3); DebugSize={big@1=" +
                  std::to_string(data.size) + "} ");
    EXPECT_EQ(CachedIds(), std::vector<std::string>{"big@1"});
}

TEST_F(LocalGamesPersistentStorageDirectorTest, SecondGameOverTheSizeEvictsTheOlder) {
    auto director = MakeDirector();
    Save(*director, "old@1", 60 * MiB);
    testsupport::ScopedLogCapture log;
    Save(*director, "new@1", 60 * MiB);
    EXPECT_TRUE(EvictionLine(log.Sink()).starts_with("Delete cache game: MaxSize=True ("));
    EXPECT_NE(EvictionLine(log.Sink()).find("MaxCountCachedGames=False (2|3); DebugSize={old@1="),
              std::string::npos);
    EXPECT_EQ(CachedIds(), std::vector<std::string>{"new@1"});
    EXPECT_FALSE(fs::exists(Persistent() / "old@1"));
}

TEST_F(LocalGamesPersistentStorageDirectorTest, FolderRemovedOutsideTheAppFreesItsPlace) {
    auto director = MakeDirector();
    for (const char* id : {"a@1", "b@1", "c@1"}) Save(*director, id);
    fs::remove_all(Persistent() / "b@1");
    {
        testsupport::ScopedLogCapture log;
        EXPECT_EQ(director->TryGetCachedGameData("b@1"), std::nullopt);
        EXPECT_TRUE(log->Contains("Local folder not found and removed from cache: id=b@1"));
    }
    testsupport::ScopedLogCapture log;
    Save(*director, "d@1");
    EXPECT_TRUE(EvictionLine(log.Sink()).starts_with("Skip Delete cache game: "));
    EXPECT_EQ(CachedIds(), (std::vector<std::string>{"a@1", "c@1", "d@1"}));
}

TEST_F(LocalGamesPersistentStorageDirectorTest, FailedEvictionIsLoggedAndTheCacheStaysOver) {
    Write(Persistent() / "a@1/index.html", "<html></html>");
    hub::LocalSaver::SaveList(Key, std::vector<LocalGameFolder>{
                                       {"a@1", (Persistent() / "a@1").string(), "moved@1", "a@1", 200 * MiB}});
    auto director = MakeDirector();
    testsupport::ScopedLogCapture log;
    Save(*director, "g@1");
    EXPECT_TRUE(log->Contains("Failed to delete game with id=a@1: DirectoryNotFoundException: moved@1"));
    EXPECT_EQ(CachedIds(), (std::vector<std::string>{"a@1", "g@1"}));
}

// A save that fails leaves neither the failed game nor any part of it, and keeps
// the copy cached before, which the next load uses.
TEST_F(LocalGamesPersistentStorageDirectorTest, AFailedSaveKeepsThePreviousCopyAndNothingOfItself) {
    auto director = MakeDirector();
    const auto cached = Save(*director, "g@1");
    const auto page = Read(Persistent() / "g@1/index.html");
    const auto before = Tree(Persistent());

    struct Case {
        const char* label;
        std::vector<ZipEntry> entries;
    };
    const std::vector<Case> cases = {
        {"page without a loader", {ZipEntry::File("index.html", "<script>var loaderUrl;</script>")}},
        {"empty archive", {}},
        {"no index.html", {ZipEntry::File("Build/game.data", "data")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        for (const char* id : {"g@1", "new@1"}) {
            const auto zip = Downloads() / "broken.zip";
            localgamestest::WriteZip(zip, c.entries);
            EXPECT_ANY_THROW(director->SaveZip(id, zip.string(), ""));
            EXPECT_EQ(CachedIds(), std::vector<std::string>{"g@1"});
            EXPECT_EQ(Tree(Persistent()), before);
            EXPECT_EQ(Read(Persistent() / "g@1/index.html"), page);
            EXPECT_EQ(director->GetCachedGameData("g@1"), cached);
        }
    }
    try {
        const auto zip = Downloads() / "nopage.zip";
        localgamestest::WriteZip(zip, cases[0].entries);
        director->SaveZip("g@1", zip.string(), "");
        FAIL();
    } catch (const hub::HtmlParseException& e) {
        EXPECT_EQ(e.Message(), "Load url not found!");
    }
    EXPECT_THROW(director->SaveZip("h@1", (Downloads() / "missing.zip").string(), ""),
                 platform::FileNotFoundException);
}

TEST_F(LocalGamesPersistentStorageDirectorTest, DebugSizeInfoListsTheCache) {
    EXPECT_EQ(MakeDirector()->GetDebugSizeInfo(), "");
    Seed({{"a@1", 5}, {"b@1", 123456789}});
    EXPECT_EQ(MakeDirector()->GetDebugSizeInfo(), "{a@1=5}{b@1=123456789}");
}

// Frames until the background save has finished and come back.
template <typename T>
bool Finish(platform::FrameDriver& driver, const platform::Task<T>& task, int* frames = nullptr) {
    return driver.RunUntil(
        [&] {
            std::this_thread::yield();
            if (frames) ++*frames;
            return task.IsCompleted();
        },
        10'000'000);
}

TEST_F(LocalGamesPersistentStorageDirectorTest, ABackgroundSaveLetsFramesRunAndRecordsOnTheMainThread) {
    platform::FrameDriver driver;
    auto director = MakeDirector();
    const auto zip = Download("g@1");
    EXPECT_CALL(*analytics_, TechAnalytics("save_zip_code_-1")).Times(1);
    const auto task = director->SaveZipAsync("g@1", zip, "", {});
    EXPECT_FALSE(task.IsCompleted()) << "the caller goes on before the unpacking is done";
    EXPECT_FALSE(PlayerPrefs::HasKey(Key));

    int frames = 0;
    ASSERT_TRUE(Finish(driver, task, &frames));
    EXPECT_GT(frames, 0);
    const auto data = task.Result();
    EXPECT_EQ(data.pathToRootFolder, (Persistent() / "g@1").string());
    EXPECT_EQ(data.size, buildSize_);
    EXPECT_NE(Read(Persistent() / "g@1/index.html").find("var hubEngineInstance"), std::string::npos);
    EXPECT_EQ(director->GetCachedGameData("g@1"), data);
    EXPECT_EQ(CachedIds(), std::vector<std::string>{"g@1"});
}

TEST_F(LocalGamesPersistentStorageDirectorTest, ACancelledOrOrphanedBackgroundSaveLeavesTheCacheAsItWas) {
    platform::FrameDriver driver;
    auto director = MakeDirector();
    Save(*director, "g@1");
    const auto before = Tree(Persistent());
    for (const bool dropDirector : {false, true}) {
        SCOPED_TRACE(dropDirector ? "director gone" : "cancelled");
        platform::CancellationTokenSource source;
        const auto task = director->SaveZipAsync("g@1", Download("g@1", 8 * MiB), "", source.Token());
        if (dropDirector)
            director.reset();
        else
            source.Cancel();
        ASSERT_TRUE(Finish(driver, task));
        EXPECT_TRUE(task.IsCanceled());
        EXPECT_EQ(Tree(Persistent()), before);
        EXPECT_EQ(CachedIds(), std::vector<std::string>{"g@1"});
    }
}

TEST_F(LocalGamesPersistentStorageDirectorTest, ABackgroundSaveThatFailsReportsItAndKeepsTheCache) {
    platform::FrameDriver driver;
    auto director = MakeDirector();
    const auto zip = Downloads() / "nopage.zip";
    localgamestest::WriteZip(zip, {ZipEntry::File("Build/game.data", "data")});
    const auto task = director->SaveZipAsync("g@1", zip.string(), "", {});
    ASSERT_TRUE(Finish(driver, task));
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_TRUE(Tree(Persistent()).empty());
    EXPECT_FALSE(PlayerPrefs::HasKey(Key));
}

TEST_F(LocalGamesPersistentStorageDirectorTest, MakingTheDirectorSweepsWhatAKilledProcessLeft) {
    Seed({{"a@1", 10}});
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& leftover : {Persistent() / ".incoming-a@1/index.html",
                                 Persistent() / "saves/.slot.json.tmp-0123456789abcdef"}) {
        Write(leftover, "left by a kill");
        fs::last_write_time(leftover, old);
    }
    auto director = MakeDirector();
    EXPECT_EQ(Tree(Persistent()), (std::vector<std::string>{"a@1", "a@1/index.html", "saves"}));
    EXPECT_EQ(CachedIds(), std::vector<std::string>{"a@1"});
}

}  // namespace
