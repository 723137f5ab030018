/*
 * Builds store links from a package id and opens links through the system.
 */
#include "hub/ui/HubLinks.h"

#include "framework/log/Log.h"
#include "platform/core/Exception.h"
#include "platform/engine/UrlOpener.h"
#include "platform/net/Uri.h"

namespace hub {

std::string HubLinks::StorePage(std::string_view androidBundle) {
    // Escaping keeps the id a single query value: an "&" becomes "%26" and can't start another
    // parameter.
    return std::string(StoreWebHost) + "/store/apps/details?id=" + platform::Uri::EscapeDataString(androidBundle);
}

std::string HubLinks::StoreAppLink(std::string_view androidBundle) {
    return "market://details?id=" + platform::Uri::EscapeDataString(androidBundle);
}

void HubLinks::Open(const std::string& url) {
    try {
        platform::UrlOpener::OpenURL(url);
    } catch (const platform::Exception& error) {
        framework::Log::Warning("Could not open " + url + ": " + error.Message());
    }
}

}  // namespace hub
