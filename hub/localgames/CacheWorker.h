#pragma once

#include "platform/tasks/BackgroundWorker.h"

namespace hub {

// The game cache's thread for slow file work, away from the frames: unpacking
// and rewriting games, and deleting folders once they are set aside. One job at
// a time, in the order given; the jobs still queued at exit are finished.
platform::BackgroundWorker& CacheWorker();

}  // namespace hub
