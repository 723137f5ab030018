#include "platform/core/File.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Exception.h"
#include "tests/support/TempDir.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> B(std::string_view text) { return {text.begin(), text.end()}; }

std::string Content(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Put(const fs::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

class FileTest : public ::testing::Test {
protected:
    testsupport::TempDir dir_;
    fs::path file_ = dir_.Path() / "data.bin";
};

}  // namespace

TEST_F(FileTest, EachModeLeavesTheFileAsAStreamWould) {
    struct Case {
        FileMode mode;
        std::optional<std::string> before;  // none: no file
        std::string after;                  // the content, or the error kind
    };
    const std::vector<Case> cases = {
        {FileMode::CreateNew, std::nullopt, "new"},
        {FileMode::CreateNew, "old content", "IOException"},
        {FileMode::Create, std::nullopt, "new"},
        {FileMode::Create, "old content", "new"},
        {FileMode::Open, std::nullopt, "FileNotFoundException"},
        {FileMode::Open, "old content", "new content"},
        {FileMode::OpenOrCreate, std::nullopt, "new"},
        {FileMode::OpenOrCreate, "old content", "new content"},
        {FileMode::OpenOrCreate, "ol", "new"},
        {FileMode::Truncate, std::nullopt, "FileNotFoundException"},
        {FileMode::Truncate, "old content", "new"},
        {FileMode::Append, std::nullopt, "new"},
        {FileMode::Append, "old content", "old contentnew"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.mode) + " over " + c.before.value_or("(none)"));
        File::Delete(file_);
        if (c.before) Put(file_, *c.before);
        try {
            File::Write(file_, B("new"), c.mode);
            EXPECT_EQ(Content(file_), c.after);
        } catch (const FileNotFoundException&) {
            EXPECT_EQ(c.after, "FileNotFoundException");
            EXPECT_FALSE(fs::exists(file_));
        } catch (const IOException& error) {
            EXPECT_EQ(c.after, "IOException") << error.Message();
            EXPECT_EQ(Content(file_), *c.before);
        }
        EXPECT_EQ(Names(dir_.Path()).size(), fs::exists(file_) ? 1u : 0u) << "temporary file left";
    }
}

TEST_F(FileTest, AWriteReplacesTheFileInsteadOfOverwritingItInPlace) {
    Put(file_, "previous");
    const auto link = dir_.Path() / "link.bin";
    fs::create_hard_link(file_, link);  // still names the old file after a replace
    ::chmod(file_.c_str(), 0640);

    File::Write(file_, B("next"), FileMode::Create);

    EXPECT_EQ(Content(file_), "next");
    EXPECT_EQ(Content(link), "previous");
    EXPECT_EQ(fs::status(file_).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(FileTest, ReportsMissingFilesAndFoldersWithTheRuntimesTexts) {
    try {
        File::ReadAllBytes(file_);
        FAIL() << "read a missing file";
    } catch (const FileNotFoundException& error) {
        EXPECT_EQ(error.Message(), "Could not find file '" + file_.string() + "'.");
    }
    const auto deep = dir_.Path() / "missing" / "data.bin";
    try {
        File::WriteAllBytes(deep, B("x"));
        FAIL() << "wrote into a missing folder";
    } catch (const DirectoryNotFoundException& error) {
        EXPECT_EQ(error.Message(), "Could not find a part of the path '" + deep.string() + "'.");
    }
    EXPECT_THROW(File::ReadAllBytes(deep), DirectoryNotFoundException);
    EXPECT_THROW(File::ReadAllBytes(dir_.Path()), IOException);
    EXPECT_FALSE(fs::exists(dir_.Path() / "missing"));
}

TEST_F(FileTest, ExistsAndDeleteConcernFilesOnly) {
    EXPECT_FALSE(File::Exists(file_));
    EXPECT_NO_THROW(File::Delete(file_));
    EXPECT_NO_THROW(File::Delete(dir_.Path() / "missing" / "data.bin"));
    File::WriteAllBytes(file_, B("abc"));
    EXPECT_TRUE(File::Exists(file_));
    EXPECT_EQ(File::ReadAllBytes(file_), B("abc"));
    File::Delete(file_);
    EXPECT_FALSE(File::Exists(file_));

    fs::create_directory(dir_.Path() / "folder");
    EXPECT_FALSE(File::Exists(dir_.Path() / "folder"));
    EXPECT_THROW(File::Delete(dir_.Path() / "folder"), IOException);
    EXPECT_TRUE(fs::is_directory(dir_.Path() / "folder"));
}

TEST_F(FileTest, WritesAndReadsEmptyAndLargeContent) {
    File::WriteAllBytes(file_, {});
    EXPECT_TRUE(File::ReadAllBytes(file_).empty());
    std::vector<std::uint8_t> large(300 * 1024);
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<std::uint8_t>(i * 7);
    File::WriteAllBytes(file_, large);
    EXPECT_EQ(File::ReadAllBytes(file_), large);
}

TEST_F(FileTest, TheSweepRemovesOnlyTemporaryFilesThatAnEarlierProcessLeft) {
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    const auto make = [&](const fs::path& path, bool leftOver) {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "x";
        if (leftOver) fs::last_write_time(path, old);
    };
    struct Case {
        fs::path path;
        bool leftOver;
        bool swept;
    };
    const std::vector<Case> cases = {
        {dir_.Path() / ".playerprefs.json.tmp-0123456789abcdef", true, true},
        {dir_.Path() / "saves" / "deep" / ".slot.dat.tmp-fedcba9876543210", true, true},
        {dir_.Path() / ".playerprefs.json.tmp-0123456789abcdef0", true, false},
        {dir_.Path() / ".slot.tmp-0123456789ABCDEF", true, false},
        {dir_.Path() / "slot.tmp-0123456789abcdef", true, false},
        {dir_.Path() / "playerprefs.json", true, false},
        {dir_.Path() / ".inflight.json.tmp-0123456789abcdef", false, false},
    };
    for (const auto& c : cases) make(c.path, c.leftOver);

    File::SweepTemporaryFiles(dir_.Path());
    for (const auto& c : cases) EXPECT_EQ(fs::exists(c.path), !c.swept) << c.path;
    EXPECT_NO_THROW(File::SweepTemporaryFiles(dir_.Path() / "missing"));
}

TEST_F(FileTest, APrivateWriteLeavesAnOwnerOnlyFileEvenWhereOthersCouldReadIt) {
    const std::vector<std::uint8_t> bytes{1, 2, 3};
    File::WriteAllBytesPrivately(file_, bytes);
    EXPECT_EQ(fs::status(file_).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(File::ReadAllBytes(file_), bytes);

    fs::permissions(file_, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    File::WriteAllBytesPrivately(file_, bytes);
    EXPECT_EQ(fs::status(file_).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}
