// Frame loop costs: an idle frame, a frame resuming many pending delays, and event raises.
#include <benchmark/benchmark.h>

#include "platform/core/Event.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FrameDriver.h"
#include "platform/tasks/FrameAwaiters.h"
#include "platform/tasks/Task.h"

namespace {

using namespace platform;

constexpr int PendingDelays = 10000;
constexpr int Raises = 1000000;

Task<> AwaitDelay(int* resumed) {
    co_await Delay(0.01, DelayType::Realtime);
    ++*resumed;
}

void BM_IdleFrame(benchmark::State& state) {
    FrameDriver driver;
    FrameScheduler::EnsureInstalled();
    for (auto _ : state) driver.Step();
}
BENCHMARK(BM_IdleFrame);

void BM_FrameResumingPendingDelays(benchmark::State& state) {
    FrameDriver driver(0.01);
    FrameScheduler::EnsureInstalled();
    int resumed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        resumed = 0;
        for (int i = 0; i < PendingDelays; ++i) AwaitDelay(&resumed).Forget();
        state.ResumeTiming();
        driver.Step();
        if (resumed != PendingDelays) state.SkipWithError("not every delay was resumed");
    }
    state.SetItemsProcessed(state.iterations() * PendingDelays);
}
BENCHMARK(BM_FrameResumingPendingDelays)->Unit(benchmark::kMicrosecond);

void BM_EventRaises(benchmark::State& state) {
    Event<int> event;
    long long sum = 0;
    const auto id = event.Add([&sum](int value) { sum += value; });
    for (auto _ : state) {
        for (int i = 0; i < Raises; ++i) event.Raise(i);
        benchmark::DoNotOptimize(sum);
    }
    event.Remove(id);
    state.SetItemsProcessed(state.iterations() * Raises);
}
BENCHMARK(BM_EventRaises)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
