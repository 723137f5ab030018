#pragma once

#include <string>
#include <utility>

#include "hub/catalog/HubCatalogDTO.h"

namespace hub {

// Flattening of a catalog document into (group name, game) entries, shared by the
// catalog page source and the static catalog source.
struct CatalogEntries {
    // The name that groups a row's games; a group without a name groups under "".
    static std::string GroupName(const CategoryDTO& group);

    // FormatException unless every group has a "bundles" array: a group without one
    // cannot be flattened, so such a document is no catalog.
    static void RequireBundles(const HubCatalogDTO& document);

    // Appends (group name, game) for every game of every group, both in document
    // order, moving the games out of the document.
    template <typename Queue>
    static void Append(HubCatalogDTO&& document, Queue& queue) {
        if (!document.data) return;
        for (CategoryDTO& group : *document.data) {
            if (!group.bundles) continue;
            const std::string name = GroupName(group);
            for (GameDataDTO& game : *group.bundles) queue.push_back({name, std::move(game)});
        }
    }
};

}  // namespace hub
