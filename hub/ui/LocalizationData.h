#pragma once

#include <string>
#include <unordered_map>

namespace hub {

// The download prompt's two texts in one language.
struct LanguageData {
    std::string subtitle;
    std::string downloadButton;
};

// The root of the download prompt's localisation document: texts by language code.
struct LocalizationData {
    std::unordered_map<std::string, LanguageData> localizations;
};

}  // namespace hub
