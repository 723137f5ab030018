/*
 * Assembles the toast's node, label and InformedText component, then hides it until Show()
 * activates it.
 */
#include "hub/ui/InformerTemplate.h"

#include "hub/ui/TemplateKit.h"

namespace hub {

InformedText& InformerTemplate::Build(platform::Transform* parent) {
    const TemplateKit kit;
    const auto& theme = kit.Theme();
    auto& toast = TemplateKit::Node("Informer", parent);
    TemplateKit::Place(toast, {0.5f, 0.5f}, {0, 0}, {900, 120});
    kit.TextChild("Text", &toast.GetTransform(), "", theme.fontSizes.body, theme.palette.warning)
        .SetRaycastTarget(false);
    auto& informer = toast.AddComponent<InformedText>();
    // Must follow the creation of the text child, since it finds the label by searching the
    // children.
    informer.OnValidate();
    toast.SetActive(false);
    return informer;
}

}  // namespace hub
