#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"

namespace hub {

// A short message that pops up, rises and fades away by itself; a new message
// restarts it.
class InformedText : public platform::Component {
public:
    // The fixed pause between popping up and fading out.
    static constexpr float HoldSeconds = 1.5f;

    platform::Handle<platform::Label> _sourceText;
    platform::Vector3 _startPoint{0, 153, 0};
    float _duration = 2;
    float _alphaStartToEndRatio = 0.3f;
    float _alphaDurationRatio = 0.5f;
    float _scaleLiftingRatio = 0.1f;
    float _liftingHeight = 25;

    void Show(std::string text);
    // Stops the running animations where they stand.
    void KillAnimations();

    // The editor's validation: an empty label reference takes the first label
    // among the children, inactive ones included.
    void OnValidate();

protected:
    void OnDestroy() override { KillAnimations(); }

private:
    platform::Sequence _sequence;
    platform::Tween _fadeTween;
    platform::Tween _localMoveTween;
};

}  // namespace hub
