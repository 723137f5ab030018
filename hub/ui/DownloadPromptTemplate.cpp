/*
 * Builds the prompt's element tree in code and registers the builder under its key. The component
 * sits on the root and gets handles to the panel, labels and buttons, which its Start then uses to
 * subscribe and to fill in texts.
 */
#include "hub/ui/DownloadPromptTemplate.h"

#include <string>

#include "hub/ui/DownloadPromptWindow.h"
#include "hub/ui/TemplateKit.h"
#include "platform/scene/Resources.h"

namespace hub {

namespace {

const platform::TemplateRegistrar registered(std::string(DownloadPromptTemplate::Key), &DownloadPromptTemplate::Build);

}  // namespace

platform::SceneObject& DownloadPromptTemplate::Build(platform::Transform* parent) {
    const TemplateKit kit;
    const auto& theme = kit.Theme();
    auto& root = TemplateKit::Node("DownloadPrompt", parent);
    TemplateKit::Stretch(root);
    auto& prompt = root.AddComponent<DownloadPromptWindow>();

    auto& panel = TemplateKit::Node("WindowPanel", &root.GetTransform());
    TemplateKit::Stretch(panel);
    // The panel is a child of the root, so hiding it leaves the component's own object active.
    // Build does not hide it; the prompt's Start does.
    prompt.windowPanel = &panel;
    // The description starts empty, as does the download caption below: UpdateLocalizedText sets
    // both, while the title and "Close" stay as written here.
    const auto dialog = kit.Dialog(&panel.GetTransform(), "New version", theme.palette.text, "");
    prompt.subtitleText = &dialog.description;

    auto& close = kit.DialogButton(dialog.card, "CloseButton", 0.27f, 360);
    kit.RoundedShape(close, theme.palette.track);
    prompt.closeButton = &close.AddComponent<platform::Button>();
    kit.TextChild("Text", &close.GetTransform(), "Close", theme.fontSizes.button, theme.palette.text)
        .SetRaycastTarget(false);

    auto& download = kit.DialogButton(dialog.card, "DownloadButton", 0.73f, 360);
    kit.RoundedShape(download, theme.palette.primary);
    prompt.downloadButton = &download.AddComponent<platform::Button>();
    auto& caption = kit.TextChild("Text", &download.GetTransform(), "", theme.fontSizes.button,
                                  theme.palette.primaryText);
    caption.SetRaycastTarget(false);
    prompt.downloadButtonText = &caption;
    return root;
}

}  // namespace hub
