#include "platform/engine/SystemLanguage.h"

#include <algorithm>

#include "platform/core/DotNetText.h"

namespace platform {

namespace {

struct Code {
    std::string_view code;
    SystemLanguage language;
};

constexpr std::array<Code, 48> Codes{{
    {"af", SystemLanguage::Afrikaans},   {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},      {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},   {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},       {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},       {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},    {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},     {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},      {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},      {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},   {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},  {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},     {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},      {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},  {"no", SystemLanguage::Norwegian},
    {"nb", SystemLanguage::Norwegian},   {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},      {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},    {"ru", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},      {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},     {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},        {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},   {"vi", SystemLanguage::Vietnamese},
    {"hi", SystemLanguage::Hindi},       {"zh", SystemLanguage::ChineseSimplified},
}};

// The script or region parts after the language code ("_TW", "-Hant-HK").
bool IsTraditionalChinese(std::string_view rest) {
    rest = rest.substr(0, rest.find_first_of(".@"));
    while (!rest.empty()) {
        rest.remove_prefix(1);
        const auto part = rest.substr(0, rest.find_first_of("_-"));
        if (part == "tw" || part == "hk" || part == "mo" || part == "hant") return true;
        rest.remove_prefix(part.size());
    }
    return false;
}

}  // namespace

SystemLanguage SystemLanguageOfLocale(std::string_view locale) {
    const std::string lower = ToLowerAscii(locale);
    const std::string_view name(lower);
    const auto end = name.find_first_of("_-.@");
    const auto code = name.substr(0, end);
    const auto* found = std::find_if(Codes.begin(), Codes.end(),
                                     [&](const Code& entry) { return entry.code == code; });
    if (found == Codes.end()) return SystemLanguage::Unknown;
    if (found->language == SystemLanguage::ChineseSimplified &&
        IsTraditionalChinese(name.substr(code.size())))
        return SystemLanguage::ChineseTraditional;
    return found->language;
}

}  // namespace platform
