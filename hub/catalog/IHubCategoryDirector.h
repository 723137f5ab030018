#pragma once

#include <memory>
#include <vector>
#include <string>

#include "hub/catalog/GameContainer.h"
#include "hub/server/IServerLoaderDirector.h"
#include "platform/core/Event.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace hub {

// The categories: the list of all of them with all their games, and one current
// category loaded page by page. Main thread only.
class IHubCategoryDirector {
public:
    virtual ~IHubCategoryDirector() = default;

    // Every category: the live list itself, kept for the director's life.
    virtual const std::vector<std::shared_ptr<GameContainer>>& Categories() const = 0;
    // The current category; replaced when another one is opened, so holders read it
    // again after OnCategoryUpdate.
    virtual std::shared_ptr<const GameContainer> Category() const = 0;
    virtual platform::Event<>& OnCategoriesUpdate() = 0;
    // Carries the id of the category that got games.
    virtual platform::Event<const std::string&>& OnCategoryUpdate() = 0;
    // Empties the list and reads it: the limited list, the backend's category list or,
    // when no server was selected, the static category file at `categoryUrl`.
    virtual platform::Task<bool> InitializeAsync(std::string categoryUrl, platform::CancellationToken token,
                                                 ProgressSink progress) = 0;
    // Appends what the list source still hands out.
    virtual platform::Task<bool> LoadCategories(ProgressSink progress) = 0;
    // Opens category `id` (from its first page when it is not the current one) and
    // appends its next page; `count` is not used: a call takes one whole page.
    virtual platform::Task<bool> LoadCategoryData(std::string id, int count, ProgressSink progress) = 0;
};

}  // namespace hub
