#pragma once

#include <memory>

namespace platform {

// Monotonic seconds. Tests swap in a ManualClock so no test waits for real time.
class IClock {
public:
    virtual ~IClock() = default;
    virtual double Now() const = 0;
};

class SteadyClock final : public IClock {
public:
    double Now() const override;
};

class ManualClock final : public IClock {
public:
    double Now() const override;
    void Advance(double seconds);
    void Set(double seconds);

private:
    double now_ = 0.0;
};

// Frame timing of the engine. Frame values change only at the start of a frame
// (Engine::RunFrame); RealtimeSinceStartup reads the clock live.
class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static double Seconds();          // scaled game time at the start of this frame
    static double UnscaledSeconds();  // unscaled time at the start of this frame
    static double RealtimeSinceStartup();
    static int FrameCount();
    static float TimeScale();
    static void SetTimeScale(float scale);

    static std::shared_ptr<IClock> Clock();
    // Installs a clock and restarts the counters from zero.
    static void SetClock(std::shared_ptr<IClock> clock);
    static void Reset();

    // Called by the engine at the start of each frame.
    static void BeginFrame();
};

}  // namespace platform
