#include <gtest/gtest.h>

#include "platform/scene/SceneDump.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "tests/platform/ui/UiTestKit.h"
#include "tests/support/SceneScope.h"

using namespace platform;
using uitestkit::Box;
using uitestkit::MakeCanvas;

namespace uidumptest {

TEST(UiDumpTest, AWindowTreeReadsAsText) {
    testsupport::SceneScope scope;
    Canvas& canvas = MakeCanvas("UIRoot");
    auto& window = Box("BootHubWindow", canvas, {0, 0, 1080, 1920});
    window.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    auto& title = Box("Title", window.GetTransform(), {40, 1700, 1000, 100});
    title.AddComponent<Label>().SetText("Loading <b>games</b>");
    auto& play = Box("Play", window.GetTransform(), {390, 200, 300, 120});
    play.AddComponent<Image>();
    play.AddComponent<Button>().SetInteractable(false);
    auto& music = Box("Music", window.GetTransform(), {390, 50, 100, 100});
    music.AddComponent<Toggle>();
    music.SetActive(false);

    EXPECT_EQ(
        SceneDump::Dump(canvas.Object()),
        "UIRoot | rect=(0, 0, 1080x1920) | Canvas order=0 scale=1\n"
        "  BootHubWindow | rect=(0, 0, 1080x1920) | CanvasGroup alpha=0.5 interactable=True "
        "blocksRaycasts=True\n"
        "    Title | rect=(40, 1700, 1000x100) | Label \"Loading <b>games</b>\"\n"
        "    Play | rect=(390, 200, 300x120) | Image sprite=none | Button (not interactable)\n"
        "    Music (inactive) | rect=(390, 50, 100x100) | Toggle off\n");
}

}  // namespace uidumptest
