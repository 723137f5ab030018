/*
 * Builds the community window from code: title bar, tile grid, chat button, toast and tab bar. It
 * also supplies the list of apps and draws their icons. The view receives the list, the tile
 * template and the grid's root, and the mediator makes the tiles from these when the window is
 * initialised. The list is checked during the build, so a bad entry stops it before a mediator
 * sees the view.
 */
#include "hub/ui/CommunityWindowTemplate.h"

#include <array>
#include <string>

#include "framework/windows/WindowsFactory.h"
#include "hub/ui/CommunityGameItemTemplate.h"
#include "hub/ui/CommunityWindowMediatorUI.h"
#include "hub/ui/GameItemTemplate.h"
#include "hub/ui/InformerTemplate.h"
#include "hub/ui/TemplateKit.h"
#include "hub/ui/UserPanelTemplate.h"
#include "hub/ui/WindowsConductorUI.h"
#include "platform/core/Exception.h"
#include "platform/scene/Resources.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Texture2D.h"

namespace hub {

namespace {

const platform::TemplateRegistrar registered(std::string(CommunityWindowTemplate::Key),
                                             &CommunityWindowTemplate::Build);
const framework::MediatorRegistrar<CommunityWindowMediatorUI, CommunityWindowViewUI> paired;

// Serves as the bar's height and as the grid's top inset, so the two meet without overlapping.
constexpr float TitleBarHeight = 200;

// A flat icon of two tones: the colour with a lighter square in its middle.
std::shared_ptr<platform::Sprite> IconOf(platform::Color color) {
    constexpr int side = 96;
    auto texture = std::make_shared<platform::Texture2D>(side, side);
    // Moves each colour channel 45% of the way to white: 0.20 becomes 0.20 + 0.45 * 0.80 = 0.56.
    const auto light = platform::Color::Lerp(color, platform::Color::White(), 0.45f);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // With a side of 96 the bounds are 24 and 72, so pixels 24 to 71 on both axes form a
            // light square of 48 by 48.
            const bool inner = x >= side / 4 && x < 3 * side / 4 && y >= side / 4 && y < 3 * side / 4;
            texture->SetPixel(x, y, inner ? light : color);
        }
    return platform::Sprite::Create(std::move(texture));
}

std::shared_ptr<CommunityGameData> App(std::string name, std::string bundle, std::int64_t iosId,
                                       platform::Color color) {
    auto app = std::make_shared<CommunityGameData>();
    app->name = std::move(name);
    app->androidBundle = std::move(bundle);
    app->iosAppId = iosId;
    app->icon = IconOf(color);
    return app;
}

}  // namespace

// Each call makes new records and draws new icons, so callers do not share entries between calls.
std::vector<std::shared_ptr<CommunityGameData>> CommunityWindowTemplate::ListedGames() {
    return {
        App("Brindle Solitaire", "com.brindlecove.solitaire", 1618033988, {0.20f, 0.55f, 0.35f}),
        App("Marble Drop", "com.brindlecove.marbledrop", 1414213562, {0.25f, 0.45f, 0.80f}),
        App("Word Grove", "com.brindlecove.wordgrove", 1732050807, {0.85f, 0.55f, 0.20f}),
        App("Tiny Harbour", "com.brindlecove.tinyharbour", 2236067977, {0.70f, 0.30f, 0.55f}),
    };
}

void CommunityWindowTemplate::CheckListedGames(const std::vector<std::shared_ptr<CommunityGameData>>& games) {
    for (const auto& game : games) {
        if (!game) throw platform::InvalidOperationException("The community list holds an empty entry");
        // An entry without a bundle may lack an icon, because the mediator skips it and never sets
        // its sprite.
        if (!game->androidBundle.empty() && !game->icon)
            throw platform::InvalidOperationException("The community app \"" + game->name + "\" (" +
                                                      game->androidBundle + ") has no icon");
    }
}

platform::SceneObject& CommunityWindowTemplate::Build(platform::Transform* parent) {
    const TemplateKit kit;
    const auto& theme = kit.Theme();
    auto& view = kit.WindowRoot<CommunityWindowViewUI>("CommunityWindow", parent);
    auto& root = view.Object();
    kit.Shape(root, theme.palette.background);

    auto& bar = TemplateKit::Node("TitleBar", &root.GetTransform());
    TemplateKit::Stretch(bar, {0, 1}, {1, 1}, {0, -TitleBarHeight}, {0, 0});
    auto& heading = kit.TextChild("Title", &bar.GetTransform(), "Community", theme.fontSizes.title,
                                  theme.palette.text, platform::TextAnchor::MiddleLeft);
    TemplateKit::Stretch(heading.Object(), {0, 0}, {1, 1}, {theme.spacing, 0}, {-theme.spacing, 0});
    heading.SetRaycastTarget(false);

    auto& items = TemplateKit::Node("Items", &root.GetTransform());
    // The bottom inset adds up the tab bar, a gap, the chat button and a second gap. It must
    // change together with the button's position below.
    TemplateKit::Stretch(items, {0, 0}, {1, 1}, {theme.spacing, UserPanelTemplate::Height + 2 * theme.spacing +
                                                                      TemplateKit::ButtonHeight},
                         {-theme.spacing, -TitleBarHeight});
    auto& grid = items.AddComponent<platform::GridLayoutGroup>();
    grid.SetCellSize(GameItemTemplate::Size);
    grid.SetSpacing({theme.spacing, theme.spacing});
    grid.SetConstraint(platform::GridLayoutGroup::Constraint::FixedColumnCount);
    // Three tiles fill a row, so the four listed apps take two rows, with Tiny Harbour alone in
    // the second.
    grid.SetConstraintCount(3);
    grid.SetChildAlignment(platform::TextAnchor::UpperCenter);
    // The mediator puts the tiles under this node, where the grid group arranges them.
    view._itemsRoot = items.GetRectTransform();

    auto* prefab = platform::Resources::Load(CommunityGameItemTemplate::Key);
    // Without the tile template the mediator would have nothing to copy, so the build fails here
    // and names the key.
    if (!prefab)
        throw platform::InvalidOperationException("Template not found: " + std::string(CommunityGameItemTemplate::Key));
    view._viewItemPrefab = prefab->GetComponent<CommunityGameItemUI>();
    // The check runs on the very list that the view keeps.
    view._games = ListedGames();
    CheckListedGames(view._games);

    auto& discord = TemplateKit::Node("DiscordButton", &root.GetTransform());
    // The position is the button's centre: half its height is added so that its lower edge lies
    // one spacing above the tab bar.
    TemplateKit::Place(discord, {0.5f, 0}, {0, UserPanelTemplate::Height + theme.spacing + TemplateKit::ButtonHeight / 2},
                       {900, TemplateKit::ButtonHeight});
    view.windowButtons.emplace_back(&kit.ActionButton<CommunityWindowButtonUI>(
        discord, CommunityWindowAction::Discord, "Join us on Discord", theme.palette.primary,
        theme.palette.primaryText));

    view._informedText = &InformerTemplate::Build(&root.GetTransform());
    view._userPanel = &UserPanelTemplate::Build(&root.GetTransform());
    return root;
}

}  // namespace hub
