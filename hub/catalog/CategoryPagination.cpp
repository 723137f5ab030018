#include "hub/catalog/CategoryPagination.h"

#include <utility>

namespace hub {

CategoryPagination::CategoryPagination(std::optional<std::string> urlFormat, std::string id,
                                       std::shared_ptr<IServerLoaderDirector> loader)
    : Pagination(std::move(urlFormat), std::move(loader)), _id(std::move(id)) {}

void CategoryPagination::BufferContainer(const HubCategoryDTO* page) {
    if (page == nullptr || !page->data || page->data->empty()) {
        IsEndReached = true;
        return;
    }
    for (const GameDataDTO& game : *page->data) Buffer.push_back({_id, game});
}

}  // namespace hub
