#include "app/devbackend/DevBackendContent.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "hub/core/CatalogJson.h"
#include "platform/core/DotNetText.h"
#include "platform/core/Exception.h"

namespace hub {

namespace {

constexpr const char* kPageMessage = "ok";

// [begin, end) of a page over `total` items; empty past the end.
std::pair<std::size_t, std::size_t> PageRange(int page, std::size_t pageSize,
                                              std::size_t total) {
    if (page < 1 || pageSize == 0) return {total, total};
    const std::size_t begin = static_cast<std::size_t>(page - 1) * pageSize;
    if (begin >= total || begin / pageSize != static_cast<std::size_t>(page - 1))
        return {total, total};
    return {begin, std::min(total, begin + pageSize)};
}

}  // namespace

DevBackendContent::DevBackendContent(std::filesystem::path folder) : folder_(std::move(folder)) {
    if (!std::filesystem::is_directory(folder_))
        throw platform::IOException("Content folder not found: " + folder_.string());
    catalog_ = LoadDocument("catalog.json");
    categories_ = LoadDocument("categories.json");
}

std::optional<HubCatalogDTO> DevBackendContent::LoadDocument(std::string_view fileName) const {
    const std::filesystem::path file = folder_ / fileName;
    if (!std::filesystem::is_regular_file(file)) return std::nullopt;
    try {
        auto document = CatalogJson::Parse<HubCatalogDTO>(ReadFile(file));
        if (!document || !document->data)
            throw platform::FormatException("the document has no \"data\" array");
        return document;
    } catch (const platform::FormatException& error) {
        throw platform::FormatException(file.string() + ": " + error.Message());
    }
}

std::optional<HubCatalogDTO> DevBackendContent::CatalogPage(int page,
                                                            std::size_t pageSize) const {
    if (!catalog_) return std::nullopt;
    struct Entry {
        const CategoryDTO* row;
        const GameDataDTO* game;
    };
    std::vector<Entry> entries;
    for (const CategoryDTO& row : *catalog_->data)
        if (row.bundles)
            for (const GameDataDTO& game : *row.bundles) entries.push_back({&row, &game});

    HubCatalogDTO result;
    result.message = kPageMessage;
    result.data.emplace();
    const auto [begin, end] = PageRange(page, pageSize, entries.size());
    for (std::size_t i = begin; i < end; ++i) {
        if (i == begin || entries[i - 1].row != entries[i].row) {
            CategoryDTO group;
            group.id = entries[i].row->id;
            group.name = entries[i].row->name;
            group.bundles.emplace();
            result.data->push_back(std::move(group));
        }
        result.data->back().bundles->push_back(*entries[i].game);
    }
    return result;
}

std::optional<HubCatalogDTO> DevBackendContent::Categories() const {
    if (!categories_) return std::nullopt;
    HubCatalogDTO result = *categories_;
    result.message = kPageMessage;
    return result;
}

std::optional<HubCategoryDTO> DevBackendContent::CategoryPage(std::string_view id, int page,
                                                              std::size_t pageSize) const {
    if (!categories_) return std::nullopt;
    for (const CategoryDTO& category : *categories_->data) {
        if (category.id != id) continue;
        HubCategoryDTO result;
        result.message = kPageMessage;
        result.data.emplace();
        const std::size_t total = category.bundles ? category.bundles->size() : 0;
        const auto [begin, end] = PageRange(page, pageSize, total);
        for (std::size_t i = begin; i < end; ++i) result.data->push_back((*category.bundles)[i]);
        return result;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> DevBackendContent::ResolveIn(const std::filesystem::path& folder,
                                                                 std::string_view urlPath) {
    if (!platform::StartsWith(urlPath, "/")) return std::nullopt;
    std::filesystem::path file = folder;
    std::istringstream segments{std::string(urlPath)};
    for (std::string segment; std::getline(segments, segment, '/');) {
        if (segment.empty()) continue;
        if (segment == "." || segment == ".." ||
            segment.find_first_of(std::string_view("\\\0", 2)) != std::string::npos)
            return std::nullopt;
        file /= segment;
    }
    if (std::filesystem::is_directory(file)) file /= "index.html";
    if (!std::filesystem::is_regular_file(file)) return std::nullopt;
    return file;
}

std::string DevBackendContent::ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw platform::IOException("Cannot read " + file.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool DevBackendContent::IsJson(const std::filesystem::path& file) {
    return platform::ToLowerAscii(file.extension().string()) == ".json";
}

std::string DevBackendContent::ContentType(const std::filesystem::path& file) {
    const std::string extension = platform::ToLowerAscii(file.extension().string());
    if (extension == ".json") return "application/json; charset=utf-8";
    if (extension == ".png") return "image/png";
    if (extension == ".jpg" || extension == ".jpeg") return "image/jpeg";
    if (extension == ".zip") return "application/zip";
    if (extension == ".html" || extension == ".htm") return "text/html; charset=utf-8";
    if (extension == ".js") return "text/javascript; charset=utf-8";
    if (extension == ".css") return "text/css; charset=utf-8";
    if (extension == ".wasm") return "application/wasm";
    if (extension == ".txt") return "text/plain; charset=utf-8";
    return "application/octet-stream";
}

}  // namespace hub
