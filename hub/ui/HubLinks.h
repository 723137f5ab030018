#pragma once

#include <string>
#include <string_view>

namespace hub {

// Addresses fixed when the hub is built.
struct HubLinks {
    // The invite to the hub's community chat.
    static constexpr std::string_view DiscordInvite = "https://discord.gg/quorvane-hub";
    // The store's web host.
    static constexpr std::string_view StoreWebHost = "https://play.google.com";

    // The store's web page of an app; the package id is percent-encoded.
    static std::string StorePage(std::string_view androidBundle);
    // The store app's own link to an app; the package id is percent-encoded.
    static std::string StoreAppLink(std::string_view androidBundle);

    // Opens the link with the system; a refusal is logged, not thrown.
    static void Open(const std::string& url);
};

}  // namespace hub
