#pragma once

#include <memory>
#include <string>

#include "platform/sdk/SimulatedBannerStrip.h"
#include "platform/sdk/admob/IBannerView.h"

namespace platform::admob {

class SimulatedMobileAds;

// A simulated banner: loads as the network's "LoadBanner" answer says, then
// shows its strip and reports one paid impression.
class SimulatedBannerView final : public IBannerView, public std::enable_shared_from_this<SimulatedBannerView> {
public:
    SimulatedBannerView(std::string adUnitId, AdPosition position, int width, int height,
                        std::weak_ptr<SimulatedMobileAds> network);

    void LoadAd() override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    void SetPosition(AdPosition position) override;
    void SetPosition(int x, int y) override;
    float GetWidthInPixels() const override { return static_cast<float>(strip_.Width()); }
    float GetHeightInPixels() const override { return static_cast<float>(strip_.Height()); }

    const std::string& AdUnitId() const { return adUnitId_; }
    bool Loaded() const { return loaded_; }
    bool Destroyed() const { return destroyed_; }
    bool Visible() const { return strip_.Visible(); }
    int X() const { return strip_.X(); }
    int Y() const { return strip_.Y(); }

private:
    void FinishLoad(bool ok, int code, const std::string& message);

    std::string adUnitId_;
    std::weak_ptr<SimulatedMobileAds> network_;
    SimulatedBannerStrip strip_;
    bool loaded_ = false;
    bool hidden_ = false;
    bool destroyed_ = false;
};

}  // namespace platform::admob
