#include "framework/repositories/ResourcesRepositoryManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "framework/repositories/RepositoryInstaller.h"
#include "framework/repositories/StaticResourcesRepositoryManager.h"
#include "framework/storage/BinarySave.h"
#include "framework/storage/JsonSerializerSave.h"
#include "platform/core/Exception.h"
#include "platform/scene/EngineObject.h"
#include "platform/scene/Resources.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;
using framework::IRepository;
using framework::ResourcesRepositoryManager;
using framework::StaticResourcesRepositoryManager;
using platform::Resources;

namespace {
namespace Shop {

// A plain record, kept in text assets.
struct Item final : framework::IHasBasicId {
    int id = 0;
    std::string name;

    Item() = default;
    Item(int itemId, std::string itemName) : id(itemId), name(std::move(itemName)) {}

    int Id() const override { return id; }
    void SetId(int value) override { id = value; }

    static constexpr auto Fields() {
        return std::tuple{platform::Property("Id", &Item::id),
                          platform::Field("name", &Item::name)};
    }
    bool operator==(const Item& other) const {
        return std::tie(id, name) == std::tie(other.id, other.name);
    }
};

// An engine object, registered in the resources.
struct Card final : platform::EngineObject, framework::IHasBasicId {
    int id = 0;
    std::string title;

    Card() = default;
    Card(int cardId, std::string cardTitle) : id(cardId), title(std::move(cardTitle)) {}

    int Id() const override { return id; }
    void SetId(int value) override { id = value; }

    static constexpr auto Fields() {
        return std::tuple{platform::Property("Id", &Card::id),
                          platform::Field("title", &Card::title)};
    }
    bool operator==(const Card& other) const {
        return std::tie(id, title) == std::tie(other.id, other.title);
    }
};

}  // namespace Shop

template <typename T>
std::vector<int> Ids(const std::vector<T>& entities) {
    std::vector<int> ids;
    for (const auto& entity : entities) ids.push_back(entity.Id());
    return ids;
}

// Every write of a read-only repository is refused with its own message.
template <typename T>
void ExpectWritesRefused(IRepository<T>& repository) {
    T entity;
    const std::vector<std::pair<std::function<void()>, std::string>> writes{
        {[&] { repository.Create(entity); }, "Create in resources not supported"},
        {[&] { repository.CreateById(entity); }, "Create in resources not supported"},
        {[&] { repository.Update(entity); }, "Update in resources not supported"},
        {[&] { repository.Delete(entity); }, "Delete in resources not supported"},
    };
    for (const auto& [write, message] : writes) {
        try {
            write();
            ADD_FAILURE() << "written: " << message;
        } catch (const platform::NotSupportedException& error) {
            EXPECT_EQ(error.Message(), message);
        }
    }
}

class ReadOnlyRepositoryTest : public ::testing::Test {
protected:
    ReadOnlyRepositoryTest() { Resources::SetFolder(dir_.Path()); }
    ~ReadOnlyRepositoryTest() override { Resources::Reset(); }

    void WriteAsset(const fs::path& relative, const std::vector<std::uint8_t>& bytes) {
        fs::create_directories((dir_.Path() / relative).parent_path());
        std::ofstream(dir_.Path() / relative, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

    testsupport::TempDir dir_;
};

}  // namespace

TEST_F(ReadOnlyRepositoryTest, StaticResourcesAreTextAssetsTurnedIntoEntities) {
    auto json = std::make_shared<framework::JsonSerializerSave>();
    WriteAsset("Items/Shop.Item0.json", json->Serialize(Shop::Item(0, "sword")));
    WriteAsset("Items/Shop.Item2.json", json->Serialize(Shop::Item(2, "bow")));
    WriteAsset("Items/Old/Shop.Item7.json", json->Serialize(Shop::Item(7, "club")));
    WriteAsset("ItemsExtra/Shop.Item9.json", json->Serialize(Shop::Item(9, "elsewhere")));

    StaticResourcesRepositoryManager<Shop::Item> repository("Items/", json);
    EXPECT_EQ(repository.Read(0), Shop::Item(0, "sword"));
    EXPECT_EQ(repository.Read(2), Shop::Item(2, "bow"));
    EXPECT_EQ(repository.Read(1), std::nullopt);
    EXPECT_EQ(repository.Read(7), std::nullopt);  // in a subfolder: another path
    EXPECT_EQ(Ids(repository.ReadAll()), (std::vector<int>{7, 0, 2}));
    ExpectWritesRefused<Shop::Item>(repository);
    EXPECT_EQ(Resources::ListFiles("Items").size(), 3u);
}

TEST_F(ReadOnlyRepositoryTest, TheInstallerBuildsStaticRepositoriesOverAnySaver) {
    auto binary = std::make_shared<framework::BinarySave>();
    WriteAsset("Binary/Shop.Item4.txt", binary->Serialize(Shop::Item(4, "shield")));
    auto repository =
        framework::RepositoryInstaller::StaticResources<Shop::Item>("Binary/", binary);
    EXPECT_EQ(repository->Read(4), Shop::Item(4, "shield"));
    EXPECT_EQ(repository->ReadAll(), std::vector<Shop::Item>{Shop::Item(4, "shield")});

    fs::create_directories(dir_.Path() / "Empty");
    EXPECT_TRUE(framework::RepositoryInstaller::StaticResources<Shop::Item>("Empty/", binary)
                    ->ReadAll()
                    .empty());
    EXPECT_TRUE(framework::RepositoryInstaller::StaticResources<Shop::Item>("Missing/", binary)
                    ->ReadAll()
                    .empty());
}

TEST_F(ReadOnlyRepositoryTest, StaticRepositoriesRefuseEngineObjectsAndPassSaverErrorsOn) {
    auto json = std::make_shared<framework::JsonSerializerSave>();
    try {
        StaticResourcesRepositoryManager<Shop::Card>("Cards/", json);
        FAIL() << "built over engine objects";
    } catch (const platform::NotSupportedException& error) {
        EXPECT_EQ(error.Message(), "Engine objects are not supported in this repository.");
    }
    EXPECT_THROW(StaticResourcesRepositoryManager<Shop::Item>("Items/", nullptr),
                 platform::ArgumentNullException);

    WriteAsset("Broken/Shop.Item0.json", {'{', 'x'});
    StaticResourcesRepositoryManager<Shop::Item> repository("Broken/", json);
    EXPECT_THROW(repository.Read(0), platform::FormatException);
    EXPECT_THROW(repository.ReadAll(), platform::FormatException);
}

TEST_F(ReadOnlyRepositoryTest, ResourcesRepositoriesReadRegisteredEngineObjects) {
    Resources::RegisterAsset("Cards/Shop.Card1", std::make_shared<Shop::Card>(1, "knight"));
    Resources::RegisterAsset("Cards/Shop.Card0", std::make_shared<Shop::Card>(0, "page"));
    Resources::RegisterAsset("Cards/Old/Shop.Card5", std::make_shared<Shop::Card>(5, "squire"));
    Resources::RegisterAsset("CardsExtra/Shop.Card8", std::make_shared<Shop::Card>(8, "other"));
    Resources::RegisterAsset("Cards/Shop.Card3", std::make_shared<std::string>("not a card"));

    ResourcesRepositoryManager<Shop::Card> repository("Cards/");
    EXPECT_EQ(repository.Read(1), Shop::Card(1, "knight"));
    EXPECT_EQ(repository.Read(3), std::nullopt);
    EXPECT_EQ(repository.Read(5), std::nullopt);
    EXPECT_EQ(Ids(repository.ReadAll()), (std::vector<int>{5, 0, 1}));
    EXPECT_EQ(repository.GetEntityUniqueName(Shop::Card(1, "knight")), "Shop.Card1");
    ExpectWritesRefused<Shop::Card>(repository);

    EXPECT_TRUE(ResourcesRepositoryManager<Shop::Card>("Missing/").ReadAll().empty());
}

TEST_F(ReadOnlyRepositoryTest, ResourcesRepositoriesRefusePlainRecords) {
    try {
        ResourcesRepositoryManager<Shop::Item> repository("Items/");
        FAIL() << "built over plain records";
    } catch (const platform::NotSupportedException& error) {
        EXPECT_EQ(error.Message(), "Only engine objects are supported in this repository.");
    }
}
