/*
 * Turns record kinds and ad places into the strings used in reports. Both operators pass their own
 * table to one shared lookup, which throws for a value the table lacks instead of returning a
 * default.
 */
#include "hub/analytics/EventNamingBinder.h"

#include <map>

#include "platform/core/EnumNames.h"
#include "platform/core/Exception.h"

namespace hub {

namespace {

// Returns a reference into the table, so the table must outlive the result. Both callers pass
// function-local statics, which are built on first use and last until the program ends.
template <typename Key>
const std::string& Lookup(const std::map<Key, std::string>& table, Key key) {
    const auto found = table.find(key);
    if (found == table.end())
        throw platform::KeyNotFoundException("The given key '" + platform::ToString(key) +
                                             "' was not present in the dictionary.");
    return found->second;
}

}  // namespace

const std::string& EventNamingBinder::operator[](EventType type) const {
    static const std::map<EventType, std::string> names{
        {EventType::ShowAd, "show_ad"},
        {EventType::FPSReport, "fps_report"},
        {EventType::PlaytimeReport, "playtime_report"},
        {EventType::StartSession, "start_session"},
        {EventType::ShowBundle, "show_bundle"},
        {EventType::StartBundle, "start_bundle"},
    };
    return Lookup(names, type);
}

const std::string& EventNamingBinder::operator[](AdPlace place) const {
    static const std::map<AdPlace, std::string> names{
        {AdPlace::Menu, "MENU"},
        {AdPlace::AfkGlobal, "AFK_GLOBAL"},
        {AdPlace::SdkGame, "SDK_GAME"},
        {AdPlace::Playgama, "PLAYGAMA"},
        {AdPlace::Playhop, "PLAYHOP"},
    };
    return Lookup(names, place);
}

}  // namespace hub
