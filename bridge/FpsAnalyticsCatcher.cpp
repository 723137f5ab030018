#include "bridge/FpsAnalyticsCatcher.h"

#include "bridge/AnalyticsEventData.h"
#include "bridge/QuorvaneSDK.h"
#include "platform/engine/Time.h"

namespace Quorvane {

void FpsAnalyticsCatcher::Update() {
    const float deltaTime = platform::Time::DeltaTime();
    const double duration = deltaTime;
    ++_framesCount;
    if (duration >= 0.033) {
        ++_framesCount30;
        if (duration >= 0.05) ++_framesCount20;
    }
    _time += deltaTime;
    if (_time >= _timeBtwRequests) {
        _time = 0;
        SendSample();
    }
}

void FpsAnalyticsCatcher::SendSample() {
    FpsEvent sample;
    sample.AvgFps = static_cast<float>(_framesCount) / _timeBtwRequests;
    sample.Fps20 = static_cast<float>(_framesCount20) / static_cast<float>(_framesCount);
    sample.Fps30 = static_cast<float>(_framesCount30) / static_cast<float>(_framesCount);
    if (IGameBridge* bridge = QuorvaneSDK::Instance()) {
        bridge->SendToHub(GameHubCommand::Analytics, sample.ToJson());
    }
    _framesCount = 0;
    _framesCount20 = 0;
    _framesCount30 = 0;
}

}  // namespace Quorvane
