#include "hub/accounts/TokenContainer.h"

#include <nlohmann/json.hpp>

#include "hub/accounts/AccountJson.h"

namespace hub {

namespace {

std::string Redacted(const std::optional<std::string>& token) { return token ? "[redacted]" : ""; }

}  // namespace

bool TokenContainer::IsComplete() const {
    return accessToken && !accessToken->empty() && refreshToken && !refreshToken->empty();
}

std::string TokenContainer::ToString() const {
    return "accessToken=" + Redacted(accessToken) + "; refreshToken=" + Redacted(refreshToken);
}

std::optional<TokenContainer> TokenContainer::FromJson(std::string_view json) {
    const auto document = AccountJson::Parse(json);
    if (!document.is_object()) return std::nullopt;
    return TokenContainer{AccountJson::Text(document, "accessToken"), AccountJson::Text(document, "refreshToken")};
}

}  // namespace hub
