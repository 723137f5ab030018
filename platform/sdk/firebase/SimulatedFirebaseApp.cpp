/*
 * Simulates the library's start: a dependency check that completes later and a default app created
 * on first request. Neither waits for the other.
 */
#include "platform/sdk/firebase/SimulatedFirebaseApp.h"

#include "platform/tasks/TaskCompletionSource.h"

namespace platform::firebase {

Task<DependencyStatus> SimulatedFirebaseApp::CheckAndFixDependenciesAsync() {
    const SimulatedAnswer answer = answers_.Next("CheckAndFixDependencies");
    TaskCompletionSource<DependencyStatus> completion;
    // The captured completion source finishes the task returned below, after this function has
    // ended.
    delivery_.After(answer, [answer, completion] {
        completion.TrySetResult(answer.Succeeds() ? DependencyStatus::Available
                                                  : static_cast<DependencyStatus>(answer.code));
    });
    return completion.GetTask();
}

std::string SimulatedFirebaseApp::DefaultInstance() {
    // Guards the log entry: three calls record one "CreateDefaultApp".
    if (!created_) {
        answers_.Record("CreateDefaultApp");
        created_ = true;
    }
    return DefaultAppName;
}

}  // namespace platform::firebase
