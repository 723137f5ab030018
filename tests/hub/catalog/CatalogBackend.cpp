#include "tests/hub/catalog/CatalogBackend.h"

#include <fstream>

#include "hub/core/HubSettings.h"

namespace catalogtest {

namespace {

std::string GameIds(const std::vector<hub::GameDataDTO>& games) {
    std::string text;
    for (const auto& game : games) text += (text.empty() ? "" : ",") + game.id.value_or("?");
    return text;
}

}  // namespace

CatalogBackendTest::CatalogBackendTest() { SetTimeLimit(3600); }

CatalogBackendTest::~CatalogBackendTest() {
    if (backend_) backend_->Stop();
    hub::HubSettings::ResetCurrent();
}

std::string CatalogBackendTest::Outline(const hub::CatalogBatch& batch) {
    std::string text;
    for (const auto& [name, games] : batch) text += (text.empty() ? "" : "|") + name + ":" + GameIds(games);
    return text;
}

std::string CatalogBackendTest::Outline(const std::vector<hub::CategoryDTO>& groups) {
    std::string text;
    for (const auto& group : groups)
        text += (text.empty() ? "" : "|") + group.id.value_or("?") + ":" + GameIds(group.bundles.value_or(
                                                                              std::vector<hub::GameDataDTO>()));
    return text;
}

void CatalogBackendTest::Write(std::string_view relative, std::string_view text) const {
    const auto file = content_.Path() / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

hub::DevBackend& CatalogBackendTest::Start(std::size_t pageSize, std::filesystem::path folder) {
    hub::DevBackendOptions options;
    options.contentFolder = folder.empty() ? content_.Path() : std::move(folder);
    options.catalogPageSize = pageSize;
    options.categoryPageSize = pageSize;
    backend_ = std::make_unique<hub::DevBackend>(std::move(options));
    backend_->Start(0);
    return *backend_;
}

void CatalogBackendTest::AddFault(std::string pattern, std::string_view kind) {
    const auto fault = hub::BackendFault::TryMake(std::move(pattern), kind);
    ASSERT_TRUE(fault.has_value()) << kind;
    backend_->AddFault(*fault);
}

std::string CatalogBackendTest::Url(std::string_view path) const { return backend_->Address() + std::string(path); }

std::vector<std::string> CatalogBackendTest::Requests() const { return backend_->Requests(); }

void CatalogBackendTest::SetTimeLimit(double seconds) const {
    auto settings = hub::HubSettings::Current();
    settings.SetDownloadTimeoutSeconds(seconds);
    hub::HubSettings::SetCurrent(settings);
}

}  // namespace catalogtest
