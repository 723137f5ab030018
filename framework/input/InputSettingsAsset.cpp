#include "framework/input/InputSettingsAsset.h"

#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Exception.h"

namespace framework {

namespace {

using nlohmann::json;

[[noreturn]] void Invalid(std::string_view why) {
    throw platform::FormatException("The input settings are not valid: " + std::string(why));
}

const json* Find(const json& object, std::string_view field) {
    const auto it = object.find(field);
    return it == object.end() ? nullptr : &*it;
}

template <typename T>
void ReadNumber(const json& object, std::string_view field, T& target) {
    const json* value = Find(object, field);
    if (!value) return;
    if (!value->is_number()) Invalid(std::string(field) + " is not a number");
    target = value->get<T>();
}

}  // namespace

std::shared_ptr<InputSettingsAsset> InputSettingsAsset::FromJson(std::string_view text) {
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) Invalid("the text is not a JSON object");
    auto asset = std::make_shared<InputSettingsAsset>();
    const json* settings = Find(root, "inputSettings");
    if (!settings) return asset;
    if (!settings->is_object()) Invalid("inputSettings is not an object");
    InputSettings& target = *asset->inputSettings;
    if (const json* resolution = Find(*settings, "inputResolution")) {
        if (!resolution->is_object()) Invalid("inputResolution is not an object");
        ReadNumber(*resolution, "x", target.inputResolution.x);
        ReadNumber(*resolution, "y", target.inputResolution.y);
    }
    ReadNumber(*settings, "swipeMinimumDistance", target.swipeMinimumDistance);
    ReadNumber(*settings, "directionThreshold", target.directionThreshold);
    ReadNumber(*settings, "maxSwipeTimeSeconds", target.maxSwipeTimeSeconds);
    return asset;
}

}  // namespace framework
