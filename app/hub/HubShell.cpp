/*
 * Takes one run from options to exit code, all in Run, where the order of the steps matters.
 * Settings, data folder and screen or window are in place before the engine starts and the
 * composition is built. A local pointer then holds the composition while frames run. On the way
 * out it is released before the preferences are saved, and the web view backend and the window go
 * last. The signal handlers share just an atomic flag with the loop, which looks at it between
 * frames.
 */
#include "app/hub/HubShell.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "app/hub/LevelFilterSink.h"
#include "hub/core/HubSettings.h"
#include "platform/core/Exception.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/shell/DesktopWindow.h"
#include "platform/webview/GtkWebView.h"
#include "platform/webview/WebViewFactory.h"

namespace hub {

namespace {

constexpr const char* WindowTitle = "Game Hub";
constexpr int DefaultFrameRate = 60;

// Set by the signal handler and not cleared again, so a signal that arrives during start-up ends
// the loop before its first frame.
std::atomic<bool> stopRequested{false};

void RequestStop(int) { stopRequested = true; }

void Log(platform::LogType type, const std::string& text) { platform::EngineLogger::Default().Log(type, text); }

}  // namespace

HubShell::HubShell(HubOptions options, Composition composition)
    : options_(std::move(options)), composition_(std::move(composition)) {}

int HubShell::Run() {
    auto& logger = platform::EngineLogger::Default();
    // The filter wraps the sink in place at this moment, which still does the output.
    logger.SetSink(std::make_shared<LevelFilterSink>(options_.logLevel, logger.Sink()));
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    // With SIGPIPE ignored, a write to a closed pipe or socket fails with EPIPE instead of ending
    // the process.
    std::signal(SIGPIPE, SIG_IGN);

    // A copy takes the overrides and is published once, before the window and the composition are
    // made.
    HubSettings settings = HubSettings::Current();
    if (options_.backend) settings.UseOneServer(*options_.backend);
    if (options_.size) {
        settings.SetWindowWidth(options_.size->first);
        settings.SetWindowHeight(options_.size->second);
    }
    HubSettings::SetCurrent(settings);
    if (options_.dataFolder) {
        std::error_code error;
        std::filesystem::create_directories(*options_.dataFolder, error);
        if (error || !std::filesystem::is_directory(*options_.dataFolder)) {
            std::cerr << "hub: cannot use " << options_.dataFolder->string() << " as the data folder"
                      << (error ? ": " + error.message() : std::string()) << std::endl;
            return 1;
        }
        platform::Application::SetPersistentDataPath(*options_.dataFolder);
        platform::PlayerPrefs::SetStorageFolder({});
    }
    platform::Application::SetBatchMode(options_.headless);

    std::unique_ptr<platform::DesktopWindow> window;
    if (options_.headless) {
        platform::Screen::SetResolution(settings.WindowWidth(), settings.WindowHeight());
    } else {
        try {
            window = std::make_unique<platform::DesktopWindow>(WindowTitle, settings.WindowWidth(), settings.WindowHeight());
        } catch (const platform::InvalidOperationException& error) {
            std::cerr << "hub: " << error.Message() << " Run it under xvfb-run, or with --headless." << std::endl;
            return 1;
        }
        // Games' pages show in the window, above the hub's picture.
        platform::WebViewFactory::SetBackend(platform::GtkWebView::Backend());
    }

    std::shared_ptr<void> composed;
    try {
        // The lambda stores the scene in a local of Run, so it outlives the start and is released
        // after the loop, or in the catch if the start throws after building it.
        platform::Engine::Instance().Start([&] { composed = composition_(options_); });
    } catch (const std::exception& error) {
        std::cerr << "hub: the hub could not start: " << error.what() << std::endl;
        composed.reset();
        platform::WebViewFactory::ClearBackend();
        return 1;
    }

    int exitCode = 0;
    const double started = platform::Time::RealtimeSinceStartup();
    auto next = std::chrono::steady_clock::now();
    while (!stopRequested && !platform::Application::IsQuitRequested() &&
           !(window && window->IsCloseRequested())) {
        platform::Engine::Instance().RunFrame();
        // Checked after a frame has run, so there is a picture to write; with afterSeconds at 0
        // the first frame is taken.
        if (options_.screenshot && platform::Time::RealtimeSinceStartup() - started >= options_.afterSeconds) {
            const auto& path = *options_.screenshot;
            const bool written = window ? window->CaptureToPng(path) : platform::RenderToPng(path);
            if (written) {
                std::cout << "screenshot: " << path.string() << std::endl;
            } else {
                std::cerr << "hub: could not write the screenshot " << path.string() << std::endl;
                exitCode = 1;
            }
            // Cleared even when the write failed, so that with keepRunning it is tried once and
            // not on each later frame.
            options_.screenshot.reset();
            if (!options_.keepRunning) break;
        }
        const int rate = platform::Application::TargetFrameRate() > 0 ? platform::Application::TargetFrameRate()
                                                                      : DefaultFrameRate;
        // At 60 frames a second the deadline moves by 16,666 microseconds. Adding to the last
        // deadline, not to the current time, keeps the average rate when frame times vary. After a
        // late frame the deadline restarts from now, so lost time is not made up in a burst of
        // frames.
        next += std::chrono::microseconds(1'000'000 / rate);
        const auto now = std::chrono::steady_clock::now();
        if (next > now)
            std::this_thread::sleep_until(next);
        else
            next = now;
    }

    composed.reset();
    // What the composition left behind, the objects kept across scenes (the
    // services' own) too, ends now, while what they call on at their end still
    // exists; the frame lets go of those destroyed.
    platform::SceneManager::Reset();
    platform::Engine::Instance().RunFrame();
    try {
        // Comes after the composition has ended, so that preferences set during its disposal are
        // saved too. A failure changes the exit code but the shutdown goes on.
        platform::PlayerPrefs::Save();
    } catch (const platform::Exception& error) {
        Log(platform::LogType::Error, "[Hub] Could not save the preferences: " + error.Message());
        exitCode = 1;
    }
    platform::WebViewFactory::ClearBackend();
    window.reset();
    return exitCode;
}

}  // namespace hub
