#include "tests/support/TweenWatch.h"

#include "platform/tasks/Task.h"

namespace testsupport {

namespace {

platform::Task<> Await(platform::Tween tween, std::shared_ptr<bool> resumed) {
    co_await tween.AsyncWaitForCompletion();
    *resumed = true;
}

}  // namespace

std::shared_ptr<bool> WatchTween(const platform::Tween& tween) {
    auto resumed = std::make_shared<bool>(false);
    Await(tween, resumed).Forget();
    return resumed;
}

}  // namespace testsupport
