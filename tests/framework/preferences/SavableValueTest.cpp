#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "framework/log/Log.h"
#include "framework/preferences/BoolSavableValue.h"
#include "framework/preferences/EnumSavableValue.h"
#include "framework/preferences/FloatSavableValue.h"
#include "framework/preferences/IntSavableValue.h"
#include "framework/preferences/SerializableSavableValue.h"
#include "framework/preferences/StringSavableValue.h"
#include "framework/repositories/RepositoryInstaller.h"
#include "platform/core/Exception.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/formats/Base64.h"
#include "platform/formats/BinaryFormatter.h"
#include "platform/formats/NrbfFormatException.h"
#include "tests/support/ScopedLogCapture.h"
#include "tests/support/SerialRecords.h"
#include "tests/support/TempDir.h"

using namespace framework;
using platform::PlayerPrefs;
using serialtest::Geo::Point;

namespace {

enum class Access : std::uint8_t { None = 0, Read = 1, Write = 2, Run = 4, All = 7 };

}  // namespace

template <>
struct platform::EnumNames<Access> {
    static constexpr std::array<std::pair<Access, std::string_view>, 5> entries{{
        {Access::None, "None"},
        {Access::Read, "Read"},
        {Access::Write, "Write"},
        {Access::Run, "Run"},
        {Access::All, "All"},
    }};
};

namespace {

class SavableValueTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::SetStorageFolder(dir_.Path());
        Log::ResetStatic();
    }

    testsupport::TempDir dir_;
    testsupport::ScopedLogCapture log_;
};

}  // namespace

TEST_F(SavableValueTest, FirstReadOfAMissingKeyGivesTheDefaultAndStoresIt) {
    BoolSavableValue on("bool", true);
    IntSavableValue count("int", 7);
    FloatSavableValue volume("float", 0.5f);
    StringSavableValue name("string", "guest");
    EnumSavableValue<Access> access("enum", Access::Write);

    EXPECT_TRUE(on.Value());
    EXPECT_EQ(count.Value(), 7);
    EXPECT_EQ(volume.Value(), 0.5f);
    EXPECT_EQ(name.Value(), "guest");
    EXPECT_EQ(access.Value(), Access::Write);

    EXPECT_EQ(PlayerPrefs::GetInt("bool", -9), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("int"), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("float"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("string"), "guest");
    EXPECT_EQ(PlayerPrefs::GetString("enum"), "Write");
}

TEST_F(SavableValueTest, AChangedValueIsWrittenAndAnUnchangedOneIsNot) {
    IntSavableValue count("int", 7);
    EXPECT_EQ(count.Value(), 7);
    count.SetValue(8);
    EXPECT_EQ(PlayerPrefs::GetInt("int"), 8);
    EXPECT_EQ(count.Value(), 8);

    PlayerPrefs::SetInt("int", 100);  // behind the cache's back
    count.SetValue(8);                // what the cache holds: nothing is written
    EXPECT_EQ(PlayerPrefs::GetInt("int"), 100);
    EXPECT_EQ(count.Value(), 8);

    FloatSavableValue volume("float", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(std::isnan(volume.Value()));
    PlayerPrefs::SetFloat("float", 1.0f);
    volume.SetValue(std::numeric_limits<float>::quiet_NaN());  // NaN equals NaN
    EXPECT_EQ(PlayerPrefs::GetFloat("float"), 1.0f);
}

TEST_F(SavableValueTest, AFirstWriteBeforeAnyReadAlwaysReachesTheStore) {
    PlayerPrefs::SetInt("bool", 1);
    PlayerPrefs::SetInt("int", 5);
    BoolSavableValue on("bool", true);
    IntSavableValue count("int", 5);
    on.SetValue(false);  // the zero value, which an unread cache also holds
    count.SetValue(0);
    EXPECT_EQ(PlayerPrefs::GetInt("bool"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("int"), 0);
    EXPECT_FALSE(BoolSavableValue("bool", true).Value());
}

TEST_F(SavableValueTest, ResetDeletesTheKeyAndTheNextReadStoresTheDefaultAgain) {
    StringSavableValue name("string", "guest");
    name.SetValue("ann");
    name.Reset();
    EXPECT_FALSE(PlayerPrefs::HasKey("string"));
    EXPECT_EQ(name.Value(), "guest");
    EXPECT_EQ(PlayerPrefs::GetString("string"), "guest");
}

TEST_F(SavableValueTest, BoolsAreStoredAsOneAndZeroAndReadAsAboveZero) {
    const std::pair<int, bool> rows[] = {{-1, false}, {0, false}, {1, true}, {2, true}};
    for (const auto& [stored, expected] : rows) {
        PlayerPrefs::SetInt("bool", stored);
        EXPECT_EQ(BoolSavableValue("bool", !expected).Value(), expected) << stored;
    }
    PlayerPrefs::DeleteKey("bool");
    BoolSavableValue on("bool", false);
    EXPECT_FALSE(on.Value());
    on.SetValue(true);
    EXPECT_EQ(PlayerPrefs::GetInt("bool"), 1);
    on.SetValue(false);
    EXPECT_EQ(PlayerPrefs::GetInt("bool"), 0);
}

TEST_F(SavableValueTest, EnumerationsAreStoredAsTheirText) {
    const std::pair<Access, std::string> texts[] = {
        {Access::Read, "Read"},        {static_cast<Access>(3), "Read, Write"},
        {Access::All, "All"},          {static_cast<Access>(8), "8"},
        {static_cast<Access>(9), "9"},
    };
    EnumSavableValue<Access> access("enum", Access::None);
    for (const auto& [value, text] : texts) {
        access.SetValue(value);
        EXPECT_EQ(PlayerPrefs::GetString("enum"), text);
        EXPECT_EQ(EnumSavableValue<Access>("enum", Access::None).Value(), value) << text;
    }
    const std::pair<std::string, Access> parsed[] = {
        {" Run ", Access::Run}, {"Run,Read", static_cast<Access>(5)}, {"+2", Access::Write}};
    for (const auto& [text, value] : parsed) {
        PlayerPrefs::SetString("enum", text);
        EXPECT_EQ(EnumSavableValue<Access>("enum", Access::None).Value(), value) << text;
    }
}

TEST_F(SavableValueTest, AnUnreadableEnumerationIsLoggedAndTheDefaultUsed) {
    const std::pair<std::string, std::string> rows[] = {
        {"read", "Requested value 'read' was not found."},  // names are case-sensitive
        {"Read, Lava", "Requested value 'Read, Lava' was not found."},
        {"256", "Requested value '256' was not found."},
        {" ", "Must specify valid information for parsing in the string."},
    };
    for (const auto& [text, message] : rows) {
        log_->Clear();
        PlayerPrefs::SetString("enum", text);
        EnumSavableValue<Access> access("enum", Access::Write);
        EXPECT_EQ(access.Value(), Access::Write);
        EXPECT_TRUE(log_->Contains("Load enum fail: " + message)) << text;
        EXPECT_EQ(PlayerPrefs::GetString("enum"), text);
    }
}

TEST_F(SavableValueTest, SerializableValuesStoreBase64OfTheBinaryGraph) {
    SerializableSavableValue<Point> point("point", Point{1, "a"});
    EXPECT_EQ(point.Value(), (Point{1, "a"}));
    EXPECT_EQ(log_->CountContaining("NE DODELANO"), 1u);  // the default was saved
    EXPECT_EQ(point.Value(), (Point{1, "a"}));
    EXPECT_EQ(log_->CountContaining("NE DODELANO"), 1u);  // cached: nothing logged

    point.SetValue(Point{2, "b"});
    EXPECT_EQ(log_->CountContaining("NE DODELANO"), 2u);
    EXPECT_EQ(PlayerPrefs::GetString("point"),
              platform::Base64::Encode(platform::BinaryFormatter::Serialize(Point{2, "b"})));
    EXPECT_EQ(SerializableSavableValue<Point>("point", Point{}).Value(), (Point{2, "b"}));
    EXPECT_EQ(log_->CountContaining("NE DODELANO"), 3u);
    for (const auto& entry : log_->Entries()) {
        if (entry.text.find("NE DODELANO") != std::string::npos) {
            EXPECT_NE(entry.text.find(std::string(Log::ErroredType())), std::string::npos);
            EXPECT_EQ(entry.type, platform::LogType::Log);
        }
    }
}

TEST_F(SavableValueTest, AnUnreadableSerializableValueFailsTheReadAndStaysUnloaded) {
    SerializableSavableValue<Point> point("point", Point{1, "a"});
    PlayerPrefs::SetString("point", "not base64!");
    EXPECT_THROW(point.Value(), platform::FormatException);
    PlayerPrefs::SetString("point",
                           platform::Base64::Encode(platform::BinaryFormatter::Serialize(5)));
    EXPECT_THROW(point.Value(), platform::NrbfFormatException);  // tried the store again
    PlayerPrefs::SetString(
        "point", platform::Base64::Encode(platform::BinaryFormatter::Serialize(Point{3, "c"})));
    EXPECT_EQ(point.Value(), (Point{3, "c"}));
}

TEST_F(SavableValueTest, ResetAllClearsTheWholeStoreButNotifiesOnlyItsOwnType) {
    BoolSavableValue on("bool", true);
    IntSavableValue count("int", 1);
    StringSavableValue name("string", "guest");
    on.SetValue(false);
    count.SetValue(2);
    name.SetValue("ann");
    PlayerPrefs::SetInt("foreign", 1);

    BoolSavableValue::ResetAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("int"));
    EXPECT_FALSE(PlayerPrefs::HasKey("string"));
    EXPECT_FALSE(PlayerPrefs::HasKey("foreign"));
    EXPECT_TRUE(on.Value());      // told to reload: the default again
    EXPECT_EQ(count.Value(), 2);  // not told: still its cached number
    EXPECT_FALSE(PlayerPrefs::HasKey("int"));
    IntSavableValue::ResetAll();
    EXPECT_EQ(count.Value(), 1);
}

TEST_F(SavableValueTest, SaveAllPersistsTheStoreAndMakesItsTypeReadAgain) {
    IntSavableValue first("int", 0);
    IntSavableValue second("int", 0);
    EXPECT_EQ(second.Value(), 0);
    first.SetValue(5);
    EXPECT_EQ(second.Value(), 0);  // loaded before the write: its cache answers

    IntSavableValue::SaveAll();
    EXPECT_EQ(second.Value(), 5);
    EXPECT_TRUE(std::filesystem::exists(dir_.Path() / PlayerPrefs::FileName));
    PlayerPrefs::SetStorageFolder(dir_.Path());  // read the file back
    EXPECT_EQ(PlayerPrefs::GetInt("int"), 5);
}

TEST_F(SavableValueTest, DisposeStopsNotificationsAndReadsTheValueOnce) {
    auto value = std::make_unique<IntSavableValue>("int", 3);
    value->Dispose();
    EXPECT_EQ(PlayerPrefs::GetInt("int"), 3);  // the default, written by that read

    PlayerPrefs::SetInt("int", 9);
    IntSavableValue::SaveAll();
    EXPECT_EQ(value->Value(), 3);  // no longer told to reload
    value->Reset();
    EXPECT_EQ(value->Value(), 3);

    // A value destroyed without Dispose leaves nothing behind in the list.
    { IntSavableValue temporary("other", 1); }
    EXPECT_NO_THROW(IntSavableValue::ResetAll());
}

TEST_F(SavableValueTest, AnEmptyKeyIsRefused) {
    try {
        BoolSavableValue value("", true);
        FAIL() << "built";
    } catch (const platform::Exception& error) {
        EXPECT_EQ(error.Message(), "Empty preferencePath in savableValue");
    }
    EXPECT_THROW(StringSavableValue("", "x"), platform::Exception);
    EXPECT_THROW(SerializableSavableValue<Point>("", Point{}), platform::Exception);
}

TEST_F(SavableValueTest, TheInstallerBuildsEachKind) {
    auto on = RepositoryInstaller::Bool("b", true);
    auto volume = RepositoryInstaller::Float("f", 0.25f);
    auto count = RepositoryInstaller::Float("i", 4);
    auto name = RepositoryInstaller::String("s", "x");
    auto access = RepositoryInstaller::Enum("e", Access::Run);
    auto point = RepositoryInstaller::Value("p", Point{1, "p"});
    static_assert(std::is_same_v<decltype(count), std::unique_ptr<IntSavableValue>>);
    EXPECT_TRUE(on->Value());
    EXPECT_EQ(volume->Value(), 0.25f);
    EXPECT_EQ(count->Value(), 4);
    EXPECT_EQ(name->Value(), "x");
    EXPECT_EQ(access->Value(), Access::Run);
    EXPECT_EQ(point->Value(), (Point{1, "p"}));
    EXPECT_EQ(PlayerPrefs::GetInt("i"), 4);
    EXPECT_EQ(PlayerPrefs::GetString("e"), "Run");
}
