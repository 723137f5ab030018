/*
 * Stands in for the attribution service by logging each call and answering two of them later
 * through delivery_. initSDK stores the receiver that startSDK will report to, so it has to come
 * first for conversion data to arrive. attributeAndOpenStore takes its own receiver instead.
 * Receivers are held weakly, so one that is gone by delivery time is skipped.
 */
#include "platform/sdk/appsflyer/SimulatedAppsFlyer.h"

#include <fmt/format.h>

#include "platform/core/DotNetText.h"

namespace platform::appsflyer {

// Entries come out in key order because the table is a std::map, which keeps log lines comparable.
// The separator is added only once text has content: a=1 and b=2 become "a=1", then "a=1, b=2". An
// empty table gives "{}".
std::string SimulatedAppsFlyer::TableText(const std::map<std::string, std::string>& table) {
    std::string text;
    for (const auto& [key, value] : table) text += (text.empty() ? "" : ", ") + key + "=" + value;
    return "{" + text + "}";
}

void SimulatedAppsFlyer::initSDK(const std::string& devKey, const std::string& appID,
                                 std::weak_ptr<IAppsFlyerConversionData> receiver) {
    // The key is a secret of the build: the log names its length only.
    answers_.Record("initSDK", fmt::format("key of {} characters, {}, {}", devKey.size(), appID,
                                           receiver.expired() ? "no receiver" : "receiver"));
    // A second call replaces both key and receiver; a delivery already scheduled by startSDK keeps
    // the receiver it captured.
    devKey_ = devKey;
    conversionReceiver_ = std::move(receiver);
}

void SimulatedAppsFlyer::setIsDebug(bool shouldEnable) { answers_.Record("setIsDebug", BoolText(shouldEnable)); }

void SimulatedAppsFlyer::startSDK() {
    const SimulatedAnswer answer = answers_.Next("startSDK");
    // Set at once and whatever the answer is, so Started() tells that the call was made, not that
    // it succeeded.
    started_ = true;
    // The answer and the weak pointer are captured by value, because both locals are gone when the
    // delivery runs.
    delivery_.After(answer, [answer, weak = conversionReceiver_] {
        const auto receiver = weak.lock();
        if (!receiver) return;
        if (answer.Succeeds())
            receiver->onConversionDataSuccess(OrganicConversionData);
        else
            receiver->onConversionDataFail(answer.message);
    });
}

void SimulatedAppsFlyer::logAdRevenue(const AFAdRevenueData& data,
                                      const std::map<std::string, std::string>& additionalParameters) {
    // fmt writes the 8-bit mediationNetwork as a number, not as a character.
    answers_.Record("logAdRevenue", fmt::format("{}, {}, {}, {}, {}", data.monetizationNetwork, data.mediationNetwork,
                                                data.currencyIso4217Code, FloatText(data.eventRevenue),
                                                TableText(additionalParameters)));
}

void SimulatedAppsFlyer::attributeAndOpenStore(const std::string& appID, const std::string& campaign,
                                               const std::map<std::string, std::string>& userParams,
                                               std::weak_ptr<IAppsFlyerUserInvite> receiver) {
    const SimulatedAnswer answer = answers_.Next(
        "attributeAndOpenStore", fmt::format("{}, {}, {}, {}", appID, campaign, TableText(userParams),
                                             receiver.expired() ? "no receiver" : "receiver"));
    // A failure ends here: no store page is recorded and the receiver hears nothing.
    if (!answer.Succeeds()) return;
    const std::string link = "https://play.google.com/store/apps/details?id=" + appID;
    // Recorded before the delivery, so the opening shows even if the receiver is gone when the
    // link is due.
    storeOpenings_.push_back(link);
    delivery_.After(answer, [link, weak = std::move(receiver)] {
        if (const auto invite = weak.lock()) invite->onOpenStoreLinkGenerated(link);
    });
}

}  // namespace platform::appsflyer
