#include "hub/catalog/SpriteLazyLoaderDirector.h"

#include <exception>

#include "framework/log/Log.h"
#include "hub/catalog/HubDataDirector.h"
#include "hub/core/TasksExtensions.h"
#include "platform/core/Exception.h"
#include "platform/core/TypeName.h"
#include "platform/scene/Resources.h"
#include "platform/ui/Texture2D.h"

namespace hub {

using framework::Log;
using Image = std::shared_ptr<const platform::DecodedImage>;

struct SpriteLazyLoaderDirector::State {
    std::shared_ptr<IServerLoaderDirector> loader;
    std::shared_ptr<IAnalyticsDirector> analytics;
    EffectedStack<std::string, std::shared_ptr<DownloadTask>> downloads;
    EffectedStack<std::string, std::shared_ptr<DownloadedTexture>> textures;
    std::shared_ptr<platform::Sprite> defaultIcon;
    platform::Event<const std::string&, const std::shared_ptr<platform::Sprite>&> onSpriteLoaded;
    std::optional<platform::Task<>> downloadLoop;
    // The loop that may run; an older one stops at its next turn.
    std::uint64_t loopId = 0;
};

namespace {

using StatePtr = std::shared_ptr<SpriteLazyLoaderDirector::State>;

std::shared_ptr<platform::Sprite> DefaultIcon(SpriteLazyLoaderDirector::State& state) {
    if (state.defaultIcon) return state.defaultIcon;
    auto texture = std::make_shared<platform::Texture2D>(1, 1);
    // The resources folder holds the picture as a PNG file beside the key's path.
    const auto bytes = platform::Resources::LoadBytes(std::string(SpriteLazyLoaderDirector::DefaultIconPath) + ".png");
    if (!bytes || !texture->LoadImage(*bytes))
        Log::Error(std::string("[SpriteLazyLoader] No default icon at ") + SpriteLazyLoaderDirector::DefaultIconPath);
    state.defaultIcon = platform::Sprite::Create(std::move(texture));
    return state.defaultIcon;
}

void Announce(SpriteLazyLoaderDirector::State& state, const std::string& url,
              const std::shared_ptr<platform::Sprite>& sprite) {
    state.onSpriteLoaded.RaiseEach(
        [&url](const std::exception& error) {
            Log::Error("[SpriteLazyLoader] An OnSpriteLoaded handler failed for " + url + ": " + error.what());
        },
        url, sprite);
}

// Up to five tries; nothing when all fail, when the token is cancelled, or at the first
// error. Addresses no game may come from and oversized pictures are not taken.
platform::Task<Image> SafeDownloadTexture(StatePtr state, std::string url, platform::CancellationToken token) {
    if (!HubDataDirector::ReadContentAddress(url)) {
        Log::Warning("Download failed for " + url + ": the address is not an allowed icon address");
        co_return nullptr;
    }
    for (int attempt = 0; attempt < SpriteLazyLoaderDirector::MaxTries; ++attempt) {
        Image texture;
        try {
            texture = co_await state->loader->DownloadTextureAsync(url, token, {});
        } catch (const std::exception& error) {
            Log::Warning("Download failed for " + url + ": " + error.what());
            co_return nullptr;
        }
        if (token.IsCancellationRequested()) co_return nullptr;
        if (!texture) continue;
        if (texture->width > SpriteLazyLoaderDirector::MaxIconSidePixels ||
            texture->height > SpriteLazyLoaderDirector::MaxIconSidePixels) {
            Log::Warning("Download failed for " + url + ": a picture of " + std::to_string(texture->width) + "x" +
                         std::to_string(texture->height) + " is larger than an icon may be");
            co_return nullptr;
        }
        co_return texture;
    }
    co_return nullptr;
}

void AddTextureToQueue(SpriteLazyLoaderDirector::State& state, const Image& texture, const std::string& url) {
    if (state.textures.Contains(url)) return;
    if (state.textures.Count() > SpriteLazyLoaderDirector::MaxTextureCapacity) state.textures.Remove();
    std::shared_ptr<platform::Sprite> sprite;
    if (!texture) {
        state.analytics->TechAnalytics("fail_load:" + url);
        sprite = DefaultIcon(state);
    } else {
        sprite = SpriteLazyLoaderDirector::ConvertTextureToSprite(*texture);
    }
    state.textures.Add(std::make_shared<SpriteLazyLoaderDirector::DownloadedTexture>(sprite, url));
    Announce(state, url, sprite);
}

platform::Task<> DownloadLoop(StatePtr state, std::uint64_t loopId) {
    while (state->loopId == loopId && state->downloads.Count() > 0) {
        const std::shared_ptr<SpriteLazyLoaderDirector::DownloadTask> download = state->downloads.Peek();
        const std::string url = download->Url;
        try {
            const platform::CancellationToken token = download->CancellationSource.Token();
            if (token.IsCancellationRequested()) throw platform::OperationCanceledException("Url Dispose. " + url);
            const Image texture = co_await SafeDownloadTexture(state, url, token);
            if (!token.IsCancellationRequested()) {
                AddTextureToQueue(*state, texture, url);
                state->downloads.Remove(url);
            }
        } catch (const std::exception& error) {
            state->downloads.Remove(url);
            state->analytics->TechAnalytics("fail_load:" + url);
            Announce(*state, url, DefaultIcon(*state));
            Log::Error(std::string("Download Loop Error: ") + error.what() + "; Stack=" + platform::TypeNameOf(error));
        }
        download->CancellationSource.Dispose();
    }
    if (state->loopId == loopId) state->downloadLoop.reset();
}

}  // namespace

SpriteLazyLoaderDirector::SpriteLazyLoaderDirector(std::shared_ptr<IServerLoaderDirector> loader,
                                                   std::shared_ptr<IAnalyticsDirector> analyticsDirector)
    : state_(std::make_shared<State>()) {
    if (!loader) throw platform::ArgumentNullException("loader");
    if (!analyticsDirector) throw platform::ArgumentNullException("analyticsDirector");
    state_->loader = std::move(loader);
    state_->analytics = std::move(analyticsDirector);
}

SpriteLazyLoaderDirector::~SpriteLazyLoaderDirector() { Dispose(); }

platform::Event<const std::string&, const std::shared_ptr<platform::Sprite>&>& SpriteLazyLoaderDirector::OnSpriteLoaded() {
    return state_->onSpriteLoaded;
}

bool SpriteLazyLoaderDirector::HasLoadedSprite(const std::string& url) const { return state_->textures.Contains(url); }

std::shared_ptr<platform::Sprite> SpriteLazyLoaderDirector::GetLoadedSprite(const std::string& url) const {
    const auto entry = state_->textures.TryGet(url);
    if (!entry) throw platform::KeyNotFoundException("Texture '" + url + "' not loaded.");
    return entry->Texture;
}

void SpriteLazyLoaderDirector::LoadSprite(const std::string& url) {
    State& state = *state_;
    if (HasLoadedSprite(url)) return;
    state.downloads.Remove(url);
    if (state.downloads.Count() > MaxRequestCapacity) state.downloads.RemoveLast();
    state.downloads.Add(std::make_shared<DownloadTask>(url));
    if (state.downloadLoop) return;
    const std::uint64_t loopId = ++state.loopId;
    auto loop = DownloadLoop(state_, loopId);
    // A loop that ran through at once has nothing left to do.
    if (!loop.IsCompleted()) state.downloadLoop = std::move(loop);
}

void SpriteLazyLoaderDirector::CancelLoadSprite(const std::string& url) {
    const auto download = state_->downloads.TryGet(url);
    if (!download) return;
    state_->downloads.Remove(url);
    TasksExtensions::SafeCancelAndDispose(&download->CancellationSource);
}

void SpriteLazyLoaderDirector::Dispose() {
    State& state = *state_;
    state.downloads.Enumerate([](const std::shared_ptr<DownloadTask>& download) {
        TasksExtensions::SafeCancelAndDispose(&download->CancellationSource);
    });
    state.downloads.Clear();
    state.textures.Clear();
    state.downloadLoop.reset();
    ++state.loopId;
}

int SpriteLazyLoaderDirector::PendingCount() const { return state_->downloads.Count(); }

int SpriteLazyLoaderDirector::CachedCount() const { return state_->textures.Count(); }

bool SpriteLazyLoaderDirector::IsLoopRunning() const { return state_->downloadLoop.has_value(); }

std::shared_ptr<platform::Sprite> SpriteLazyLoaderDirector::ConvertTextureToSprite(const platform::DecodedImage& texture) {
    auto target = std::make_shared<platform::Texture2D>(texture.width, texture.height);
    std::vector<platform::Color32> pixels(static_cast<std::size_t>(texture.width) * texture.height);
    for (int y = 0; y < texture.height; ++y) {
        // Decoded rows run from the top; a texture's from the bottom.
        const std::size_t from = static_cast<std::size_t>(texture.height - 1 - y) * texture.width * 4;
        for (int x = 0; x < texture.width; ++x) {
            const std::uint8_t* p = &texture.rgba[from + static_cast<std::size_t>(x) * 4];
            pixels[static_cast<std::size_t>(y) * texture.width + x] = platform::Color32(p[0], p[1], p[2], p[3]);
        }
    }
    target->SetPixels32(std::move(pixels));
    return platform::Sprite::Create(std::move(target));
}

}  // namespace hub
