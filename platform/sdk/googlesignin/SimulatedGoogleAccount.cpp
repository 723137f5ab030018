#include "platform/sdk/googlesignin/SimulatedGoogleAccount.h"

#include <nlohmann/json.hpp>

#include "platform/core/Guid.h"

namespace platform::googlesignin {

namespace {

constexpr std::string_view kIdTokenPrefix = "sgid.";
constexpr std::string_view kHexDigits = "0123456789abcdef";

std::string ToHex(std::string_view bytes) {
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const unsigned char byte : bytes) {
        hex += kHexDigits[byte >> 4];
        hex += kHexDigits[byte & 0x0F];
    }
    return hex;
}

std::optional<std::string> FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const auto high = kHexDigits.find(hex[i]);
        const auto low = kHexDigits.find(hex[i + 1]);
        if (high == std::string_view::npos || low == std::string_view::npos) return std::nullopt;
        bytes += static_cast<char>((high << 4) | low);
    }
    return bytes;
}

std::string RandomPart() {
    std::string guid = NewGuid();
    std::erase(guid, '-');
    return guid;
}

}  // namespace

std::string SimulatedGoogleAccount::IssueIdToken() const {
    const nlohmann::json claims = {{"sub", userId}, {"email", email}, {"name", displayName}};
    return std::string(kIdTokenPrefix) + ToHex(claims.dump()) + "." + RandomPart();
}

std::string SimulatedGoogleAccount::IssueAuthCode() const { return "4/" + RandomPart(); }

std::optional<SimulatedGoogleAccount> SimulatedGoogleAccount::FromIdToken(std::string_view idToken) {
    if (!idToken.starts_with(kIdTokenPrefix)) return std::nullopt;
    idToken.remove_prefix(kIdTokenPrefix.size());
    const auto dot = idToken.find('.');
    if (dot == std::string_view::npos || dot + 1 == idToken.size()) return std::nullopt;
    const auto decoded = FromHex(idToken.substr(0, dot));
    if (!decoded) return std::nullopt;
    const auto claims = nlohmann::json::parse(*decoded, nullptr, false);
    if (!claims.is_object()) return std::nullopt;
    const auto text = [&claims](const char* name) {
        const auto found = claims.find(name);
        return found != claims.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    SimulatedGoogleAccount account{text("sub"), text("email"), text("name")};
    if (account.userId.empty()) return std::nullopt;
    return account;
}

}  // namespace platform::googlesignin
