#pragma once

#include <gmock/gmock.h>

#include "hub/core/IAnalyticsDirector.h"

namespace localgamestest {

class MockAnalyticsDirector : public hub::IAnalyticsDirector {
public:
    MOCK_METHOD(void, BeginOpenedGame, (const std::string&, std::int64_t), (override));
    MOCK_METHOD(void, OpenedGameInitialized, (const std::string&, float), (override));
    MOCK_METHOD(void, CloseGame, (const std::string&), (override));
    MOCK_METHOD(void, ShowAdResult,
                (hub::AnalyticsAction, hub::AdType, hub::AdPlace, const std::string&,
                 const std::string&, hub::AdInfo, hub::ErrorInfo),
                (override));
    MOCK_METHOD(void, HandleAdStartOpening, (hub::AnalyticsAction, hub::AdType, const std::string&),
                (override));
    MOCK_METHOD(void, TechAnalytics, (const std::string&), (override));
    MOCK_METHOD(void, FpsReport, (const std::string&, const std::string&, const std::string&),
                (override));
    MOCK_METHOD(void, PlaytimeReport, (const std::string&, const std::string&), (override));
    MOCK_METHOD(void, StartSessionReport, (), (override));
    MOCK_METHOD(void, SendInstallEvent, (), (override));
    MOCK_METHOD(void, OpenClickCrossPromo, (const std::string&, std::int64_t, const std::string&),
                (override));
    MOCK_METHOD(void, MenuShowBundle, (const std::string&), (override));
    MOCK_METHOD(bool, MenuShowBundleOnce, (const std::string&), (override));
    MOCK_METHOD(std::shared_ptr<hub::ShowBundleStatistics>, GetShowBundleStatistics, (), (override));
};

}  // namespace localgamestest
