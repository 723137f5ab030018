#include "hub/localgames/RelativeDirectoryStructureService.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hub/localgames/CachedGameExceptions.h"
#include "hub/localgames/ZipArchiveExtractor.h"
#include "platform/core/Exception.h"
#include "tests/hub/localgames/LocalGamesTest.h"
#include "tests/hub/localgames/TestZip.h"

namespace {

namespace fs = std::filesystem;
using hub::RelativeDirectoryStructureService;
using localgamestest::WriteZip;
using localgamestest::ZipEntry;

class RelativeDirectoryStructureServiceTest : public localgamestest::LocalGamesTest {
protected:
    std::string Zip(const std::string& name, const std::vector<ZipEntry>& entries) const {
        const auto zip = Downloads() / name;
        WriteZip(zip, entries);
        return zip.string();
    }

    RelativeDirectoryStructureService service_;
};

TEST_F(RelativeDirectoryStructureServiceTest, PathsAreConfinedToThePersistentFolder) {
    EXPECT_EQ(service_.GetAbsolutePath(""), Persistent().string());
    EXPECT_EQ(service_.GetAbsolutePath("a@1"), (Persistent() / "a@1").string());
    EXPECT_EQ(service_.GetAbsolutePath("tests/a@1"), (Persistent() / "tests/a@1").string());
    for (const char* path : {"/etc", "..", "../a@1", "a/../../b", "a/.."}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(service_.GetAbsolutePath(path), platform::ArgumentException);
        EXPECT_THROW(service_.Delete(path), platform::ArgumentException);
        EXPECT_THROW(service_.Create(path), platform::ArgumentException);
    }
    EXPECT_TRUE(fs::exists("/etc"));
}

TEST_F(RelativeDirectoryStructureServiceTest, CreatesMeasuresAndDeletesFolders) {
    EXPECT_FALSE(service_.Has("g@1"));
    service_.Create("g@1/inner");
    EXPECT_TRUE(service_.Has("g@1"));
    EXPECT_EQ(service_.GetDirectorySize("g@1"), 0);

    Write(Persistent() / "g@1/a.bin", std::string(100, 'a'));
    Write(Persistent() / "g@1/inner/b.bin", std::string(23, 'b'));
    Write(Persistent() / "g@1/inner/deeper/c.bin", "");
    EXPECT_EQ(service_.GetDirectorySize("g@1"), 123);
    EXPECT_EQ(service_.GetDirectorySize("g@1/inner"), 23);

    try {
        service_.Create("g@1");
        FAIL();
    } catch (const platform::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "relativePath");
        EXPECT_EQ(e.Message(), "Directory already exists g@1");
    }

    service_.Delete("g@1");
    EXPECT_FALSE(fs::exists(Persistent() / "g@1"));
    for (const auto& missing : {std::string("g@1"), std::string("none/deeper")}) {
        try {
            service_.Delete(missing);
            FAIL();
        } catch (const platform::DirectoryNotFoundException& e) {
            EXPECT_EQ(e.Message(), missing);
        }
        EXPECT_THROW(service_.GetDirectorySize(missing), platform::DirectoryNotFoundException);
    }
}

TEST_F(RelativeDirectoryStructureServiceTest, UnpacksWithInnerFoldersAndDeletesTheZip) {
    const auto zip = Zip("game.zip", {ZipEntry::Directory("Build/"),
                                      ZipEntry::File("index.html", "<html></html>"),
                                      ZipEntry::File("Build/game.data", std::string(5000, 'd')),
                                      ZipEntry::File("./TemplateData//style.css", "body{}"),
                                      ZipEntry::File("Windows\\style\\old.css", "p{}"),
                                      ZipEntry::Directory("Empty/"),
                                      ZipEntry::File("dup.txt", "first")});
    service_.ExtractAndDeleteZip(zip, "g@1");

    const auto folder = Persistent() / "g@1";
    EXPECT_EQ(Tree(folder),
              (std::vector<std::string>{"Build", "Build/game.data", "Empty", "TemplateData",
                                        "TemplateData/style.css", "Windows", "Windows/style",
                                        "Windows/style/old.css", "dup.txt", "index.html"}));
    EXPECT_EQ(Read(folder / "Build/game.data"), std::string(5000, 'd'));
    EXPECT_EQ(Read(folder / "index.html"), "<html></html>");
    EXPECT_FALSE(fs::exists(zip));
    EXPECT_EQ(Tree(Persistent()).front(), "g@1");  // no staging folder left
    EXPECT_EQ(service_.GetDirectorySize("g@1"), 13 + 5000 + 6 + 3 + 5);
}

TEST_F(RelativeDirectoryStructureServiceTest, RefusesBeforeUnpackingAndKeepsTheZip) {
    const auto zip = Zip("game.zip", {ZipEntry::File("index.html", "x")});
    try {
        service_.ExtractAndDeleteZip(zip, "");
        FAIL();
    } catch (const hub::ExtractInsideFolderPath& e) {
        EXPECT_EQ(e.Message(), "source=" + zip + ";path=");
    }
    try {
        service_.ExtractAndDeleteZip("", "g@1");
        FAIL();
    } catch (const hub::ZipSourcePathException& e) {
        EXPECT_EQ(e.Message(), "source=;path=g@1");
    }
    service_.Create("g@1");
    try {
        service_.ExtractAndDeleteZip(zip, "g@1");
        FAIL();
    } catch (const platform::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "to");
        EXPECT_EQ(e.Message(), "Directory already exists " + (Persistent() / "g@1").string());
    }
    EXPECT_THROW(service_.ExtractAndDeleteZip((Downloads() / "missing.zip").string(), "h@1"),
                 platform::FileNotFoundException);
    Write(Downloads() / "not-a.zip", "plain text");
    EXPECT_THROW(service_.ExtractAndDeleteZip((Downloads() / "not-a.zip").string(), "h@1"),
                 platform::IOException);
    EXPECT_TRUE(fs::exists(zip));
    EXPECT_TRUE(fs::exists(Downloads() / "not-a.zip"));
    EXPECT_FALSE(fs::exists(Persistent() / "h@1"));
}

struct MaliciousCase {
    const char* label;
    std::vector<ZipEntry> entries;
};

// Every archive holds a harmless file first, so a partly unpacked target would show.
std::vector<MaliciousCase> MaliciousCases(const fs::path& root) {
    const auto outside = (root / "outside.txt").string();
    const auto good = ZipEntry::File("index.html", "<html></html>");
    return {
        {"parent", {good, ZipEntry::File("../outside.txt", "x")}},
        {"nested parent", {good, ZipEntry::File("Build/../../../outside.txt", "x")}},
        {"backslash parent", {good, ZipEntry::File("Build\\..\\..\\..\\outside.txt", "x")}},
        {"absolute", {good, ZipEntry::File(outside, "x")}},
        {"drive prefix", {good, ZipEntry::File("C:/outside.txt", "x")}},
        {"drive prefix backslash", {good, ZipEntry::File("c:\\outside.txt", "x")}},
        {"symbolic link", {good, ZipEntry::Link("link", root.string())}},
        {"write through link", {good, ZipEntry::Link("link", root.string()),
                                ZipEntry::File("link/outside.txt", "x")}},
        {"parent directory entry", {good, ZipEntry::Directory("../outside.txt/")}},
    };
}

TEST_F(RelativeDirectoryStructureServiceTest, MaliciousArchivesAreRefusedWithNothingWritten) {
    for (const auto& [label, entries] : MaliciousCases(Root())) {
        SCOPED_TRACE(label);
        const auto zip = Zip("evil.zip", entries);
        EXPECT_THROW(service_.ExtractAndDeleteZip(zip, "g@1"), platform::IOException);
        EXPECT_FALSE(fs::exists(Root() / "outside.txt"));
        EXPECT_FALSE(fs::exists(Persistent() / "outside.txt"));
        EXPECT_FALSE(fs::exists(Persistent() / "g@1"));
        EXPECT_TRUE(Tree(Persistent()).empty());
        EXPECT_TRUE(fs::exists(zip));
    }
}

TEST_F(RelativeDirectoryStructureServiceTest, ArchivesDeclaringMoreThanTheLimitAreRefused) {
    RelativeDirectoryStructureService limited(1000);
    const auto fits = Zip("fits.zip", {ZipEntry::Zeros("a.bin", 600), ZipEntry::Zeros("b.bin", 400)});
    limited.ExtractAndDeleteZip(fits, "fits@1");
    EXPECT_EQ(limited.GetDirectorySize("fits@1"), 1000);

    for (const auto& entries :
         {std::vector<ZipEntry>{ZipEntry::Zeros("a.bin", 600), ZipEntry::Zeros("b.bin", 401)},
          std::vector<ZipEntry>{ZipEntry::Zeros("huge.bin", 5000)}}) {
        const auto zip = Zip("over.zip", entries);
        try {
            limited.ExtractAndDeleteZip(zip, "over@1");
            FAIL();
        } catch (const platform::IOException& e) {
            EXPECT_NE(e.Message().find("more than the limit of 1000 bytes"), std::string::npos)
                << e.Message();
        }
        EXPECT_FALSE(fs::exists(Persistent() / "over@1"));
        EXPECT_TRUE(fs::exists(zip));
    }
    EXPECT_EQ(RelativeDirectoryStructureService().MaxUnpackedBytes(), std::int64_t{1} << 30);
}

// A failure half-way (here a damaged entry after a good one) leaves no folder
// under the target's name and no staging folder.
TEST_F(RelativeDirectoryStructureServiceTest, FailureMidUnpackLeavesNoHalfFolder) {
    std::string noise;
    for (int i = 0; i < 20000; ++i) noise += std::to_string(i * 7919 % 10007);
    const auto zip = Zip("damaged.zip", {ZipEntry::File("first.txt", "intact"),
                                         ZipEntry::File("second.bin", noise)});
    auto bytes = Read(zip);
    const auto name = bytes.find("second.bin");
    ASSERT_NE(name, std::string::npos);
    for (std::size_t i = name + 200; i < name + 260; ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
    Write(zip, bytes);

    EXPECT_THROW(service_.ExtractAndDeleteZip(zip, "g@1"), platform::IOException);
    EXPECT_TRUE(Tree(Persistent()).empty());
    EXPECT_TRUE(fs::exists(zip));
}

TEST_F(RelativeDirectoryStructureServiceTest, StaleStagingFolderIsReplaced) {
    const auto staging = hub::ZipArchiveExtractor::StagingFolderFor(Persistent() / "g@1");
    EXPECT_EQ(staging, Persistent() / ".unpacking-g@1");
    Write(staging / "left-over.txt", "from a crash");
    service_.ExtractAndDeleteZip(Zip("game.zip", {ZipEntry::File("index.html", "x")}), "g@1");
    EXPECT_EQ(Tree(Persistent()), (std::vector<std::string>{"g@1", "g@1/index.html"}));
}

TEST(ZipArchiveExtractorTest, EntryPathsStayInsideTheTarget) {
    using hub::ZipArchiveExtractor;
    EXPECT_EQ(ZipArchiveExtractor::ContainedEntryPath("a/b.txt"), fs::path("a/b.txt"));
    EXPECT_EQ(ZipArchiveExtractor::ContainedEntryPath("./a//b\\c.txt"), fs::path("a/b/c.txt"));
    EXPECT_EQ(ZipArchiveExtractor::ContainedEntryPath("a/"), fs::path("a"));
    EXPECT_EQ(ZipArchiveExtractor::ContainedEntryPath("./"), fs::path());
    EXPECT_EQ(ZipArchiveExtractor::ContainedEntryPath("a..b/..c"), fs::path("a..b/..c"));
    EXPECT_EQ(ZipArchiveExtractor::ContainedEntryPath("1:/x"), fs::path("1:/x"));
    for (const char* name : {"", "/a", "\\a", "..", "../a", "a/../../b", "a\\..\\b", "C:a", "z:/a"})
        EXPECT_EQ(ZipArchiveExtractor::ContainedEntryPath(name), std::nullopt) << name;
}

}  // namespace
