#include "platform/webview/GioNetworkReachability.h"

#include <gio/gio.h>

namespace platform {

namespace {

gulong& Handler() {
    static gulong handler = 0;
    return handler;
}

NetworkReachability FromAvailable(bool available) {
    return available ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void NetworkChanged(GNetworkMonitor*, gboolean available, gpointer) {
    Application::SetInternetReachability(FromAvailable(available != FALSE));
}

}  // namespace

void GioNetworkReachability::Start() {
    if (Handler() != 0) return;
    GNetworkMonitor* monitor = g_network_monitor_get_default();
    Handler() = g_signal_connect(monitor, "network-changed", G_CALLBACK(NetworkChanged), nullptr);
    Application::SetInternetReachability(Current());
}

void GioNetworkReachability::Stop() {
    if (Handler() == 0) return;
    g_signal_handler_disconnect(g_network_monitor_get_default(), Handler());
    Handler() = 0;
}

bool GioNetworkReachability::IsStarted() { return Handler() != 0; }

NetworkReachability GioNetworkReachability::Current() {
    return FromAvailable(g_network_monitor_get_network_available(g_network_monitor_get_default()) != FALSE);
}

}  // namespace platform
