#include "hub/localgames/DirectoryGameComparer.h"

#include <functional>
#include <future>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "hub/localgames/CacheWorker.h"
#include "hub/localgames/CachedGameExceptions.h"
#include "hub/localgames/LocalSaver.h"
#include "hub/localgames/RelativeDirectoryStructureService.h"
#include "platform/core/Exception.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "tests/hub/localgames/LocalGamesTest.h"
#include "tests/hub/localgames/TestZip.h"
#include "tests/support/ScopedLogCapture.h"

namespace {

namespace fs = std::filesystem;
using hub::DirectoryGameComparer;
using hub::LocalGameFolder;
using localgamestest::WriteZip;
using localgamestest::ZipEntry;
using platform::PlayerPrefs;

constexpr auto Key = DirectoryGameComparer::CacheGamesSaveKey;

class DirectoryGameComparerTest : public localgamestest::LocalGamesTest {
protected:
    // A downloaded game of `bytes` bytes in two files.
    std::string Download(const std::string& name, std::size_t bytes = 100) const {
        const auto zip = Downloads() / (name + ".zip");
        WriteZip(zip, {ZipEntry::File("index.html", std::string(bytes / 2, 'h')),
                       ZipEntry::File("Build/game.data", std::string(bytes - bytes / 2, 'd'))});
        return zip.string();
    }

    std::vector<std::string> Ids(const hub::IDirectoryGameComparer& games) const {
        std::vector<std::string> ids;
        for (const auto& folder : games) ids.push_back(folder.id);
        return ids;
    }

    std::vector<LocalGameFolder> Stored() const {
        return hub::LocalSaver::LoadList<LocalGameFolder>(Key);
    }
};

TEST_F(DirectoryGameComparerTest, UnpacksAndRecordsTheGame) {
    DirectoryGameComparer games;
    EXPECT_EQ(games.WorkingDirectoryAbsolutePath(), Persistent().string());
    const auto zip = Download("tides", 100);
    const auto folder = games.ExtractZipAndSave("com.cove.tides@1.0", zip);

    const auto path = (Persistent() / "com.cove.tides@1.0").string();
    EXPECT_EQ(folder, (LocalGameFolder{"com.cove.tides@1.0", path, "com.cove.tides@1.0",
                                       "com.cove.tides@1.0", 100}));
    EXPECT_EQ(Tree(path), (std::vector<std::string>{"Build", "Build/game.data", "index.html"}));
    EXPECT_FALSE(fs::exists(zip));
    EXPECT_TRUE(games.Has("com.cove.tides@1.0"));
    EXPECT_FALSE(games.Has("com.cove.TIDES@1.0"));
    EXPECT_EQ(games.Get("com.cove.tides@1.0"), folder);
    EXPECT_EQ(games.TryGet("com.cove.tides@1.0"), folder);
    EXPECT_EQ(games.TryGet("other@1"), std::nullopt);
    EXPECT_EQ(games[0], folder);
    EXPECT_THROW(games[1], platform::ArgumentOutOfRangeException);
    EXPECT_THROW(games[-1], platform::ArgumentOutOfRangeException);

    ReloadPrefs();
    EXPECT_EQ(PlayerPrefs::GetString(Key),
              R"([{"id":"com.cove.tides@1.0","absolutePath":")" + path +
                  R"(","relativePath":"com.cove.tides@1.0","folderName":"com.cove.tides@1.0","size":100}])");
    DirectoryGameComparer later;
    EXPECT_EQ(later.Get("com.cove.tides@1.0"), folder);
}

TEST_F(DirectoryGameComparerTest, NewIdsAreAppendedAndKnownIdsReplacedInPlace) {
    DirectoryGameComparer games;
    games.ExtractZipAndSave("a@1", Download("a"));
    games.ExtractZipAndSave("b@1", Download("b"));
    games.ExtractZipAndSave("c@1", Download("c"));
    Write(Persistent() / "b@1/stale.txt", "from the old build");

    const auto replaced = games.ExtractZipAndSave("b@1", Download("b2", 300));
    EXPECT_EQ(Ids(games), (std::vector<std::string>{"a@1", "b@1", "c@1"}));
    EXPECT_EQ(replaced.size, 300);
    EXPECT_FALSE(fs::exists(Persistent() / "b@1/stale.txt"));
    EXPECT_EQ(Stored().at(1), replaced);

    games.ExtractZipAndSave("d@1", Download("d"));
    EXPECT_EQ(Ids(games), (std::vector<std::string>{"a@1", "b@1", "c@1", "d@1"}));
}

TEST_F(DirectoryGameComparerTest, ArgumentsAreCheckedInOrderBeforeAnythingChanges) {
    DirectoryGameComparer games;
    const auto zip = Download("g");
    try {
        games.ExtractZipAndSave("", zip);
        FAIL();
    } catch (const platform::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "id");
    }
    try {
        games.ExtractZipAndSave("g@1", "");
        FAIL();
    } catch (const hub::ZipSourcePathException& e) {
        EXPECT_EQ(e.Message(), "Null zip path");
    }
    const auto missing = (Downloads() / "missing.zip").string();
    try {
        games.ExtractZipAndSave("g@1", missing);
        FAIL();
    } catch (const platform::FileNotFoundException& e) {
        EXPECT_EQ(e.Message(), "Zip file not found: " + missing);
    }
    EXPECT_TRUE(fs::exists(zip));
    EXPECT_FALSE(PlayerPrefs::HasKey(Key));
}

TEST_F(DirectoryGameComparerTest, IdsThatDoNotNameOneFolderAreRefusedBeforeTheDiskChanges) {
    Write(Root() / "victim/keep.txt", "keep");
    Write(Persistent() / "inner/keep.txt", "keep");
    DirectoryGameComparer games;
    const auto zip = Download("g");
    for (const auto& id : std::vector<std::string>{"../victim", "..", ".", "/tmp/x", "inner/x",
                                                   "a\\b", (Root() / "victim").string()}) {
        SCOPED_TRACE(id);
        EXPECT_THROW(games.ExtractZipAndSave(id, zip), platform::ArgumentException);
        EXPECT_THROW(games.CreateFolder(id, ""), platform::ArgumentException);
        EXPECT_THROW(games.Delete(id), platform::ArgumentException);
    }
    EXPECT_TRUE(fs::exists(zip));
    EXPECT_EQ(Tree(Root() / "victim"), std::vector<std::string>{"keep.txt"});
    EXPECT_EQ(Tree(Persistent()), (std::vector<std::string>{"inner", "inner/keep.txt"}));
    EXPECT_THROW(games.CreateFolder("g@1", "../victim"), platform::ArgumentException);
    EXPECT_EQ(Tree(Root() / "victim"), std::vector<std::string>{"keep.txt"});
}

TEST_F(DirectoryGameComparerTest, ARefusedArchiveLeavesTheCachedCopyAndNothingElse) {
    DirectoryGameComparer games;
    const auto old = games.ExtractZipAndSave("g@1", Download("old"));
    const auto zip = Downloads() / "evil.zip";
    WriteZip(zip, {ZipEntry::File("index.html", "new"), ZipEntry::File("../../escape.txt", "x")});
    EXPECT_THROW(games.ExtractZipAndSave("g@1", zip.string()), platform::IOException);
    EXPECT_FALSE(fs::exists(Root() / "escape.txt"));
    EXPECT_EQ(Tree(Persistent()),
              (std::vector<std::string>{"g@1", "g@1/Build", "g@1/Build/game.data", "g@1/index.html"}));
    EXPECT_EQ(Read(Persistent() / "g@1/index.html"), std::string(50, 'h'));
    EXPECT_EQ(games.Get("g@1"), old);

    EXPECT_THROW(games.ExtractZipAndSave("new@1", zip.string()), platform::IOException);
    EXPECT_FALSE(games.Has("new@1"));
    EXPECT_FALSE(fs::exists(Persistent() / "new@1"));
}

TEST_F(DirectoryGameComparerTest, LookupsDropEntriesWhoseFolderWasRemovedOutsideTheApp) {
    {
        DirectoryGameComparer games;
        for (const char* id : {"a@1", "b@1", "c@1"}) games.ExtractZipAndSave(id, Download(id));
    }
    fs::remove_all(Persistent() / "a@1");
    fs::remove_all(Persistent() / "c@1");

    const auto lookups = std::vector<std::function<void(DirectoryGameComparer&)>>{
        [](DirectoryGameComparer& games) { EXPECT_TRUE(games.Has("b@1")); },
        [](DirectoryGameComparer& games) { EXPECT_TRUE(games.TryGet("b@1")); },
        [](DirectoryGameComparer& games) { EXPECT_EQ(games.Get("b@1").id, "b@1"); },
    };
    const auto stored = PlayerPrefs::GetString(Key);
    for (const auto& lookup : lookups) {
        PlayerPrefs::SetString(Key, stored);
        DirectoryGameComparer games;
        testsupport::ScopedLogCapture log;
        lookup(games);
        EXPECT_EQ(Ids(games), std::vector<std::string>{"b@1"});
        const auto errors = log->Entries();
        ASSERT_EQ(errors.size(), 2u);
        EXPECT_EQ(errors[0].type, platform::LogType::Error);
        EXPECT_EQ(errors[0].text,
                  "[DirectoryGameComparer] Local folder not found and removed from cache: id=c@1, path=" +
                      (Persistent() / "c@1").string());
        EXPECT_EQ(errors[1].text,
                  "[DirectoryGameComparer] Local folder not found and removed from cache: id=a@1, path=" +
                      (Persistent() / "a@1").string());
        ASSERT_EQ(Stored().size(), 1u);

        // Nothing more to drop: no lines, nothing written.
        PlayerPrefs::SetString(Key, "unchanged marker");
        games.Has("b@1");
        EXPECT_EQ(log->Entries().size(), 2u);
        EXPECT_EQ(PlayerPrefs::GetString(Key), "unchanged marker");
    }
}

TEST_F(DirectoryGameComparerTest, GetAndDeleteOfAnUnknownIdFail) {
    DirectoryGameComparer games;
    for (const auto& call : {std::function<void()>([&] { games.Get("x@1"); }),
                             std::function<void()>([&] { games.Delete("x@1"); })}) {
        try {
            call();
            FAIL();
        } catch (const platform::KeyNotFoundException& e) {
            EXPECT_EQ(e.Message(), "No game folder with id=x@1 found.");
        }
    }
}

TEST_F(DirectoryGameComparerTest, DeleteRemovesTheFolderAndTheEntry) {
    DirectoryGameComparer games;
    games.ExtractZipAndSave("a@1", Download("a"));
    games.ExtractZipAndSave("b@1", Download("b"));
    games.Delete("a@1");
    EXPECT_FALSE(fs::exists(Persistent() / "a@1"));
    EXPECT_EQ(Ids(games), std::vector<std::string>{"b@1"});
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_EQ(Stored()[0].id, "b@1");
}

// The folder is deleted by the stored relative path; when that fails the error
// is logged and the entry stays. A stored path outside the folder is refused.
TEST_F(DirectoryGameComparerTest, FailedDeletionIsLoggedAndKeepsTheEntry) {
    Write(Persistent() / "a@1/index.html", "a");
    Write(Root() / "victim/keep.txt", "keep");
    const auto a = (Persistent() / "a@1").string();
    hub::LocalSaver::SaveList(Key, std::vector<LocalGameFolder>{
                                       {"a@1", a, "gone@1", "a@1", 1},
                                       {"b@1", a, "../victim", "a@1", 1}});
    DirectoryGameComparer games;
    testsupport::ScopedLogCapture log;
    EXPECT_NO_THROW(games.Delete("a@1"));
    EXPECT_NO_THROW(games.Delete("b@1"));
    EXPECT_EQ(Ids(games), (std::vector<std::string>{"a@1", "b@1"}));
    ASSERT_EQ(log->Entries().size(), 2u);
    EXPECT_EQ(log->Entries()[0].type, platform::LogType::Error);
    EXPECT_EQ(log->Entries()[0].text,
              "Failed to delete game with id=a@1: DirectoryNotFoundException: gone@1");
    EXPECT_TRUE(log->Entries()[1].text.starts_with(
        "Failed to delete game with id=b@1: ArgumentException: "));
    EXPECT_EQ(Tree(Root() / "victim"), std::vector<std::string>{"keep.txt"});
    EXPECT_TRUE(fs::exists(a));
}

TEST_F(DirectoryGameComparerTest, CreateFolderRecordsAnEmptyFolder) {
    DirectoryGameComparer games;
    const auto made = games.CreateFolder("test@0", "");
    EXPECT_EQ(made, (LocalGameFolder{"test@0", (Persistent() / "test@0").string(), "test@0", "test@0", 0}));
    const auto nested = games.CreateFolder("deep@0", "debug");
    EXPECT_EQ(nested.relativePath, "debug/deep@0");
    EXPECT_EQ(nested.folderName, "deep@0");
    EXPECT_TRUE(fs::is_directory(Persistent() / "debug/deep@0"));
    try {
        games.CreateFolder("test@0", "");
        FAIL();
    } catch (const platform::ArgumentException& e) {
        EXPECT_EQ(e.Message(), "Folder already exists: test@0");
    }
    EXPECT_EQ(Ids(games), (std::vector<std::string>{"test@0", "deep@0"}));
}

TEST_F(DirectoryGameComparerTest, BrokenStoredListStartsEmpty) {
    PlayerPrefs::SetString(Key, R"([{"id":"a@1","size":)");
    testsupport::ScopedLogCapture log;
    std::optional<DirectoryGameComparer> games;
    EXPECT_NO_THROW(games.emplace());
    EXPECT_EQ(games->begin(), games->end());
    EXPECT_TRUE(log->Contains("Detected broken JSON list. Json is Clear! Key=CacheGamesSaveKey;"));
}

TEST_F(DirectoryGameComparerTest, EachInstanceKeepsItsOwnListAndTheLastSaveWins) {
    DirectoryGameComparer first;
    DirectoryGameComparer second;
    first.ExtractZipAndSave("a@1", Download("a"));
    second.CreateFolder("test@0", "");
    EXPECT_FALSE(second.Has("a@1"));
    EXPECT_EQ(Ids(DirectoryGameComparer()), std::vector<std::string>{"test@0"});
}

// What a process killed at each step of a save or a removal leaves on disk, and
// what the next start makes of it: the old game or the new one, never a part.
TEST_F(DirectoryGameComparerTest, TheStartUpSweepLeavesOnlyWholeRecordedGames) {
    {
        DirectoryGameComparer games;
        for (const char* id : {"kept@1", "unpacked@1", "lost@1", "emptied@1"})
            games.ExtractZipAndSave(id, Download(id));
    }
    // Killed while unpacking, while assembling, while removing, and after the page
    // went missing from a folder being deleted in place by an older build.
    Write(Persistent() / ".unpacking-.incoming-unpacked@1/index.html", "half");
    Write(Persistent() / ".incoming-kept@1/index.html", "new but not swapped in");
    Write(Persistent() / ".removing-gone@1-0123456789abcdef/Build/game.data", "half deleted");
    fs::remove_all(Persistent() / "lost@1");
    fs::remove(Persistent() / "emptied@1/index.html");
    Write(Persistent() / "unrelated/keep.txt", "not the cache's");

    DirectoryGameComparer games;
    testsupport::ScopedLogCapture log;
    games.SweepAtStart();
    EXPECT_EQ(Ids(games), (std::vector<std::string>{"kept@1", "unpacked@1"}));
    EXPECT_EQ(Stored().size(), 2u);
    EXPECT_EQ(Tree(Persistent()),
              (std::vector<std::string>{"kept@1", "kept@1/Build", "kept@1/Build/game.data",
                                        "kept@1/index.html", "unpacked@1", "unpacked@1/Build",
                                        "unpacked@1/Build/game.data", "unpacked@1/index.html",
                                        "unrelated", "unrelated/keep.txt"}));
    EXPECT_TRUE(log->Contains("Incomplete local folder removed from cache: id=emptied@1"));
    EXPECT_TRUE(log->Contains("Incomplete local folder removed from cache: id=lost@1"));

    log->Clear();
    games.SweepAtStart();
    EXPECT_TRUE(log->Lines().empty()) << "nothing is left for a second sweep";
}

TEST_F(DirectoryGameComparerTest, ReSavingAndDeletingLeaveNoWorkFoldersBehind) {
    DirectoryGameComparer games;
    games.ExtractZipAndSave("g@1", Download("first", 100));
    games.ExtractZipAndSave("g@1", Download("second", 300));
    EXPECT_EQ(Read(Persistent() / "g@1/index.html"), std::string(150, 'h'));
    EXPECT_EQ(Tree(Persistent()),
              (std::vector<std::string>{"g@1", "g@1/Build", "g@1/Build/game.data", "g@1/index.html"}));
    games.Delete("g@1");
    EXPECT_TRUE(Tree(Persistent()).empty());
}

TEST_F(DirectoryGameComparerTest, OldCopiesAreSetAsideAtOnceAndDeletedOnTheCacheWorker) {
    DirectoryGameComparer games;
    games.ExtractZipAndSave("g@1", Download("first", 100));
    // Holds the worker until released, or until the test ends whatever happens.
    struct Gate {
        std::promise<void> release;
        bool open = false;
        void Open() {
            if (!std::exchange(open, true)) release.set_value();
        }
        ~Gate() { Open(); }
    } gate;
    hub::CacheWorker().Run([held = gate.release.get_future().share()] { held.wait(); });

    games.ExtractZipAndSave("g@1", Download("second", 300));
    games.Delete("g@1");
    EXPECT_FALSE(fs::exists(Persistent() / "g@1"));
    EXPECT_TRUE(Ids(games).empty());
    std::vector<std::string> aside;
    for (const auto& entry : fs::directory_iterator(Persistent()))
        aside.push_back(entry.path().filename().string());
    EXPECT_EQ(aside.size(), 2u) << "both copies wait, set aside, for the worker";
    for (const auto& name : aside) EXPECT_TRUE(name.starts_with(".removing-")) << name;

    gate.Open();
    EXPECT_TRUE(Tree(Persistent()).empty());
}

TEST_F(DirectoryGameComparerTest, ACancelledUnpackLeavesTheZipTheCachedCopyAndNothingElse) {
    DirectoryGameComparer games;
    const auto old = games.ExtractZipAndSave("g@1", Download("old"));
    const auto zip = Download("new", 4000);
    platform::CancellationTokenSource source;
    source.Cancel();
    EXPECT_THROW(games.PrepareZip("g@1", zip, source.Token()), platform::OperationCanceledException);
    EXPECT_TRUE(fs::exists(zip));
    EXPECT_EQ(Tree(Persistent()),
              (std::vector<std::string>{"g@1", "g@1/Build", "g@1/Build/game.data", "g@1/index.html"}));
    EXPECT_EQ(games.Get("g@1"), old);
}

TEST_F(DirectoryGameComparerTest, APreparedGameIsNeitherInPlaceNorRecordedUntilInstalled) {
    DirectoryGameComparer games;
    const auto prepared = games.PrepareZip("g@1", Download("g", 100), {});
    EXPECT_EQ(prepared.size, 100);
    EXPECT_FALSE(fs::exists(Persistent() / "g@1"));
    EXPECT_FALSE(PlayerPrefs::HasKey(Key));

    const auto folder = games.Install(prepared);
    EXPECT_EQ(folder.size, 100);
    EXPECT_EQ(Stored(), std::vector<LocalGameFolder>{folder});
    EXPECT_FALSE(fs::exists(prepared.absolutePath));

    const auto unwanted = games.PrepareZip("h@1", Download("h"), {});
    games.Discard(unwanted);
    EXPECT_EQ(Tree(Persistent()),
              (std::vector<std::string>{"g@1", "g@1/Build", "g@1/Build/game.data", "g@1/index.html"}));
}

}  // namespace
