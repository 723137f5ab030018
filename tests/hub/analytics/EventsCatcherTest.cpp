/*
 * Checks the pending list of EventsCatcher and the text file that mirrors it. Adding a record
 * rewrites or extends the file through TextFileProvider, and a new catcher on the same store loads
 * what the file holds. List and file can also be cleared separately, and sent records are removed
 * by object identity, not by their text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hub/analytics/EventsCatcher.h"
#include "hub/analytics/TextFileProvider.h"
#include "platform/core/File.h"
#include "platform/engine/Application.h"
#include "tests/support/TempDir.h"

namespace {

using Texts = std::vector<std::string>;

class EventsCatcherTest : public ::testing::Test {
protected:
    EventsCatcherTest() {
        // The path must be set before the store is made, because the store creates its file at
        // once in that folder.
        platform::Application::SetPersistentDataPath(folder.Path());
        store = std::make_shared<hub::TextFileProvider<>>("Pending");
    }
    // Runs before the members are destroyed, so the path no longer points to the folder when that
    // is removed.
    ~EventsCatcherTest() override { platform::Application::SetPersistentDataPath({}); }

    testsupport::TempDir folder;
    std::shared_ptr<hub::TextFileProvider<>> store;
};

TEST_F(EventsCatcherTest, TheFileFollowsEveryChangeAndAClearedCatcherWritesItAgain) {
    EXPECT_TRUE(store->FileExists()) << "made empty with the store";
    EXPECT_EQ(store->FilePath(), folder.Path() / "Pending.txt");
    hub::EventsCatcher<std::string> catcher(store);
    catcher.Add("one");
    catcher.Add("two");
    EXPECT_EQ(store->LoadData(), (Texts{"one", "two"}));
    EXPECT_EQ(hub::EventsCatcher<std::string>(store).Count(), 2) << "a new catcher loads the file";

    catcher.ClearAllData();
    EXPECT_TRUE(catcher.EventsIsEmpty());
    EXPECT_FALSE(store->FileExists());
    catcher.Add("three");
    EXPECT_EQ(store->LoadData(), (Texts{"three"}));

    catcher.FileClearData();
    EXPECT_EQ(catcher.Count(), 1) << "the list stays";
    // The file was removed by FileClearData above. New empties only the list and must not bring
    // the file back.
    catcher.New();
    EXPECT_TRUE(catcher.EventsIsEmpty());
    EXPECT_FALSE(store->FileExists()) << "New leaves the file alone";
}

TEST_F(EventsCatcherTest, ExceptRemovesTheSentObjectsNotEqualOnes) {
    hub::EventsCatcher<std::string> catcher(store);
    catcher.Add("same");
    // Copies the list of pointers, so it still names the first record alone after more are added.
    const auto sent = catcher.Events().events;
    catcher.Add("same");  // equal text, another record
    catcher.Add("other");
    const auto& remaining = catcher.Except(sent);
    ASSERT_EQ(remaining.size(), 2u);
    EXPECT_EQ(*remaining[0], "same");
    EXPECT_NE(remaining[0], sent[0]);
    EXPECT_EQ(*remaining[1], "other");
    EXPECT_EQ(catcher.Except(sent).size(), 2u) << "removing twice removes nothing more";
}

TEST_F(EventsCatcherTest, AppendingKeepsWhatTheFileHeld) {
    hub::Events<std::string> first;
    first.Add(std::string("a"));
    store->SaveDataAdditional(first.events);
    // The same record twice tells appending from overwriting, which would leave a single line.
    store->SaveDataAdditional(first.events);
    EXPECT_EQ(store->LoadData(), (Texts{"a", "a"}));
    store->ClearData();
    EXPECT_TRUE(store->LoadData().empty());
    store->SaveDataAdditional(first.events);
    EXPECT_EQ(store->LoadData(), (Texts{"a"})) << "created again when absent";
}

}  // namespace
