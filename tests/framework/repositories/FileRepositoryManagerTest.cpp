#include "framework/repositories/FileRepositoryManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <system_error>
#include <tuple>
#include <vector>

#include "framework/log/Log.h"
#include "framework/repositories/RepositoryFolder.h"
#include "framework/repositories/RepositoryInstaller.h"
#include "framework/storage/BinarySave.h"
#include "framework/storage/JsonSerializerSave.h"
#include "framework/storage/SaveSystemInstaller.h"
#include "platform/core/Exception.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineLog.h"
#include "tests/support/ScopedLogCapture.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;
using framework::FileRepositoryManager;
using framework::Log;

namespace {
namespace Shop {

struct Item final : framework::IHasBasicId {
    int id = 0;
    std::string name;
    int price = 0;

    Item() = default;
    Item(std::string itemName, int itemPrice) : name(std::move(itemName)), price(itemPrice) {}

    int Id() const override { return id; }
    void SetId(int value) override { id = value; }

    static constexpr auto Fields() {
        return std::tuple{platform::Property("Id", &Item::id), platform::Field("name", &Item::name),
                          platform::Field("price", &Item::price)};
    }
    bool operator==(const Item& other) const {
        return std::tie(id, name, price) == std::tie(other.id, other.name, other.price);
    }
};

}  // namespace Shop

using Repository = FileRepositoryManager<Shop::Item>;

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<int> Ids(const std::vector<Shop::Item>& items) {
    std::vector<int> ids;
    for (const auto& item : items) ids.push_back(item.id);
    return ids;
}

void Touch(const fs::path& path) { std::ofstream(path) << "x"; }

class FileRepositoryManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::ResetStatic();
        platform::Application::SetPersistentDataPath(dir_.Path() / "persistent");
    }
    void TearDown() override {
        framework::RepositoryFolder::SetFileRemover({});
        platform::Application::Reset();
    }

    Repository Make() {
        return Repository(path_, std::make_shared<framework::JsonSerializerSave>());
    }

    testsupport::TempDir dir_;
    fs::path folder_ = dir_.Path() / "persistent" / "items";
    std::string path_ = folder_.string() + "/";
    testsupport::ScopedLogCapture log_;
};

}  // namespace

TEST_F(FileRepositoryManagerTest, CreatesItsFolderAndHandsOutAscendingIds) {
    auto repository = Make();
    EXPECT_TRUE(fs::is_directory(folder_));
    EXPECT_TRUE(log_->Contains("New repository path created. Path: " + path_));

    std::vector<Shop::Item> items{{"sword", 10}, {"shield", 7}, {"bow", 5}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(repository.Create(items[i]), i);
        EXPECT_EQ(items[i].id, i);
    }
    EXPECT_EQ(Names(folder_),
              (std::vector<std::string>{"Shop.Item0.json", "Shop.Item1.json", "Shop.Item2.json"}));
    EXPECT_EQ(repository.ReadAll(), items);
    EXPECT_EQ(repository.Read(1), items[1]);
    EXPECT_EQ(repository.Read(3), std::nullopt);
    EXPECT_EQ(repository.GetEntityUniqueName(items[2]), "Shop.Item2");
}

TEST_F(FileRepositoryManagerTest, DeletedIdsLeaveGapsAndOnlyTheHighestIsReused) {
    auto repository = Make();
    std::vector<Shop::Item> items{{"a", 1}, {"b", 2}, {"c", 3}};
    for (auto& item : items) repository.Create(item);

    repository.Delete(items[1]);
    Shop::Item d("d", 4);
    EXPECT_EQ(repository.Create(d), 3);
    EXPECT_EQ(Ids(repository.ReadAll()), (std::vector<int>{0, 2, 3}));

    repository.Delete(d);
    Shop::Item e("e", 5);
    EXPECT_EQ(repository.Create(e), 3);
}

TEST_F(FileRepositoryManagerTest, TheHighestIdIsFoundByNameLengthThenName) {
    auto repository = Make();
    Shop::Item nine("nine", 9);
    nine.id = 9;
    Shop::Item ten("ten", 10);
    ten.id = 10;
    repository.CreateById(ten);
    repository.CreateById(nine);
    EXPECT_EQ(repository.GetFreFileId(), 11);
    EXPECT_EQ(Ids(repository.ReadAll()), (std::vector<int>{9, 10}));
}

TEST_F(FileRepositoryManagerTest, ALargeIdIsReadWithoutCountingUpToIt) {
    auto repository = Make();
    Shop::Item far("far", 1);
    far.id = 2'000'000'000;
    repository.CreateById(far);
    EXPECT_EQ(repository.ReadAll(), std::vector<Shop::Item>{far});
    EXPECT_EQ(repository.GetFreFileId(), 2'000'000'001);

    Shop::Item last("last", 1);
    last.id = std::numeric_limits<int>::max();
    repository.CreateById(last);
    Shop::Item next("next", 1);
    EXPECT_THROW(repository.Create(next), platform::InvalidOperationException);
    EXPECT_TRUE(log_->Contains("Cannot find free file ID"));
    EXPECT_EQ(repository.ReadAll().size(), 2u);
}

TEST_F(FileRepositoryManagerTest, CreatingAStoredIdIsLoggedAndSkipped) {
    auto repository = Make();
    Shop::Item first("first", 1);
    repository.Create(first);
    const auto before = Names(folder_);

    Shop::Item other("other", 2);
    other.id = 5;
    repository.CreateFileById(0, other);
    EXPECT_TRUE(log_->Contains("File Shop.Item0 with id=0 already exist. File creation skipped!"));
    EXPECT_EQ(other.id, 5);
    EXPECT_EQ(repository.Read(0), first);

    Shop::Item clash("clash", 3);  // Id 0, like the stored one
    repository.CreateById(clash);
    EXPECT_EQ(repository.Read(0), first);
    EXPECT_EQ(Names(folder_), before);
}

TEST_F(FileRepositoryManagerTest, UpdateAndDeleteOfAMissingEntityAreWarnedAndSkipped) {
    auto repository = Make();
    Shop::Item ghost("ghost", 1);
    ghost.id = 7;
    repository.Update(ghost);
    repository.Delete(ghost);
    EXPECT_TRUE(log_->Contains("Cannot find file with id=7. Update skipped"));
    EXPECT_TRUE(log_->Contains("Cannot find file with id=7. Delete skipped"));
    EXPECT_TRUE(Names(folder_).empty());
}

TEST_F(FileRepositoryManagerTest, UpdateReplacesTheStoredEntity) {
    auto repository = Make();
    Shop::Item item("sword", 10);
    repository.Create(item);
    item.price = 12;
    repository.Update(item);
    EXPECT_EQ(repository.Read(0), item);
    EXPECT_EQ(Names(folder_), std::vector<std::string>{"Shop.Item0.json"});
}

TEST_F(FileRepositoryManagerTest, BuildingOverAFolderDeletesItsForeignFilesOnly) {
    fs::create_directories(folder_ / "sub");
    Touch(folder_ / "notes.txt");
    Touch(folder_ / "Shop.Item.bak");  // holds the type name: kept
    Touch(folder_ / "sub" / "inner.txt");
    Touch(dir_.Path() / "outside.txt");
    fs::create_symlink(dir_.Path() / "outside.txt", folder_ / "link");
    fs::create_directory_symlink(dir_.Path(), folder_ / "dirlink");

    auto repository = Make();
    EXPECT_TRUE(log_->Contains("Delete file notes.txt. Folder must be empty. Path: " + path_));
    EXPECT_EQ(Names(folder_), (std::vector<std::string>{"Shop.Item.bak", "sub"}));
    EXPECT_TRUE(fs::exists(folder_ / "sub" / "inner.txt"));
    EXPECT_TRUE(fs::exists(dir_.Path() / "outside.txt"));  // the link went, not its target
    EXPECT_TRUE(fs::exists(dir_.Path() / "persistent"));
}

TEST_F(FileRepositoryManagerTest, FilesOutsideTheNamingRuleGiveNoId) {
    fs::create_directories(folder_);
    for (const char* name : {"Shop.Item5json", "Shop.Item5.", "Shop.Item.json", "Shop.Itemx.json",
                             "Shop.Item-1.json", "xShop.Item1.json", "Shop.Item2.json5"})
        Touch(folder_ / name);
    auto repository = Make();
    EXPECT_EQ(repository.GetFreFileId(), 0);
    EXPECT_TRUE(log_->Contains("Cannot find free file ID"));
    EXPECT_TRUE(repository.ReadAll().empty());
    Shop::Item item("first", 1);
    EXPECT_EQ(repository.Create(item), 0);
    EXPECT_EQ(repository.Read(0), item);
    EXPECT_EQ(repository.FileRegexPattern(), R"(^Shop\.Item[0-9]+\.[A-Za-z]+$)");
}

TEST_F(FileRepositoryManagerTest, APathWithoutSeparatorIsWarnedAndKeptInsideTheFolder) {
    Repository repository(folder_.string(), std::make_shared<framework::JsonSerializerSave>());
    EXPECT_TRUE(log_->Contains("Possibly specified path. Path: " + folder_.string()));
    Shop::Item a("a", 1);
    Shop::Item b("b", 2);
    EXPECT_EQ(repository.Create(a), 0);
    EXPECT_EQ(repository.Create(b), 1);
    EXPECT_EQ(Names(folder_), (std::vector<std::string>{"Shop.Item0.json", "Shop.Item1.json"}));
    EXPECT_EQ(Names(folder_.parent_path()), std::vector<std::string>{"items"});
}

TEST_F(FileRepositoryManagerTest, RefusesFoldersThatAreNotItsOwn) {
    try {
        Repository("", std::make_shared<framework::BinarySave>());
        FAIL() << "built over an empty path";
    } catch (const platform::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "path");
        EXPECT_EQ(error.Message(), "Path cannot be null or empty");
    }
    const auto root = platform::Application::PersistentDataPath();
    Touch(root / "playerprefs.json");
    for (const auto& shared : {root.string(), root.string() + "/", root.string() + "/items/..",
                               dir_.Path().string(), std::string("/")}) {
        SCOPED_TRACE(shared);
        EXPECT_THROW(Repository(shared, std::make_shared<framework::BinarySave>()),
                     platform::ArgumentException);
    }
    EXPECT_TRUE(fs::exists(root / "playerprefs.json"));
    EXPECT_THROW(Repository(path_, nullptr), platform::ArgumentNullException);
}

TEST_F(FileRepositoryManagerTest, AFileThatCannotBeDeletedFailsTheConstruction) {
    fs::create_directories(folder_);
    Touch(folder_ / "locked.txt");
    framework::RepositoryFolder::SetFileRemover([](const fs::path& file, std::error_code& error) {
        if (file.filename() == "locked.txt")
            error = std::make_error_code(std::errc::permission_denied);
        else
            fs::remove(file, error);
    });
    try {
        Make();
        ADD_FAILURE() << "built";
    } catch (const platform::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "Directory cannot contains file: locked.txt in " + path_);
    }
    EXPECT_TRUE(log_->Contains("Cannot delete file in directory: " + path_ + ". Exception: " +
                               std::make_error_code(std::errc::permission_denied).message()));
    EXPECT_TRUE(fs::exists(folder_ / "locked.txt"));
}

TEST_F(FileRepositoryManagerTest, FileNamesNeverLeaveTheFolder) {
    auto repository = Make();
    Touch(folder_.parent_path() / "escape.json");
    EXPECT_FALSE(repository.IsFileExists(std::string_view("../escape")));
    EXPECT_FALSE(repository.IsFileExists(std::string_view("..")));
    Shop::Item item("a", 1);
    repository.Create(item);
    EXPECT_TRUE(repository.IsFileExists(std::string_view("Shop.Item0")));
    EXPECT_TRUE(repository.IsFileExists(item));
}

TEST_F(FileRepositoryManagerTest, TheInstallerBuildsAFileRepositoryOverAnySaver) {
    auto repository = framework::RepositoryInstaller::File<Shop::Item>(
        path_, framework::SaveSystemInstaller::FileSaver());
    Shop::Item item("binary", 3);
    EXPECT_EQ(repository->Create(item), 0);
    EXPECT_EQ(Names(folder_), std::vector<std::string>{"Shop.Item0.txt"});
    EXPECT_EQ(repository->ReadAll(), std::vector<Shop::Item>{item});
    repository->Delete(item);
    EXPECT_TRUE(Names(folder_).empty());
}
