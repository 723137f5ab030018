#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hub/localgames/CacheWorker.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/support/SourceTree.h"
#include "tests/support/TempDir.h"

namespace localgamestest {

// A fresh persistent data folder and preferences store per test, and the hub's
// own streaming assets.
class LocalGamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Application::SetPersistentDataPath(Persistent());
        platform::Application::SetStreamingAssetsPath(testsupport::SourceDir() / "assets/streaming");
        platform::PlayerPrefs::SetStorageFolder(PrefsFolder());
        std::filesystem::create_directories(Downloads());
    }
    void TearDown() override {
        hub::CacheWorker().WaitUntilIdle();
        platform::Application::Reset();
    }

    std::filesystem::path Persistent() const { return root_.Path() / "persistent"; }
    std::filesystem::path PrefsFolder() const { return root_.Path() / "prefs"; }
    // Where tests put the zips they make, outside the persistent folder.
    std::filesystem::path Downloads() const { return root_.Path() / "downloads"; }
    std::filesystem::path Root() const { return root_.Path(); }

    // The preferences as they are on disk, as a later process would read them.
    static void ReloadPrefs(const std::filesystem::path& folder) {
        platform::PlayerPrefs::SetStorageFolder(folder);
    }
    void ReloadPrefs() const { ReloadPrefs(PrefsFolder()); }

    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void Write(const std::filesystem::path& path, const std::string& content) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
    }

    // Every path under `folder`, relative, sorted, once the cache's background
    // deletions are done.
    static std::vector<std::string> Tree(const std::filesystem::path& folder) {
        hub::CacheWorker().WaitUntilIdle();
        std::vector<std::string> paths;
        if (!std::filesystem::exists(folder)) return paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            paths.push_back(std::filesystem::relative(entry.path(), folder).generic_string());
        std::sort(paths.begin(), paths.end());
        return paths;
    }

private:
    testsupport::TempDir root_;
};

}  // namespace localgamestest
