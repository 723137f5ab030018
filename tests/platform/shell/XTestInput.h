#pragma once

#include <optional>

namespace desktopwindowtest {

// Real input through the X server of GTK's display (the XTest extension), so it
// reaches windows as a person's would. Display coordinates.
bool XTestAvailable();
// Puts this process's windows above every other window of the display, so that
// input meant for them is not taken by another program's window.
void RaiseOwnWindows();
void FakeMotion(int x, int y);
void FakeButton(int button, bool pressed);
// `keyName` as X names its keys ("Escape").
void FakeKey(const char* keyName, bool pressed);
// The X screen's pixel density as X itself reports it; none off X.
std::optional<double> XScreenDpi();

}  // namespace desktopwindowtest
