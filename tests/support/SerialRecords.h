#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/EnumNames.h"
#include "platform/core/RecordFields.h"

// Records for the serializer and saver tests, covering every kind of field.
namespace serialtest::Geo {

enum class Kind : std::uint8_t { Plain = 0, Hill = 1, Water = 2 };

struct Point {
    std::int32_t x = 0;
    std::string label;

    static constexpr auto Fields() {
        return std::tuple{platform::Field("x", &Point::x),
                          platform::Property("Label", &Point::label)};
    }
    bool operator==(const Point&) const = default;
};

struct Route {
    std::string name;
    std::vector<Point> stops;
    std::vector<std::int32_t> weights;
    std::vector<std::string> notes;
    std::optional<std::string> comment;
    std::optional<Point> start;
    Kind kind = Kind::Plain;
    double length = 0;
    float speed = 0;
    bool open = false;
    std::uint64_t big = 0;
    std::int8_t tiny = 0;
    std::vector<Kind> kinds;
    std::vector<std::optional<std::string>> maybe;

    static constexpr auto Fields() {
        return std::tuple{platform::Field("name", &Route::name),
                          platform::Field("stops", &Route::stops),
                          platform::Field("weights", &Route::weights),
                          platform::Field("notes", &Route::notes),
                          platform::Field("comment", &Route::comment),
                          platform::Field("start", &Route::start),
                          platform::Field("kind", &Route::kind),
                          platform::Field("length", &Route::length),
                          platform::Field("speed", &Route::speed),
                          platform::Field("open", &Route::open),
                          platform::Field("big", &Route::big),
                          platform::Field("tiny", &Route::tiny),
                          platform::Field("kinds", &Route::kinds),
                          platform::Field("maybe", &Route::maybe)};
    }
    bool operator==(const Route&) const = default;
};

// Every field set, nothing absent.
inline Route FullRoute() {
    Route route;
    route.name = "Coast";
    route.stops = {{1, "Harbour"}, {2, "Cliff"}};
    route.weights = {5, -7};
    route.notes = {"windy", ""};
    route.comment = "scenic";
    route.start = Point{0, "Gate"};
    route.kind = Kind::Water;
    route.length = 12.25;
    route.speed = 1.1f;
    route.open = true;
    route.big = 1ull << 40;
    route.tiny = -3;
    route.kinds = {Kind::Hill, Kind::Plain};
    route.maybe = {"a", std::nullopt};
    return route;
}

}  // namespace serialtest::Geo

template <>
struct platform::EnumNames<serialtest::Geo::Kind> {
    static constexpr std::array<std::pair<serialtest::Geo::Kind, std::string_view>, 3> entries{{
        {serialtest::Geo::Kind::Plain, "Plain"},
        {serialtest::Geo::Kind::Hill, "Hill"},
        {serialtest::Geo::Kind::Water, "Water"},
    }};
};
