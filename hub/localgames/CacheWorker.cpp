#include "hub/localgames/CacheWorker.h"

#include "platform/engine/Engine.h"

namespace hub {

platform::BackgroundWorker& CacheWorker() {
    // The engine receives the completions, so it must outlive the worker.
    platform::Engine::Instance();
    static platform::BackgroundWorker worker;
    return worker;
}

}  // namespace hub
