#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "hub/catalog/HubCatalogDTO.h"
#include "hub/catalog/HubCategoryDTO.h"

namespace hub {

// The content folder of the development backend:
//   catalog.json     the home catalog, one document of rows (paged by "catalog?page=N")
//   categories.json  every category with all its games ("catalog/categories", and paged by
//                    "catalog/category/ID?page=N")
//   anything else    served as a plain file (icons, game archives, web game pages)
// "${BASE}" in the JSON files stands for the backend's own address, so records can name
// icons and archives served by the same backend; the server puts the address in as it
// writes each JSON answer.
class DevBackendContent {
public:
    static constexpr std::string_view kBasePlaceholder = "${BASE}";

    // Reads and checks both documents (each may be missing); a malformed one is a
    // FormatException naming the file.
    explicit DevBackendContent(std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return folder_; }

    // Games number (page - 1) * pageSize onwards of the catalog, at most pageSize of them,
    // regrouped under their rows; no rows past the last game. Absent without catalog.json.
    std::optional<HubCatalogDTO> CatalogPage(int page, std::size_t pageSize) const;
    // Absent without categories.json.
    std::optional<HubCatalogDTO> Categories() const;
    // The same slice of the first category with that id; absent when there is none.
    std::optional<HubCategoryDTO> CategoryPage(std::string_view id, int page,
                                               std::size_t pageSize) const;

    // The regular file an address path names inside the folder (a folder gives its
    // index.html); absent for anything outside the folder or missing.
    std::optional<std::filesystem::path> Resolve(std::string_view urlPath) const {
        return ResolveIn(folder_, urlPath);
    }
    // The same inside any folder.
    static std::optional<std::filesystem::path> ResolveIn(const std::filesystem::path& folder,
                                                          std::string_view urlPath);
    static std::string ReadFile(const std::filesystem::path& file);
    static std::string ContentType(const std::filesystem::path& file);
    static bool IsJson(const std::filesystem::path& file);

private:
    std::optional<HubCatalogDTO> LoadDocument(std::string_view fileName) const;

    std::filesystem::path folder_;
    std::optional<HubCatalogDTO> catalog_;
    std::optional<HubCatalogDTO> categories_;
};

}  // namespace hub
