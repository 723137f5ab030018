#include "platform/webview/GtkMainContext.h"

#include <gtk/gtk.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/engine/Engine.h"
#include "platform/webview/MainContextStarted.h"

namespace platform {

namespace {

std::optional<bool>& Started() { return MainContextStarted(); }

void PrepareEnvironment() {
    // WebKit's sandbox needs user namespaces that a root process inside a
    // container does not get; the web processes then fail to start.
    if (geteuid() == 0) setenv("WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS", "1", 0);
}

}  // namespace

bool GtkMainContext::Initialize() {
    if (auto& started = Started(); started.has_value()) {
        if (*started) EnsureStepInstalled();
        return *started;
    }
    if (!Engine::Instance().IsMainThread())
        throw InvalidOperationException("GTK must be started on the main thread.");
    PrepareEnvironment();
    // The hub reads and writes numbers culture-invariantly; GTK would switch the
    // process to the user's locale.
    gtk_disable_setlocale();
    const bool started = gtk_init_check(nullptr, nullptr);
    Started() = started;
    if (started) EnsureStepInstalled();
    return started;
}

void GtkMainContext::EnsureStepInstalled() {
    auto& loop = Engine::Instance().Loop();
    if (!loop.HasStep(Phase, StepName))
        loop.AppendStep(Phase, {std::string(StepName), &GtkMainContext::DispatchPending});
}

void GtkMainContext::DispatchPending() {
    if (!IsInitialized()) return;
    for (int i = 0; i < MaxDispatchesPerFrame && g_main_context_iteration(nullptr, FALSE); ++i) {
    }
}

bool GtkMainContext::WaitForWork(std::chrono::milliseconds timeout) {
    if (!IsInitialized()) return false;
    GMainContext* context = g_main_context_default();
    if (!g_main_context_acquire(context)) return false;
    gint priority = 0;
    const bool ready = g_main_context_prepare(context, &priority);
    std::vector<GPollFD> fds(16);
    gint sourceTimeout = -1;
    gint count = 0;
    while ((count = g_main_context_query(context, priority, &sourceTimeout, fds.data(),
                                         static_cast<gint>(fds.size()))) > static_cast<gint>(fds.size()))
        fds.resize(static_cast<std::size_t>(count));
    const auto limit = static_cast<gint>(std::clamp<long long>(timeout.count(), 0, G_MAXINT));
    const gint wait = ready ? 0 : (sourceTimeout < 0 ? limit : std::min(sourceTimeout, limit));
    g_poll(fds.data(), static_cast<guint>(count), wait);
    // Checked but not dispatched: the sources stay ready for the next frame's step.
    const bool has = g_main_context_check(context, priority, fds.data(), count);
    g_main_context_release(context);
    return ready || has;
}

}  // namespace platform
