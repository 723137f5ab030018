#include "hub/catalog/CategoryPagination.h"

#include <utility>

namespace hub {

CategoryPagination::CategoryPagination(std::optional<std::string> urlFormat, std::string id,
                                       std::shared_ptr<IServerLoaderDirector> loader)
    : Pagination(std::move(urlFormat), std::move(loader)), _id(std::move(id)) {}

void CategoryPagination::BufferContainer(HubCategoryDTO* page) {
    if (page == nullptr || !page->data || page->data->empty()) {
        IsEndReached = true;
        return;
    }
    for (GameDataDTO& game : *page->data) Buffer.push_back({_id, std::move(game)});
}

}  // namespace hub
