#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/storage/BinarySave.h"
#include "framework/storage/BinarySaveWithJsonSystem.h"
#include "framework/storage/JsonEngineSave.h"
#include "framework/storage/JsonSerializerSave.h"
#include "framework/storage/SaveSystemInstaller.h"
#include "platform/core/Exception.h"
#include "platform/engine/FrameDriver.h"
#include "platform/formats/NrbfFormatException.h"
#include "tests/platform/formats/NrbfBytes.h"
#include "tests/support/SerialRecords.h"
#include "tests/support/TempDir.h"

using namespace framework;
using platform::FileMode;
using serialtest::Geo::Point;
using serialtest::Geo::Route;
namespace fs = std::filesystem;

namespace {

// A saver seen through both interfaces, with the extension it must use.
struct Saver {
    std::string label;
    std::string extension;
    std::shared_ptr<ISaveFile> sync;
    ISaveFileAsync* async;
};

template <typename S>
Saver Make(std::string label, std::string extension, std::shared_ptr<S> saver) {
    ISaveFileAsync* async = saver.get();
    return {std::move(label), std::move(extension), std::move(saver), async};
}

std::vector<Saver> AllSavers() {
    return {
        Make("BinarySave", ".txt", std::make_shared<BinarySave>()),
        Make("BinarySaveWithJsonSystem(JsonSerializerSave)", ".bat",
             std::make_shared<BinarySaveWithJsonSystem>(std::make_shared<JsonSerializerSave>())),
        Make("BinarySaveWithJsonSystem(BinarySave)", ".bat",
             std::make_shared<BinarySaveWithJsonSystem>(std::make_shared<BinarySave>())),
        Make("JsonSerializerSave", ".json", std::make_shared<JsonSerializerSave>()),
        Make("JsonEngineSave", ".json", std::make_shared<JsonEngineSave>()),
    };
}

// Every saver can hold it: no absent values, which the engine's utility cannot write.
Route SampleRoute() {
    Route route = serialtest::Geo::FullRoute();
    route.maybe = {"a", "b"};
    return route;
}

std::vector<std::uint8_t> Content(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class SaversTest : public ::testing::Test {
protected:
    template <typename T>
    bool Finish(const platform::Task<T>& task) {
        return driver_.RunUntil(
            [&] {
                std::this_thread::yield();
                return task.IsCompleted();
            },
            1'000'000);
    }

    platform::FrameDriver driver_;
    testsupport::TempDir dir_;
    std::string path_ = (dir_.Path() / "route").string();
};

}  // namespace

TEST_F(SaversTest, EverySaverRoundTripsSynchronouslyAndAsynchronously) {
    const Route route = SampleRoute();
    for (const auto& saver : AllSavers()) {
        SCOPED_TRACE(saver.label);
        const std::string file = path_ + saver.extension;

        saver.sync->Write(path_, route, FileMode::Create);
        EXPECT_EQ(saver.sync->Read<Route>(path_), route);
        EXPECT_EQ(Content(file), saver.sync->Serialize(route));
        EXPECT_EQ(saver.sync->Deserialize<Route>(saver.sync->Serialize(route)), route);

        const auto read = saver.async->ReadAsync<Route>(path_);
        ASSERT_TRUE(Finish(read));
        EXPECT_EQ(read.Result(), route);

        saver.sync->Delete(path_);
        const auto write = saver.async->WriteAsync(path_, route);
        ASSERT_TRUE(Finish(write));
        write.Result();
        EXPECT_EQ(saver.sync->Read<Route>(path_), route);
        EXPECT_EQ(Content(file), saver.sync->Serialize(route));

        saver.sync->Delete(path_);
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(std::distance(fs::directory_iterator(dir_.Path()), fs::directory_iterator()), 0)
            << "temporary files left";
    }
}

TEST_F(SaversTest, EachSaverSeesOnlyFilesOfItsExtension) {
    for (const std::string extension : {".txt", ".bat", ".json", ""}) {
        SCOPED_TRACE("file with extension '" + extension + "'");
        fs::remove_all(dir_.Path());
        fs::create_directory(dir_.Path());
        std::ofstream(path_ + extension) << "x";
        for (const auto& saver : AllSavers())
            EXPECT_EQ(saver.sync->IsFileExist(path_), saver.extension == extension) << saver.label;
    }
    fs::create_directory(dir_.Path() / "folder.txt");
    EXPECT_FALSE(BinarySave().IsFileExist((dir_.Path() / "folder").string()));
}

TEST_F(SaversTest, JsonSaversWriteAsciiWithQuestionMarksForOtherCharacters) {
    const Point point{1, "Caf\u00e9 \u2615 \U0001D11E."};
    for (const auto& saver : AllSavers()) {
        SCOPED_TRACE(saver.label);
        saver.sync->Write(path_, point, FileMode::Create);
        const bool json = saver.label != "BinarySave" &&
                          saver.label != "BinarySaveWithJsonSystem(BinarySave)";
        EXPECT_EQ(saver.sync->Read<Point>(path_).label, json ? "Caf? ? ??." : point.label);
    }
    JsonSerializerSave json;
    json.Write(path_, point, FileMode::Create);
    const auto bytes = Content(path_ + ".json");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), R"({"x":1,"Label":"Caf? ? ??."})");
}

TEST_F(SaversTest, BinarySaveFollowsTheFileMode) {
    BinarySave saver;
    const Point first{1, "first"};
    const Point second{2, "second"};
    const auto firstBytes = saver.Serialize(first);
    const auto secondBytes = saver.Serialize(second);

    // Open-or-create over a longer file keeps the old tail after the new message end.
    saver.Write(path_, SampleRoute(), FileMode::Create);
    const auto longer = Content(path_ + ".txt");
    saver.Write(path_, first, FileMode::OpenOrCreate);
    auto expected = firstBytes;
    expected.insert(expected.end(), longer.begin() + firstBytes.size(), longer.end());
    EXPECT_EQ(Content(path_ + ".txt"), expected);
    EXPECT_EQ(saver.Read<Point>(path_), first);

    // Append adds a second graph; reading gives the first.
    saver.Write(path_, first, FileMode::Create);
    saver.Write(path_, second, FileMode::Append);
    expected = firstBytes;
    expected.insert(expected.end(), secondBytes.begin(), secondBytes.end());
    EXPECT_EQ(Content(path_ + ".txt"), expected);
    EXPECT_EQ(saver.Read<Point>(path_), first);

    EXPECT_THROW(saver.Write(path_, second, FileMode::CreateNew), platform::IOException);
    EXPECT_EQ(Content(path_ + ".txt"), expected);
    saver.Delete(path_);
    EXPECT_THROW(saver.Write(path_, second, FileMode::Open), platform::FileNotFoundException);
    EXPECT_THROW(saver.Write(path_, second, FileMode::Truncate), platform::FileNotFoundException);
    EXPECT_FALSE(saver.IsFileExist(path_));
}

TEST_F(SaversTest, JsonSaversIgnoreTheFileMode) {
    for (const auto& saver : AllSavers()) {
        if (saver.extension != ".json") continue;
        SCOPED_TRACE(saver.label);
        saver.sync->Write(path_, SampleRoute(), FileMode::Create);
        saver.sync->Write(path_, Point{3, "c"}, FileMode::CreateNew);
        EXPECT_EQ(saver.sync->Read<Point>(path_), (Point{3, "c"}));
        EXPECT_EQ(Content(path_ + ".json"), saver.sync->Serialize(Point{3, "c"}));
        saver.sync->Delete(path_);
        saver.sync->Write(path_, Point{4, "d"}, FileMode::Open);
        EXPECT_EQ(saver.sync->Read<Point>(path_), (Point{4, "d"}));
        saver.sync->Delete(path_);
    }
}

TEST_F(SaversTest, TheWrappingSaverHoldsTheInnerBytesAsOneByteArray) {
    const auto inner = std::make_shared<JsonSerializerSave>();
    BinarySaveWithJsonSystem saver(inner);
    const Point point{5, "e"};
    const auto json = inner->Serialize(point);
    ASSERT_EQ(json.size(), std::string(R"({"x":5,"Label":"e"})").size());

    const auto expected = nrbftest::Bytes()
                              .Header()
                              .U8({0x0F}).I32(1).I32(static_cast<std::int32_t>(json.size()))
                              .U8({0x02})  // ArraySinglePrimitive of Byte
                              .Append(json)
                              .End();
    EXPECT_EQ(saver.Serialize(point), expected.Get());
    EXPECT_THROW(BinarySaveWithJsonSystem(nullptr), platform::ArgumentNullException);
}

TEST_F(SaversTest, FilesOfAnotherFormatOrTypeAreRefused) {
    BinarySave binary;
    BinarySaveWithJsonSystem wrapping(std::make_shared<BinarySave>());
    JsonSerializerSave json;

    binary.Write(path_, Point{1, "a"}, FileMode::Create);
    EXPECT_THROW(binary.Read<Route>(path_), platform::NrbfFormatException);
    EXPECT_THROW(binary.Read<std::int32_t>(path_), platform::NrbfFormatException);
    EXPECT_THROW(wrapping.Deserialize<Point>(binary.Serialize(Point{})),
                 platform::NrbfFormatException);
    EXPECT_THROW(binary.Deserialize<Point>(wrapping.Serialize(Point{})),
                 platform::NrbfFormatException);

    std::ofstream(path_ + ".json") << "{\"x\":";
    EXPECT_THROW(json.Read<Point>(path_), platform::FormatException);
    EXPECT_THROW(JsonEngineSave().Read<Point>(path_), platform::ArgumentException);
    EXPECT_THROW(binary.Read<Point>((dir_.Path() / "missing").string()),
                 platform::FileNotFoundException);
    EXPECT_THROW(binary.Write((dir_.Path() / "no" / "file").string(), Point{}, FileMode::Create),
                 platform::DirectoryNotFoundException);
}

TEST_F(SaversTest, AFailingInnerSaverLeavesTheFileUntouched) {
    BinarySaveWithJsonSystem saver(std::make_shared<JsonEngineSave>());
    saver.Write(path_, Point{1, "kept"}, FileMode::Create);
    const auto before = Content(path_ + ".bat");
    // The engine's utility writes records only.
    EXPECT_THROW(saver.Write(path_, 7, FileMode::Create), platform::ArgumentException);
    EXPECT_EQ(Content(path_ + ".bat"), before);
}

TEST_F(SaversTest, AsynchronousCallsNeverThrowAndTakeTheEntityAtTheCall) {
    BinarySave binary;
    Route route = SampleRoute();
    const Route original = route;
    const auto write = binary.WriteAsync(path_, route);
    route.name = "changed after the call";
    ASSERT_TRUE(Finish(write));
    EXPECT_TRUE(write.IsCompletedSuccessfully());
    EXPECT_EQ(binary.Read<Route>(path_), original);

    const auto missing = binary.ReadAsync<Route>((dir_.Path() / "missing").string());
    ASSERT_TRUE(Finish(missing));
    EXPECT_TRUE(missing.IsFaulted());
    EXPECT_THROW(missing.Result(), platform::FileNotFoundException);

    // Serializing fails at the call: still a failed task, not a throw.
    const auto unwritable = JsonEngineSave().WriteAsync(path_, 7);
    EXPECT_TRUE(unwritable.IsFaulted());
    EXPECT_THROW(unwritable.Result(), platform::ArgumentException);

    std::ofstream(path_ + ".json") << "not json";
    const auto unreadable = JsonSerializerSave().ReadAsync<Route>(path_);
    ASSERT_TRUE(Finish(unreadable));
    EXPECT_THROW(unreadable.Result(), platform::FormatException);
}

TEST_F(SaversTest, DeletingAMissingFileDoesNothing) {
    for (const auto& saver : AllSavers()) {
        EXPECT_NO_THROW(saver.sync->Delete(path_)) << saver.label;
        EXPECT_NO_THROW(saver.sync->Delete((dir_.Path() / "no" / "file").string())) << saver.label;
    }
}

TEST(SaveSystemInstallerTest, GivesANewBinarySaverOnEveryCall) {
    const auto first = SaveSystemInstaller::FileSaver();
    const auto second = SaveSystemInstaller::FileSaver();
    EXPECT_NE(first, second);
    EXPECT_NE(dynamic_cast<BinarySave*>(first.get()), nullptr);
}
