#include "hub/catalog/CatalogEntries.h"

#include "platform/core/Exception.h"

namespace hub {

std::string CatalogEntries::GroupName(const CategoryDTO& group) { return group.name.value_or(std::string()); }

void CatalogEntries::RequireBundles(const HubCatalogDTO& document) {
    if (!document.data) return;
    for (const CategoryDTO& group : *document.data)
        if (!group.bundles) throw platform::FormatException("A group has no \"bundles\" array.");
}

}  // namespace hub
