/*
 * Checks which request targets can be opened beneath a folder, running the same cases once for
 * each way of containing them. Each case first turns the target into a path with Requested and
 * then passes that path to Open, which gives a file or nothing. The fixture builds the tree with
 * links, neighbouring files and a pipe that the cases refer to.
 */
#include "hub/hosting/WebRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using hub::WebRoot;

void WriteFile(const fs::path& path, std::string_view content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// Reads through the open descriptor rather than by name, so it proves which file was really
// opened. The check on the count also confirms the reported size.
std::string ContentOf(const hub::WebRootFile& file) {
    std::string content(file.size, '\0');
    EXPECT_EQ(pread(file.descriptor.Get(), content.data(), content.size(), 0),
              static_cast<ssize_t>(content.size()));
    return content;
}

// Both ways of keeping requests inside the root give the same answers.
class WebRootTest : public ::testing::TestWithParam<WebRoot::Containment> {
protected:
    void SetUp() override {
        WriteFile(root / "index.html", "index");
        WriteFile(root / "Build" / "game.js", "script");
        WriteFile(temp.Path() / "outside.txt", "outside");
        WriteFile(temp.Path() / "root2" / "secret.txt", "sibling");
        fs::create_symlink(temp.Path() / "outside.txt", root / "link-out");
        fs::create_directory_symlink(temp.Path() / "root2", root / "dir-out");
        // This link is relative and the next one absolute; both lead to files inside the root and
        // must open.
        fs::create_symlink("index.html", root / "link-in");
        fs::create_symlink(root / "Build" / "game.js", root / "absolute-in");
        fs::create_symlink("../outside.txt", root / "Build" / "relative-out");
        // A pipe is not a regular file, and opening one for reading can block while nobody writes
        // to it.
        mkfifo((root / "pipe").c_str(), 0600);
    }

    testsupport::TempDir temp;
    const fs::path root = temp.Path() / "root";
};

TEST_P(WebRootTest, OpensRegularFilesInsideTheRootOnly) {
    const WebRoot webRoot(root, GetParam());
    struct Case {
        std::string target;
        std::optional<std::string> content;
    };
    const std::string outside = (temp.Path() / "outside.txt").string();
    // "/Missing/../Build/game.js" opens although there is no Missing folder, because the ".." is
    // resolved in the text. The last target needs its length of 13: 11 characters, a zero byte and
    // "x". Cut at the zero byte, it would name index.html.
    const std::vector<Case> cases = {
        {"/index.html", "index"},
        {"//index.html", "index"},
        {"/Build/../index.html", "index"},
        {"/Missing/../Build/game.js", "script"},
        {"/link-in", "index"},
        {"/absolute-in", "script"},
        {"/../outside.txt", std::nullopt},
        {"/Build/../../outside.txt", std::nullopt},
        {"/../root2/secret.txt", std::nullopt},
        {"/" + outside, std::nullopt},
        {outside.substr(1), std::nullopt},
        {"/link-out", std::nullopt},
        {"/dir-out/secret.txt", std::nullopt},
        {"/Build/relative-out", std::nullopt},
        {"/Build", std::nullopt},
        {"/", std::nullopt},
        {"/pipe", std::nullopt},
        {"/missing.js", std::nullopt},
        {std::string("/index.html\0x", 13), std::nullopt},
    };
    for (const auto& c : cases) {
        const auto requested = webRoot.Requested(c.target);
        const auto file = webRoot.Open(requested);
        ASSERT_EQ(file.has_value(), c.content.has_value()) << c.target;
        if (file) {
            EXPECT_EQ(ContentOf(*file), *c.content) << c.target;
        }
    }
    // Requested still returns the normalised path for a target outside the root; refusing it is
    // left to Open.
    EXPECT_EQ(webRoot.Requested("/Build/../../outside.txt"), (root / "../outside.txt").lexically_normal());
}

TEST_P(WebRootTest, ARootThatIsMissingAtStartOpensNothing) {
    // Building the object on a missing folder must succeed; it is the opening that yields nothing.
    const WebRoot webRoot(temp.Path() / "none", GetParam());
    EXPECT_FALSE(webRoot.Open(webRoot.Requested("/index.html")));
}

INSTANTIATE_TEST_SUITE_P(Containment, WebRootTest,
                         ::testing::Values(WebRoot::Containment::Kernel, WebRoot::Containment::Paths),
                         [](const auto& info) {
                             // Gives the two runs readable names in place of numbers.
                             return info.param == WebRoot::Containment::Kernel ? std::string("Kernel")
                                                                               : std::string("Paths");
                         });

}  // namespace
