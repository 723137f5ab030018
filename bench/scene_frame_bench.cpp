// Frame costs of a still screen: a frame of a 5,000-object menu where nothing
// moves, against the 16.7 ms budget of 60 frames per second (goal: at most
// 0.3%), and hiding then showing a 4,673-object window (goal: at most 1 ms each).
#include <chrono>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/engine/FrameDriver.h"
#include "platform/net/NetworkPump.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/FrameAwaiters.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

using namespace platform;
using Clock = std::chrono::steady_clock;

constexpr double FrameBudgetSeconds = 1.0 / 60.0;
constexpr int MenuObjects = 5000;
constexpr int WindowObjects = 4673;

// Tiles of four objects each (a button with its background, an icon, a title
// and a badge) under one root, until `objects` objects exist below the canvas.
// Gives the root; its canvas is the root's parent.
SceneObject& BuildScreen(const std::string& name, int objects) {
    auto& canvas = SceneObject::CreateUI(name);
    canvas.AddComponent<Canvas>();
    auto& root = SceneObject::CreateUI("Window", &canvas.GetTransform());
    root.AddComponent<Image>();
    for (int made = 1, tile = 0; made < objects; ++tile) {
        auto& button = SceneObject::CreateUI("Tile" + std::to_string(tile), &root.GetTransform());
        button.AddComponent<Image>();
        button.AddComponent<Button>();
        ++made;
        if (made < objects) {
            SceneObject::CreateUI("Icon", &button.GetTransform()).AddComponent<Image>();
            ++made;
        }
        if (made < objects) {
            SceneObject::CreateUI("Title", &button.GetTransform()).AddComponent<Label>().SetText("Game");
            ++made;
        }
        if (made < objects) {
            SceneObject::CreateUI("Badge", &button.GetTransform()).AddComponent<Image>();
            ++made;
        }
    }
    return root;
}

void InstallHubSteps() {
    FrameScheduler::EnsureInstalled();
    TweenRunner::EnsureInstalled();
    NetworkPump::EnsureInstalled();
}

// The library calls each benchmark several times; a screen left over from an
// earlier call would be measured with the next.
void RemoveScreen(SceneObject& root) { SceneObject::DestroyImmediate(root.GetTransform().Parent()->Object()); }

void StillMenuFrame(benchmark::State& state, bool withMenu) {
    FrameDriver driver;
    InstallHubSteps();
    SceneObject* menu = withMenu ? &BuildScreen("Menu", MenuObjects) : nullptr;
    driver.Step(3);
    double seconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        driver.Step();
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    state.counters["budget_percent"] =
        benchmark::Counter(100.0 * seconds / FrameBudgetSeconds, benchmark::Counter::kAvgIterations);
    if (menu) RemoveScreen(*menu);
}

void HideAndShowWindow(benchmark::State& state) {
    FrameDriver driver;
    InstallHubSteps();
    auto& window = BuildScreen("Windows", WindowObjects);
    driver.Step(3);
    double hiding = 0;
    double showing = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        window.SetActive(false);
        hiding += std::chrono::duration<double>(Clock::now() - start).count();
        start = Clock::now();
        window.SetActive(true);
        showing += std::chrono::duration<double>(Clock::now() - start).count();
    }
    state.counters["hide_ms"] = benchmark::Counter(1000.0 * hiding, benchmark::Counter::kAvgIterations);
    state.counters["show_ms"] = benchmark::Counter(1000.0 * showing, benchmark::Counter::kAvgIterations);
    RemoveScreen(window);
}

}  // namespace

BENCHMARK_CAPTURE(StillMenuFrame, Empty, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StillMenuFrame, Menu5000, true)->Unit(benchmark::kMicrosecond);
BENCHMARK(HideAndShowWindow)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
