#include "framework/localization/LocalizationSettings.h"

#include <nlohmann/json.hpp>

#include "platform/core/EnumNames.h"
#include "platform/core/Exception.h"
#include "platform/scene/Resources.h"

namespace framework {

namespace {

using nlohmann::json;

[[noreturn]] void Invalid(std::string_view why) {
    throw platform::FormatException("The localization settings are not valid: " +
                                    std::string(why));
}

template <platform::NamedEnum E>
E Member(const json& value, std::string_view field) {
    if (value.is_string())
        if (const auto member = platform::Parse<E>(value.get<std::string>())) return *member;
    Invalid(std::string(field) + " holds " + value.dump() + ", which names no member");
}

const json* Find(const json& object, std::string_view field) {
    const auto it = object.find(field);
    return it == object.end() ? nullptr : &*it;
}

LanguageBinder Binder(const json& entry) {
    if (!entry.is_object()) Invalid("a LanguageBind entry is not an object");
    LanguageBinder binder;
    if (const json* type = Find(entry, "localizedType"))
        binder.localizedType = Member<LanguageType>(*type, "localizedType");
    if (const json* systems = Find(entry, "bindSystemTypes")) {
        if (!systems->is_array()) Invalid("bindSystemTypes is not an array");
        for (const auto& system : *systems)
            binder.bindSystemTypes.push_back(
                Member<platform::SystemLanguage>(system, "bindSystemTypes"));
    }
    return binder;
}

}  // namespace

LocalizationSettings LocalizationSettings::FromJson(std::string_view text) {
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) Invalid("the text is not JSON");
    if (!root.is_object()) Invalid("the text is not a JSON object");

    LocalizationSettings settings;
    if (const json* language = Find(root, "DefaultLocalization"))
        settings.SetDefaultLocalization(Member<LanguageType>(*language, "DefaultLocalization"));
    if (const json* doc = Find(root, "LocalizationDoc"); doc && !doc->is_null()) {
        if (!doc->is_string()) Invalid("LocalizationDoc is not a resource path");
        settings.SetLocalizationDoc(platform::Resources::LoadText(doc->get<std::string>()));
    }
    if (const json* binders = Find(root, "LanguageBind")) {
        if (!binders->is_array()) Invalid("LanguageBind is not an array");
        std::vector<LanguageBinder> list;
        for (const auto& entry : *binders) list.push_back(Binder(entry));
        settings.SetLanguageBind(std::move(list));
    }
    return settings;
}

}  // namespace framework
