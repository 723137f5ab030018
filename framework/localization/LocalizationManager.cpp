#include "framework/localization/LocalizationManager.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "framework/log/Log.h"
#include "platform/core/DotNetText.h"
#include "platform/core/Exception.h"
#include "platform/engine/Application.h"

namespace framework {

namespace {

constexpr std::size_t TableCapacity = 15;
constexpr std::size_t TranslationsCapacity = 3;

// The default flags leave out comments, processing instructions and
// declarations; the document type is kept as a node only so that it can be
// refused. pugixml never reads a DTD nor expands an entity it does not know.
constexpr unsigned ParseFlags = pugi::parse_default | pugi::parse_doctype;

bool IsText(const pugi::xml_node& node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// The text of a node and its descendants in document order, as the XML object
// model reads it. Walked without recursion, so no nesting depth can exhaust
// the stack.
std::string InnerText(const pugi::xml_node& node) {
    if (IsText(node)) return node.value();
    std::string text;
    pugi::xml_node current = node.first_child();
    while (current) {
        if (IsText(current)) text += current.value();
        if (current.first_child()) {
            current = current.first_child();
            continue;
        }
        while (current != node && !current.next_sibling()) current = current.parent();
        if (current == node) break;
        current = current.next_sibling();
    }
    return text;
}

}  // namespace

LocalizationManager::LocalizationManager(std::shared_ptr<const LocalizationSettings> settings)
    : _settings(Checked(std::move(settings))),
      _language(LocalizationSaveKey, DefaultLanguage()) {
    _localization.reserve(TableCapacity);
    LoadLocalization();
}

std::shared_ptr<const LocalizationSettings> LocalizationManager::Checked(
    std::shared_ptr<const LocalizationSettings> settings) {
    if (!settings) throw platform::ArgumentNullException("settings");
    return settings;
}

LanguageType LocalizationManager::DefaultLanguage() const {
    const auto system = platform::Application::SystemLanguage();
    for (const auto& binder : _settings->LanguageBind()) {
        const auto& types = binder.bindSystemTypes;
        if (std::find(types.begin(), types.end(), system) != types.end())
            return binder.localizedType;
    }
    return _settings->DefaultLocalization();
}

void LocalizationManager::LoadLocalization() {
    try {
        const auto& doc = _settings->LocalizationDoc();
        if (!doc)
            throw platform::NullReferenceException("The settings hold no translation document.");
        ReadDocument(*doc);
    } catch (const std::exception& failure) {
        Log::Errored(std::string("Exception in load localization from file: ") + failure.what());
    }
}

void LocalizationManager::ReadDocument(const std::string& text) {
    pugi::xml_document document;
    const auto parsed = document.load_buffer(text.data(), text.size(), ParseFlags);
    if (!parsed)
        throw platform::FormatException(
            fmt::format("{} at offset {}.", parsed.description(), parsed.offset));
    for (const auto& node : document.children())
        if (node.type() == pugi::node_doctype)
            throw platform::NotSupportedException(
                "A document type declaration is not accepted in the translation document.");
    const auto root = document.document_element();
    if (std::string_view(root.name()) != "Keys")
        throw platform::FormatException(
            fmt::format("The root element is \"{}\", not \"Keys\".", root.name()));

    for (const auto& node : root.children()) {
        if (IsText(node))
            throw platform::NullReferenceException(
                "A text inside Keys carries no attributes: \"" + std::string(node.value()) + "\".");
        const std::string key = node.attribute("Key").value();
        if (key.empty() || key.starts_with(StartedComment)) continue;

        const auto translates = node.child("Translates");
        if (!translates)
            throw platform::NullReferenceException("The entry " + key + " has no Translates.");
        std::vector<std::string> translations;
        translations.reserve(TranslationsCapacity);
        for (const auto& translate : translates.children()) {
            std::string translation = InnerText(translate);
            if (translation.empty()) Log::Warning("Null translate! Key=" + key);
            translations.push_back(std::move(translation));
        }

        if (_localization.contains(key)) {
            Log::Warning("Duplicate localization key: " + key + ". Translate skipped");
            continue;
        }
        _localization.emplace(key, std::move(translations));
    }
}

LanguageType LocalizationManager::ActiveLanguage() { return _language.Value(); }

void LocalizationManager::SetLanguage(LanguageType language) {
    _language.SetValue(language);
    _onChangeLocalization.Raise();
}

std::string LocalizationManager::Localize(std::string_view key, std::string_view fallback) {
    if (!key.empty()) {
        const auto it = _localization.find(std::string(key));
        const auto index = static_cast<std::size_t>(ActiveLanguage());
        if (it != _localization.end() && index < it->second.size()) return it->second[index];
    }
    return std::string(fallback.empty() ? DefaultTranslate : fallback);
}

std::string LocalizationManager::LocalizeFormat(std::string_view key, std::string_view fallback,
                                                const std::vector<std::string>& args) {
    return platform::FormatComposite(Localize(key, fallback), args);
}

std::string LocalizationManager::LocalizeFormat(std::string_view key, std::string_view arg0,
                                                std::string_view arg1, std::string_view arg2,
                                                std::string_view fallback) {
    return LocalizeFormat(key, fallback,
                          {std::string(arg0), std::string(arg1), std::string(arg2)});
}

std::string LocalizationManager::LocalizeFormat(std::string_view key, std::string_view arg0,
                                                std::string_view arg1, std::string_view fallback) {
    return LocalizeFormat(key, fallback, {std::string(arg0), std::string(arg1)});
}

std::string LocalizationManager::LocalizeFormat(std::string_view key, std::string_view arg0,
                                                std::string_view fallback) {
    return LocalizeFormat(key, fallback, std::vector<std::string>{std::string(arg0)});
}

}  // namespace framework
