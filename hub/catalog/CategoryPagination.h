#pragma once

#include <memory>
#include <optional>
#include <string>

#include "hub/catalog/HubCategoryDTO.h"
#include "hub/catalog/Pagination.h"

namespace hub {

// The games of one category, one server page per request
// ("catalog/category/" + id + "?page={0}"), queued under the category id. A page
// without games ends them.
class CategoryPagination final : public Pagination<GameDataDTO, HubCategoryDTO> {
public:
    CategoryPagination(std::optional<std::string> urlFormat, std::string id,
                       std::shared_ptr<IServerLoaderDirector> loader);

protected:
    void BufferContainer(HubCategoryDTO* page) override;

private:
    std::string _id;
};

}  // namespace hub
