#pragma once

#include "platform/scene/Component.h"

namespace Quorvane {

// Samples the frame rate every 5 s of game time and sends each sample to the
// hub as an analytics record through the bridge object.
class FpsAnalyticsCatcher final : public platform::Component {
protected:
    void Update() override;

private:
    void SendSample();

    float _timeBtwRequests = 5;
    int _framesCount = 0;
    int _framesCount20 = 0;
    int _framesCount30 = 0;
    float _time = 0;
};

}  // namespace Quorvane
