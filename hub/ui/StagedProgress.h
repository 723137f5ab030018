#pragma once

#include <functional>

namespace hub {

// A progress sink for loading in stages: every reported fraction of the
// current stage reaches the handler as stage + fraction, one bar value.
class StagedProgress {
public:
    // The handler may be empty; reports then go nowhere.
    explicit StagedProgress(std::function<void(float)> handler);

    void Report(float value);
    // The handler receives the stage itself.
    void SetStage(float value);

    float Stage() const { return _stage; }

private:
    float _stage = 0;
    std::function<void(float)> _handler;
};

}  // namespace hub
