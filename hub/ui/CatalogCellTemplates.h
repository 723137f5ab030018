#pragma once

#include <string_view>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace hub {

// The cells of the catalog lists, each a template of its own so the lists can
// clone them: the plain and the category header, the sideways row and the
// row of three tiles. Their rectangles give the rows' extents.
struct CatalogCellTemplates {
    static constexpr std::string_view HeaderKey = "UI/ScrollerHeader";
    static constexpr std::string_view HeaderAbyssKey = "UI/ScrollerHeaderAbyss";
    static constexpr std::string_view HorizontalScrollKey = "UI/ScrollerHorizontalScroll";
    static constexpr std::string_view ContainerKey = "UI/CatalogContainerHorizontal";

    static constexpr float Width = 1080;
    static constexpr float HeaderHeight = 120;
    static constexpr float RowHeight = 440;

    static platform::SceneObject& BuildHeader(platform::Transform* parent);
    static platform::SceneObject& BuildHeaderAbyss(platform::Transform* parent);
    static platform::SceneObject& BuildHorizontalScroll(platform::Transform* parent);
    static platform::SceneObject& BuildContainer(platform::Transform* parent);
};

}  // namespace hub
