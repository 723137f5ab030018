#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "hub/catalog/EffectedStack.h"
#include "hub/catalog/IHasBasicId.h"
#include "hub/catalog/ISpriteLazyLoaderDirector.h"
#include "hub/core/IAnalyticsDirector.h"
#include "hub/server/IServerLoaderDirector.h"
#include "platform/core/IDisposable.h"
#include "platform/di/Deps.h"
#include "platform/net/DecodedImage.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"

namespace hub {

// Game icons by address: one download at a time, the newest request first, at most
// 257 requests pending and 257 icons cached (sprites are shared, so a dropped one is
// freed once no cell shows it). An icon that cannot be had is the default icon.
// Only addresses a game may come from are fetched; a picture larger than
// MaxIconSidePixels on a side is refused. A throwing OnSpriteLoaded handler is logged
// and the loop goes on. Main thread only.
class SpriteLazyLoaderDirector final : public ISpriteLazyLoaderDirector, public platform::IDisposable {
public:
    using Inject = platform::Deps<IServerLoaderDirector, IAnalyticsDirector>;
    using Interfaces = platform::Implements<ISpriteLazyLoaderDirector, platform::IDisposable>;

    static constexpr int MaxTextureCapacity = 256;
    static constexpr int MaxRequestCapacity = 256;
    static constexpr int MaxTries = 5;
    static constexpr int MaxIconSidePixels = 2048;
    static constexpr const char* DefaultIconPath = "UI/DefaultPreviewIcon";

    struct DownloadTask final : IHasBasicId<std::string> {
        explicit DownloadTask(std::string url) : Url(std::move(url)) {}
        std::string Id() const override { return Url; }
        void SetId(std::string id) override { Url = std::move(id); }

        std::string Url;
        platform::CancellationTokenSource CancellationSource;
    };

    struct DownloadedTexture final : IHasBasicId<std::string> {
        DownloadedTexture(std::shared_ptr<platform::Sprite> texture, std::string id)
            : Texture(std::move(texture)), id_(std::move(id)) {}
        std::string Id() const override { return id_; }
        void SetId(std::string id) override { id_ = std::move(id); }

        std::shared_ptr<platform::Sprite> Texture;

    private:
        std::string id_;
    };

    SpriteLazyLoaderDirector(std::shared_ptr<IServerLoaderDirector> loader,
                             std::shared_ptr<IAnalyticsDirector> analyticsDirector);
    ~SpriteLazyLoaderDirector() override;

    platform::Event<const std::string&, const std::shared_ptr<platform::Sprite>&>& OnSpriteLoaded() override;
    bool HasLoadedSprite(const std::string& url) const override;
    std::shared_ptr<platform::Sprite> GetLoadedSprite(const std::string& url) const override;
    void LoadSprite(const std::string& url) override;
    void CancelLoadSprite(const std::string& url) override;
    // Cancels every pending request and empties both stores; a running loop stops at
    // its next turn and a later LoadSprite starts a new one.
    void Dispose() override;

    int PendingCount() const;
    int CachedCount() const;
    bool IsLoopRunning() const;

    // A sprite over the whole picture, pivot at its centre.
    static std::shared_ptr<platform::Sprite> ConvertTextureToSprite(const platform::DecodedImage& texture);

    // Shared with the running loop, which may outlive the director.
    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace hub
