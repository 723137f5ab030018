#include "platform/engine/FrameDriver.h"

#include "platform/engine/Engine.h"

namespace platform {

FrameDriver::FrameDriver(double frameSeconds)
    : clock_(std::make_shared<ManualClock>()), frameSeconds_(frameSeconds) {
    Engine::Instance().Reset();
    Time::SetClock(clock_);
}

FrameDriver::~FrameDriver() {
    Engine::Instance().Reset();
    Time::SetClock(std::make_shared<SteadyClock>());
}

void FrameDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        clock_->Advance(frameSeconds_);
        Engine::Instance().RunFrame();
    }
}

void FrameDriver::Advance(double seconds) {
    const double target = clock_->Now() + seconds - 1e-9;
    while (clock_->Now() < target) Step();
}

bool FrameDriver::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Step();
    }
    return done();
}

}  // namespace platform

