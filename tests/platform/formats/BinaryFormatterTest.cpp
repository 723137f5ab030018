#include "platform/formats/BinaryFormatter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/formats/NrbfBytes.h"
#include "tests/support/SerialRecords.h"

using namespace platform;
using nrbftest::Bytes;
using serialtest::Geo::Point;
using serialtest::Geo::Route;

namespace {

const std::string kLibrary(BinaryFormatter::RecordLibrary);

template <typename T>
std::string ReadFailure(const std::vector<std::uint8_t>& bytes) {
    try {
        BinaryFormatter::Deserialize<T>(bytes);
    } catch (const NrbfFormatException& error) {
        return error.Message();
    }
    return "(read)";
}

}  // namespace

TEST(BinaryFormatterTest, WritesARecordAsTheFormatterWritesTheMatchingClass) {
    const auto expected = Bytes()
                              .Header()
                              .U8({0x0C}).I32(2).Str(kLibrary)       // BinaryLibrary
                              .U8({0x05}).I32(1).Str("serialtest.Geo.Point")
                              .I32(2).Str("x").Str("<Label>k__BackingField")
                              .U8({0x00, 0x01})                      // Primitive, String
                              .U8({0x08})                            // Int32
                              .I32(2)                                // library id
                              .I32(-4)
                              .U8({0x06}).I32(3).Str("Pier")         // BinaryObjectString
                              .End();
    const auto bytes = BinaryFormatter::Serialize(Point{-4, "Pier"});
    EXPECT_EQ(bytes, expected.Get());
    EXPECT_EQ(BinaryFormatter::Deserialize<Point>(expected.Get()), (Point{-4, "Pier"}));
}

TEST(BinaryFormatterTest, RoundTripsEveryKindOfField) {
    const Route full = serialtest::Geo::FullRoute();
    EXPECT_EQ(BinaryFormatter::Deserialize<Route>(BinaryFormatter::Serialize(full)), full);

    Route sparse;  // absent texts and records, empty vectors
    sparse.maybe = {std::nullopt, std::nullopt, "x"};
    EXPECT_EQ(BinaryFormatter::Deserialize<Route>(BinaryFormatter::Serialize(sparse)), sparse);
}

TEST(BinaryFormatterTest, RoundTripsRootsThatAreNotRecords) {
    EXPECT_EQ(BinaryFormatter::Deserialize<std::int32_t>(BinaryFormatter::Serialize(42)), 42);
    const std::string text = "hi";
    EXPECT_EQ(BinaryFormatter::Deserialize<std::string>(BinaryFormatter::Serialize(text)), text);
    const std::vector<Point> points{{1, "a"}, {2, "b"}};
    EXPECT_EQ(BinaryFormatter::Deserialize<std::vector<Point>>(BinaryFormatter::Serialize(points)),
              points);
    const std::vector<double> numbers{0.5, -2};
    const auto numberBytes = BinaryFormatter::Serialize(numbers);
    EXPECT_EQ(BinaryFormatter::Deserialize<std::vector<double>>(numberBytes), numbers);
    EXPECT_THROW(BinaryFormatter::Serialize(std::optional<std::string>()), ArgumentNullException);
}

TEST(BinaryFormatterTest, ReadsOnlyTheLayoutsOfTheRequestedType) {
    const auto point = BinaryFormatter::Serialize(Point{1, "a"});
    // Route holds points, so their class is allowed, but the root must be a Route.
    EXPECT_EQ(ReadFailure<Route>(point),
              "Expected class serialtest.Geo.Route but found class serialtest.Geo.Point.");
    EXPECT_EQ(ReadFailure<std::int32_t>(point), "Class 'serialtest.Geo.Point' is not allowed.");
    EXPECT_EQ(ReadFailure<Point>(BinaryFormatter::Serialize(7)),
              "Expected class but found Int32.");

    // The same class name with another member list is refused, not guessed at.
    NrbfClass extended{"serialtest.Geo.Point", kLibrary, {}};
    extended.AddPrimitive("x", 1).AddString("<Label>k__BackingField", "a").AddPrimitive("y", 2);
    EXPECT_EQ(ReadFailure<Point>(NrbfWriter::Write(extended)),
              "Class 'serialtest.Geo.Point' does not have the members this reader expects.");

    auto truncated = point;
    truncated.resize(truncated.size() - 4);
    EXPECT_EQ(ReadFailure<Point>(truncated), "The serialized data ends in the middle of a record.");
}

TEST(BinaryFormatterTest, ReadsNullsAsTheEmptyValueOfTypesWithoutAbsence) {
    NrbfClass withNull{"serialtest.Geo.Point", kLibrary, {}};
    withNull.AddPrimitive("x", 3).AddString("<Label>k__BackingField", std::nullopt);
    EXPECT_EQ(BinaryFormatter::Deserialize<Point>(NrbfWriter::Write(withNull)), (Point{3, ""}));
}
