#include "platform/engine/JsonUtility.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/SerialRecords.h"

using namespace platform;
using serialtest::Geo::Point;
using serialtest::Geo::Route;

TEST(JsonUtilityTest, WritesPlainRecordsByFieldName) {
    EXPECT_EQ(JsonUtility::ToJson(Point{3, "Pier"}), R"({"x":3,"Label":"Pier"})");
    EXPECT_EQ(JsonUtility::ToJson(Point{3, "Pier"}, true),
              "{\n    \"x\": 3,\n    \"Label\": \"Pier\"\n}");
    Route full = serialtest::Geo::FullRoute();
    full.maybe = {"a", "b"};  // no absent text: there is no null to write it as
    EXPECT_EQ(JsonUtility::FromJson<Route>(JsonUtility::ToJson(full)), full);
}

TEST(JsonUtilityTest, HasNoNull) {
    Route sparse;
    sparse.maybe = {std::nullopt};
    EXPECT_EQ(JsonUtility::ToJson(sparse),
              R"({"name":"","stops":[],"weights":[],"notes":[],"comment":"",)"
              R"("start":{"x":0,"Label":""},"kind":0,"length":0.0,"speed":0.0,"open":false,)"
              R"("big":0,"tiny":0,"kinds":[],"maybe":[""]})");
    const auto read = JsonUtility::FromJson<Route>(R"({"name":null,"comment":"c"})");
    EXPECT_EQ(read.name, "");
    EXPECT_EQ(read.comment, "c");
}

TEST(JsonUtilityTest, MatchesNamesExactlyAndKeepsWhatTheTextLacks) {
    Point point{9, "kept"};
    JsonUtility::FromJsonOverwrite(R"({"X":1,"x":2})", point);
    EXPECT_EQ(point, (Point{2, "kept"}));
    JsonUtility::FromJsonOverwrite(R"({"label":"ignored"})", point);
    EXPECT_EQ(point.label, "kept");
}

TEST(JsonUtilityTest, RefusesTextThatIsNotAnObject) {
    try {
        JsonUtility::FromJson<Point>("[1,2]");
        FAIL() << "read an array";
    } catch (const ArgumentException& error) {
        EXPECT_EQ(error.Message(), "JSON must represent an object type.");
    }
    EXPECT_THROW(JsonUtility::FromJson<Point>("{"), ArgumentException);
    for (const char* tooLarge : {R"({"x":5E555})", R"({"x":1e999})"}) {
        SCOPED_TRACE(tooLarge);
        EXPECT_THROW(JsonUtility::FromJson<Point>(tooLarge), ArgumentException);
    }
    EXPECT_THROW(JsonUtility::FromJson<Point>(R"({"x":"one"})"), FormatException);
}
