/*
 * Builds the scene objects of the four debug panels and registers them at static initialization.
 * Panel, Row and AddressField make the shared pieces, and each Build function combines them,
 * storing the parts in the view's handles. The two address panels differ only in types and texts,
 * so both go through BuildAddress. The registrars at the end tie each template key to its builder
 * and each mediator class to its view class, and a panel needs both entries.
 */
#include "hub/ui/debug/DebugPanelTemplates.h"

#include <string>

#include "framework/windows/WindowsFactory.h"
#include "hub/ui/InformerTemplate.h"
#include "hub/ui/TemplateKit.h"
#include "hub/ui/debug/ControlPanelSwitcherTemplate.h"
#include "hub/ui/debug/DebugFolderWindowMediator.h"
#include "hub/ui/debug/DebugRemoteDemoZipWindowMediator.h"
#include "hub/ui/debug/DebugRemoteGameWindowMediator.h"
#include "hub/ui/debug/DebugRemoteZipGameWindowMediator.h"
#include "platform/scene/Resources.h"
#include "platform/ui/InputField.h"

namespace hub {

namespace {

constexpr float RowHeight = TemplateKit::ButtonHeight;
// Shared by titles, hints, buttons and the address field, which keeps them in one column.
constexpr float ContentWidth = 900;

// A panel: its background, a title and a line of explanation at the top.
template <typename TView>
TView& Panel(const TemplateKit& kit, const char* name, const std::string& title, const std::string& hint,
             platform::Transform* parent, float top = 0) {
    const auto& theme = kit.Theme();
    // WindowRoot creates the view component, and the rest of the panel is hung under that
    // component's object.
    auto& view = kit.WindowRoot<TView>(name, parent);
    auto& root = view.Object();
    kit.Shape(root, theme.palette.background);
    auto& heading = TemplateKit::Node("Title", &root.GetTransform());
    // `top` is the height kept free above the title. With 0 the title's centre is 100 below the
    // edge and the hint's 230; with the folder panel's 160 they are at 260 and 390.
    TemplateKit::Place(heading, {0.5f, 1}, {0, -top - 100}, {ContentWidth, 120});
    kit.Text(heading, title, theme.fontSizes.title, theme.palette.text);
    auto& line = TemplateKit::Node("Hint", &root.GetTransform());
    TemplateKit::Place(line, {0.5f, 1}, {0, -top - 230}, {ContentWidth, 120});
    kit.Text(line, hint, theme.fontSizes.caption, theme.palette.textMuted);
    return view;
}

// A button of the panel, its centre `y` below the top of the panel.
template <typename TButton, typename TAction>
TButton& Row(const TemplateKit& kit, platform::SceneObject& root, const std::string& name, float y, TAction action,
             const std::string& caption) {
    const auto& theme = kit.Theme();
    auto& object = TemplateKit::Node(name, &root.GetTransform());
    // Anchored to the middle of the top edge, where y grows upwards, hence the minus sign: y = 560
    // puts the centre 560 units below the edge.
    TemplateKit::Place(object, {0.5f, 1}, {0, -y}, {ContentWidth, RowHeight});
    // The action is bound to the button here; it is the value the mediator's ProceedButtonAction
    // later receives.
    return kit.ActionButton<TButton>(object, action, caption, theme.palette.primary, theme.palette.primaryText);
}

// The one-line address field, its centre `y` below the top of the panel.
platform::InputField& AddressField(const TemplateKit& kit, platform::SceneObject& root, float y) {
    const auto& theme = kit.Theme();
    auto& field = TemplateKit::Node("Input", &root.GetTransform());
    TemplateKit::Place(field, {0.5f, 1}, {0, -y}, {ContentWidth, RowHeight});
    kit.RoundedShape(field, theme.palette.surface);
    // The input component sits on the field's own object, while the typed text and the placeholder
    // are children that it has to be told about.
    auto& input = field.AddComponent<platform::InputField>();
    auto& text = kit.TextChild("Text", &field.GetTransform(), "", theme.fontSizes.body, theme.palette.text,
                               platform::TextAnchor::MiddleLeft);
    // Fills the field but stays one spacing away from its left and right edges; the placeholder
    // below uses the same insets, so both texts start at the same place.
    TemplateKit::Stretch(text.Object(), {0, 0}, {1, 1}, {theme.spacing, 0}, {-theme.spacing, 0});
    // Taps pass through the text to the field behind it, and the same goes for the placeholder.
    text.SetRaycastTarget(false);
    input.SetTextComponent(&text);
    auto& placeholder = kit.TextChild("Placeholder", &field.GetTransform(), "https://", theme.fontSizes.body,
                                      theme.palette.textMuted, platform::TextAnchor::MiddleLeft);
    TemplateKit::Stretch(placeholder.Object(), {0, 0}, {1, 1}, {theme.spacing, 0}, {-theme.spacing, 0});
    placeholder.SetRaycastTarget(false);
    input.SetPlaceholder(&placeholder);
    return input;
}

platform::SceneObject& BuildFolder(platform::Transform* parent) {
    const TemplateKit kit;
    // This panel carries its own tab bar at the top, so all its content is moved down by the bar's
    // height.
    const float top = ControlPanelSwitcherTemplate::Height;
    auto& view = Panel<DebugFolderWindowViewUI>(kit, "DebugFolderWindow", "Local folder",
                                                "Copy index.html and Build into com.debug.folder@tested", parent, top);
    auto& root = view.Object();
    auto& switcher = ControlPanelSwitcherTemplate::BuildBar(&root.GetTransform());
    // BuildBar places the bar along the bottom; this moves it to the top edge, where it covers the
    // uppermost 160 units at full width.
    TemplateKit::Stretch(switcher.Object(), {0, 1}, {1, 1}, {0, -top}, {0, 0});
    // DebugFolderWindowMediator::OpenFrom reaches the bar through this handle and skips the
    // animation if it is empty.
    view._switcher = &switcher;
    // With top at 160 the three buttons are centred 560, 720 and 880 below the edge, 160 apart.
    // The mediator takes its buttons from windowButtons, so one left out of the list would not
    // reach it.
    view.windowButtons.emplace_back(&Row<DebugFolderWindowButtonUI>(kit, root, "LoadButton", top + 400,
                                                                    DebugFolderWindowAction::LoadFolderGame, "Load"));
    view.windowButtons.emplace_back(&Row<DebugFolderWindowButtonUI>(kit, root, "VerifyButton", top + 560,
                                                                    DebugFolderWindowAction::VerifyFolder, "Verify"));
    view.windowButtons.emplace_back(
        &Row<DebugFolderWindowButtonUI>(kit, root, "ResetButton", top + 720, DebugFolderWindowAction::Reset, "Reset"));
    // Built last, so the toast comes after the panel's other children in sibling order.
    view._informed = &InformerTemplate::Build(&root.GetTransform());
    return root;
}

// TView must offer _input, windowButtons and _informed, and TAction a Load value. TButton and
// TAction cannot be deduced from the arguments, so callers name all three types.
template <typename TView, typename TButton, typename TAction>
platform::SceneObject& BuildAddress(platform::Transform* parent, const char* name, const std::string& title,
                                    const std::string& hint) {
    const TemplateKit kit;
    auto& view = Panel<TView>(kit, name, title, hint, parent);
    auto& root = view.Object();
    // The field is centred at 400 and the button at 560, the same 160 step as between the folder
    // panel's buttons.
    view._input = &AddressField(kit, root, 400);
    view.windowButtons.emplace_back(&Row<TButton>(kit, root, "LoadButton", 560, TAction::Load, "Load"));
    view._informed = &InformerTemplate::Build(&root.GetTransform());
    return root;
}

platform::SceneObject& BuildRemoteGame(platform::Transform* parent) {
    return BuildAddress<DebugRemoteGameWindowViewUI, DebugRemoteGameWindowButtonUI, DebugRemoteGameWindowAction>(
        parent, "DebugRemoteGameWindow", "Game URL", "The address of a web game");
}

platform::SceneObject& BuildRemoteZipGame(platform::Transform* parent) {
    return BuildAddress<DebugRemoteZipGameWindowViewUI, DebugRemoteZipGameWindowButtonUI,
                        DebugRemoteZipGameWindowAction>(parent, "DebugRemoteZipGameWindow", "Game zip",
                                                        "The address of a zipped web build");
}

// Does not use BuildAddress because this panel has no address field; its button moves up to 400,
// the place the field has in the other two.
platform::SceneObject& BuildRemoteDemoZip(platform::Transform* parent) {
    const TemplateKit kit;
    auto& view = Panel<DebugRemoteDemoZipWindowViewUI>(kit, "DebugRemoteDemoZipWindow", "Demo zip",
                                                       "A demo archive, not available yet", parent);
    auto& root = view.Object();
    view.windowButtons.emplace_back(&Row<DebugRemoteDemoZipWindowButtonUI>(kit, root, "LoadButton", 400,
                                                                          DebugRemoteDemoZipWindowAction::Load, "Load"));
    view._informed = &InformerTemplate::Build(&root.GetTransform());
    return root;
}

// These objects exist for what their constructors do. They stay below the builders because they
// take their addresses.
const platform::TemplateRegistrar folder(std::string(DebugPanelTemplates::FolderKey), &BuildFolder);
const platform::TemplateRegistrar remoteGame(std::string(DebugPanelTemplates::RemoteGameKey), &BuildRemoteGame);
const platform::TemplateRegistrar remoteZipGame(std::string(DebugPanelTemplates::RemoteZipGameKey),
                                                &BuildRemoteZipGame);
const platform::TemplateRegistrar remoteDemoZip(std::string(DebugPanelTemplates::RemoteDemoZipKey),
                                                &BuildRemoteDemoZip);
// Pairs the mediator with the view type its template creates; the view class here must be the one
// passed to Panel in the matching builder.
const framework::MediatorRegistrar<DebugFolderWindowMediator, DebugFolderWindowViewUI> folderPaired;
const framework::MediatorRegistrar<DebugRemoteGameWindowMediator, DebugRemoteGameWindowViewUI> remoteGamePaired;
const framework::MediatorRegistrar<DebugRemoteZipGameWindowMediator, DebugRemoteZipGameWindowViewUI>
    remoteZipGamePaired;
const framework::MediatorRegistrar<DebugRemoteDemoZipWindowMediator, DebugRemoteDemoZipWindowViewUI>
    remoteDemoZipPaired;

}  // namespace

}  // namespace hub
