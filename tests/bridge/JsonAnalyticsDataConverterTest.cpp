#include "bridge/JsonAnalyticsDataConverter.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Exception.h"

namespace {

using Quorvane::AnalyticsDataType;
using Quorvane::AnalyticsEventData;
using Quorvane::FpsEvent;
using Quorvane::JsonAnalyticsDataConverter;

TEST(JsonAnalyticsDataConverterTest, ReadsTheKnownKindsAndSendsOthersToTheExtensionHook) {
    const JsonAnalyticsDataConverter converter;
    EXPECT_EQ(converter.ReadJson(R"({"Type":1,"AvgFps":60,"Fps20":0.02,"Fps30":0.1})").Type,
              AnalyticsDataType::FpsEvent);
    EXPECT_EQ(converter.ReadJson(R"({"AvgFps":60,"Type":0})").Type, AnalyticsDataType::Undefined);

    for (const char* json : {R"({"Type":2})", R"({"Type":-1})", R"({"Type":18446744073709551615})"}) {
        SCOPED_TRACE(json);
        EXPECT_THROW(converter.ReadJson(json), platform::ArgumentOutOfRangeException);
    }
    for (const char* json : {R"({"AvgFps":60})", R"({"Type":"1"})", R"({"Type":1.0})",
                             R"({"Type":null})", "[1]", "null", "", "{\"Type\":1"}) {
        SCOPED_TRACE(json);
        EXPECT_THROW(converter.ReadJson(json), platform::FormatException);
    }
}

TEST(JsonAnalyticsDataConverterTest, AFurtherRecordKindCanBeAddedThroughTheHook) {
    struct ExtendedConverter : JsonAnalyticsDataConverter {
        AnalyticsEventData GetExtendedAnalyticsData(std::int64_t type,
                                                    const nlohmann::json& object) const override {
            EXPECT_EQ(object.at("Extra"), "x");
            return AnalyticsEventData{static_cast<AnalyticsDataType>(type)};
        }
    };
    EXPECT_EQ(static_cast<int>(ExtendedConverter().ReadJson(R"({"Type":7,"Extra":"x"})").Type), 7);
}

TEST(JsonAnalyticsDataConverterTest, WritesEveryMemberOfTheRecord) {
    const JsonAnalyticsDataConverter converter;
    FpsEvent sample;
    sample.Type = AnalyticsDataType::FpsEvent;
    sample.AvgFps = 30;
    sample.Fps20 = 0.5f;
    sample.Fps30 = 0.25f;
    EXPECT_EQ(converter.WriteJson(sample), R"({"Type":1,"AvgFps":30,"Fps20":0.5,"Fps30":0.25})");
    EXPECT_EQ(converter.WriteJson(AnalyticsEventData{}), R"({"Type":0})");
}

}  // namespace
