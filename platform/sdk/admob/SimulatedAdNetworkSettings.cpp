/*
 * Turns JSON text into the settings record of the simulated ad network. Parsed accepts only an
 * object, AnswerFrom reads one answer node, and FromJson lays the keys it finds over the record's
 * defaults. Parsed and FromJson rethrow the JSON library's errors as FormatException.
 */
#include "platform/sdk/admob/SimulatedAdNetworkSettings.h"

#include <nlohmann/json.hpp>

#include "platform/core/Exception.h"
#include "platform/core/File.h"

namespace platform::admob {

namespace {

using nlohmann::json;

// Missing keys fall back one by one: {"result": "fail", "code": 3} fails with code 3 after one
// frame with no message, and an empty object succeeds.
SimulatedAnswer AnswerFrom(const json& node) {
    SimulatedAnswer answer;
    const std::string result = node.value("result", "succeed");
    if (result == "succeed") {
        answer.kind = SimulatedAnswer::Kind::Succeed;
    } else if (result == "fail") {
        answer.kind = SimulatedAnswer::Kind::Fail;
    } else if (result == "never") {
        answer.kind = SimulatedAnswer::Kind::Never;
    } else {
        // An unknown word is refused, so a misspelt result does not pass as success.
        throw FormatException("Unknown simulated answer: " + result);
    }
    answer.frames = node.value("frames", 1);
    answer.seconds = node.value("seconds", 0.0);
    answer.code = node.value("code", 0);
    answer.message = node.value("message", std::string());
    return answer;
}

json Parsed(const std::string& text) {
    try {
        json document = json::parse(text);
        // Text such as [1] is valid JSON but has no keys to look up. This exception passes the
        // handler below, which takes only the library's own type.
        if (!document.is_object()) throw FormatException("Simulated ad network settings must be an object");
        return document;
    } catch (const json::exception& error) {
        throw FormatException(std::string("Simulated ad network settings: ") + error.what());
    }
}

}  // namespace

SimulatedAnswer ReadSimulatedAnswer(const std::string& text) { return AnswerFrom(Parsed(text)); }

SimulatedAdNetworkSettings SimulatedAdNetworkSettings::FromJson(const std::string& text) {
    const json document = Parsed(text);
    SimulatedAdNetworkSettings settings;
    try {
        if (const auto answers = document.find("answers"); answers != document.end())
            for (const auto& [operation, node] : answers->items()) settings.answers[operation] = AnswerFrom(node);
        // The field's current value is the fallback, so the defaults are written only in the
        // struct.
        settings.revenueMicros = document.value("revenueMicros", settings.revenueMicros);
        settings.currency = document.value("currency", settings.currency);
        settings.countdownSeconds = document.value("countdownSeconds", settings.countdownSeconds);
        settings.autoClose = document.value("autoClose", settings.autoClose);
        if (const auto reward = document.find("reward"); reward != document.end()) {
            settings.rewardType = reward->value("type", settings.rewardType);
            settings.rewardAmount = reward->value("amount", settings.rewardAmount);
        }
        if (const auto banner = document.find("banner"); banner != document.end()) {
            settings.bannerWidth = banner->value("width", settings.bannerWidth);
            settings.bannerHeight = banner->value("height", settings.bannerHeight);
        }
        if (const auto adapters = document.find("adapters"); adapters != document.end()) {
            // Listed adapters replace the default entry instead of joining it; an empty object
            // leaves none.
            settings.adapters.clear();
            // Only the exact text "Ready" counts as ready; other strings mean NotReady, and a
            // value that is not a string throws.
            for (const auto& [name, state] : adapters->items())
                settings.adapters[name] =
                    state.get<std::string>() == "Ready" ? AdapterState::Ready : AdapterState::NotReady;
        }
        if (const auto consent = document.find("consent"); consent != document.end()) {
            settings.canRequestAds = consent->value("canRequestAds", settings.canRequestAds);
            // Applies when the consent object lacks this key; without a consent object the
            // struct's default stays.
            const std::string status = consent->value("statusAfterUpdate", std::string("NotRequired"));
            const auto parsed = Parse<ConsentStatus>(status);
            if (!parsed) throw FormatException("Unknown consent status: " + status);
            settings.statusAfterUpdate = *parsed;
        }
    } catch (const json::exception& error) {
        // Reached by values of the wrong type, such as text for autoClose.
        throw FormatException(std::string("Simulated ad network settings: ") + error.what());
    }
    return settings;
}

// Catches nothing, so a FormatException from the parsing reaches the caller.
SimulatedAdNetworkSettings SimulatedAdNetworkSettings::FromFile(const std::filesystem::path& path) {
    const auto bytes = File::ReadAllBytes(path);
    return FromJson(std::string(bytes.begin(), bytes.end()));
}

}  // namespace platform::admob
