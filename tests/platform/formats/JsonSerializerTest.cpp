#include "platform/formats/JsonSerializer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/SerialRecords.h"

using namespace platform;
using serialtest::Geo::Kind;
using serialtest::Geo::Point;
using serialtest::Geo::Route;

namespace convertedtest {

// A record with its own nlohmann conversion, which wins over its field list.
struct Stamp {
    int seconds = 0;
    static constexpr auto Fields() {
        return std::tuple{platform::Field("seconds", &Stamp::seconds)};
    }
    bool operator==(const Stamp&) const = default;
};

inline void to_json(nlohmann::json& json, const Stamp& stamp) {
    json = std::to_string(stamp.seconds) + "s";
}
inline void from_json(const nlohmann::json& json, Stamp& stamp) {
    const auto text = json.get<std::string>();
    stamp.seconds = std::stoi(text.substr(0, text.size() - 1));
}

struct Log {
    std::vector<Stamp> stamps;
    static constexpr auto Fields() { return std::tuple{platform::Field("stamps", &Log::stamps)}; }
    bool operator==(const Log&) const = default;
};

}  // namespace convertedtest

TEST(JsonSerializerTest, WritesCompactJsonOfTheFieldsInOrder) {
    EXPECT_EQ(JsonSerializer::Serialize(serialtest::Geo::FullRoute()),
              R"({"name":"Coast","stops":[{"x":1,"Label":"Harbour"},{"x":2,"Label":"Cliff"}],)"
              R"("weights":[5,-7],"notes":["windy",""],"comment":"scenic",)"
              R"("start":{"x":0,"Label":"Gate"},"kind":2,"length":12.25,"speed":1.1,"open":true,)"
              R"("big":1099511627776,"tiny":-3,"kinds":[1,0],"maybe":["a",null]})");
    EXPECT_EQ(JsonSerializer::Serialize(Route{}),
              R"({"name":"","stops":[],"weights":[],"notes":[],"comment":null,"start":null,)"
              R"("kind":0,"length":0.0,"speed":0.0,"open":false,"big":0,"tiny":0,"kinds":[],)"
              R"("maybe":[]})");
}

TEST(JsonSerializerTest, RoundTripsRecordsAndOtherValues) {
    const Route full = serialtest::Geo::FullRoute();
    EXPECT_EQ(JsonSerializer::Deserialize<Route>(JsonSerializer::Serialize(full)), full);
    EXPECT_EQ(JsonSerializer::Deserialize<Route>(JsonSerializer::Serialize(Route{})), Route{});
    EXPECT_EQ(JsonSerializer::Deserialize<std::vector<std::string>>(R"(["a","b"])"),
              (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(JsonSerializer::Deserialize<std::int32_t>("-12"), -12);

    const float special[] = {std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity()};
    for (const float value : special)
        EXPECT_EQ(JsonSerializer::Deserialize<float>(JsonSerializer::Serialize(value)), value);
    EXPECT_EQ(JsonSerializer::Serialize(std::nanf("")), R"("NaN")");
    EXPECT_TRUE(std::isnan(JsonSerializer::Deserialize<float>(R"("NaN")")));
}

TEST(JsonSerializerTest, ReadsLeniently) {
    // Any letter case, unknown members, missing members, enumeration names, whole floats.
    const auto route = JsonSerializer::Deserialize<Route>(
        R"({"NAME":"x","Kind":"hill","extra":[1,2],"stops":[{"label":"a"}],"tiny":4.0})");
    EXPECT_EQ(route.name, "x");
    EXPECT_EQ(route.kind, Kind::Hill);
    EXPECT_EQ(route.stops, (std::vector<Point>{{0, "a"}}));
    EXPECT_EQ(route.tiny, 4);
    EXPECT_EQ(route.length, 0.0);
}

TEST(JsonSerializerTest, RefusesWhatIsNotJsonOrNotTheType) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"name":3})", "Error converting value 3 to type 'String'."},
        {R"({"tiny":300})", "Error converting value 300 to type 'SByte'."},
        {R"({"open":1})", "Error converting value 1 to type 'Boolean'."},
        {R"({"kind":"Lava"})", "Error converting value \"Lava\" to type 'serialtest.Geo.Kind'."},
        {R"({"stops":{}})", "Error converting value object to type 'serialtest.Geo.Point[]'."},
        {R"([1])", "Error converting value array to type 'serialtest.Geo.Route'."},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        try {
            JsonSerializer::Deserialize<Route>(text);
            ADD_FAILURE() << "read";
        } catch (const FormatException& error) {
            EXPECT_EQ(error.Message(), message);
        }
    }
    EXPECT_THROW(JsonSerializer::Deserialize<Route>("{\"name\":"), FormatException);
    EXPECT_THROW(JsonSerializer::Deserialize<Route>(""), FormatException);
    for (const char* tooLarge : {R"({"length":5E555})", R"({"big":1e999})", "-1e999"}) {
        SCOPED_TRACE(tooLarge);
        EXPECT_THROW(JsonSerializer::Deserialize<Route>(tooLarge), FormatException);
    }
}

TEST(JsonSerializerTest, UsesATypesOwnConversion) {
    const convertedtest::Log log{{{5}, {70}}};
    EXPECT_EQ(JsonSerializer::Serialize(log), R"({"stamps":["5s","70s"]})");
    EXPECT_EQ(JsonSerializer::Deserialize<convertedtest::Log>(R"({"stamps":["5s","70s"]})"), log);
}
