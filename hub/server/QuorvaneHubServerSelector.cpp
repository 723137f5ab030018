#include "hub/server/QuorvaneHubServerSelector.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "hub/core/CatalogJson.h"
#include "platform/core/Exception.h"

namespace hub {

namespace {

using platform::CancellationToken;
using platform::Task;

Task<bool> Ping(std::shared_ptr<IServerLoaderDirector> loader, std::string url, CancellationToken token) {
    std::string text;
    try {
        text = co_await loader->LoadStringAsync(url, token);
    } catch (const platform::OperationCanceledException&) {
        // Only the download's own time limit lets the selection go on.
        if (token.IsCancellationRequested()) throw;
        co_return false;
    }
    if (token.IsCancellationRequested() || text.empty()) co_return false;
    const auto answer = QuorvaneHubServerSelector::TryDeserializeJson<QuorvaneHubServerSelector::MessageContainer>(
        url, text);
    co_return answer && *answer->message == "pong";
}

Task<std::string> FirstAnswering(std::shared_ptr<IServerLoaderDirector> loader, std::vector<platform::Uri> urls,
                                 std::vector<std::string> texts, CancellationToken token) {
    for (std::size_t i = 0; i < urls.size(); ++i) {
        const bool answered = co_await Ping(loader, QuorvaneHubServerSelector::GetPingUrlFromCatalogUrl(urls[i]), token);
        if (token.IsCancellationRequested()) co_return std::string();
        if (answered) co_return texts[i];
    }
    co_return std::string();
}

}  // namespace

std::string QuorvaneHubServerSelector::MessageContainer::ToString() const {
    return "message=" + message.value_or(std::string());
}

void from_json(const nlohmann::json& json, QuorvaneHubServerSelector::MessageContainer& record) {
    CatalogJson::RequireObject(json, "a ping answer");
    record.message = CatalogJson::ReadText(json, "message");
}

QuorvaneHubServerSelector::QuorvaneHubServerSelector(std::vector<std::string> catalogUrls,
                                                     std::shared_ptr<IServerLoaderDirector> loader)
    : _catalogTexts(std::move(catalogUrls)), _loader(std::move(loader)) {
    _catalogUrls.reserve(_catalogTexts.size());
    for (const std::string& text : _catalogTexts) {
        auto uri = platform::Uri::TryCreate(text);
        if (!uri) throw platform::ArgumentException("Invalid URL: '" + text + "' is not a valid absolute URI.");
        _catalogUrls.push_back(*std::move(uri));
    }
}

Task<std::string> QuorvaneHubServerSelector::SelectWorkingUrlAsync(CancellationToken token) const {
    return FirstAnswering(_loader, _catalogUrls, _catalogTexts, std::move(token));
}

Task<bool> QuorvaneHubServerSelector::IsServerAvailable(std::string url, CancellationToken token) const {
    return Ping(_loader, std::move(url), std::move(token));
}

std::string QuorvaneHubServerSelector::GetPingUrlFromCatalogUrl(const platform::Uri& uri) {
    return uri.Scheme() + "://" + uri.Authority() + "/ping";
}

}  // namespace hub
