#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/SimulatedAnswer.h"
#include "platform/sdk/appsflyer/IAppsFlyer.h"

namespace platform::appsflyer {

// The attribution service, simulated. Every call is logged with its arguments.
// After "startSDK" the conversion data (organic install) arrives, or its failure
// with the answer's message; "attributeAndOpenStore" opens the store page (kept
// in StoreOpenings) and reports its link, or nothing on failure. Answers as
// SimulatedAnswer says; main thread only.
class SimulatedAppsFlyer final : public IAppsFlyer {
public:
    static constexpr const char* OrganicConversionData = R"({"af_status":"Organic","is_first_launch":"true"})";

    SimulatedAnswers& Answers() { return answers_; }
    std::vector<std::string> Calls() const { return answers_.Calls(); }
    bool Started() const { return started_; }
    const std::string& DevKey() const { return devKey_; }
    // The store pages opened, newest last.
    const std::vector<std::string>& StoreOpenings() const { return storeOpenings_; }

    void initSDK(const std::string& devKey, const std::string& appID,
                 std::weak_ptr<IAppsFlyerConversionData> receiver) override;
    void setIsDebug(bool shouldEnable) override;
    void startSDK() override;
    void logAdRevenue(const AFAdRevenueData& adRevenueData,
                      const std::map<std::string, std::string>& additionalParameters) override;
    void attributeAndOpenStore(const std::string& appID, const std::string& campaign,
                               const std::map<std::string, std::string>& userParams,
                               std::weak_ptr<IAppsFlyerUserInvite> receiver) override;

    // "{a=1, b=2}": how the call log writes a table.
    static std::string TableText(const std::map<std::string, std::string>& table);

private:
    SimulatedAnswers answers_;
    SimulatedDelivery delivery_;
    std::weak_ptr<IAppsFlyerConversionData> conversionReceiver_;
    std::string devKey_;
    bool started_ = false;
    std::vector<std::string> storeOpenings_;
};

}  // namespace platform::appsflyer
