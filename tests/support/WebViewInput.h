#pragma once

namespace testsupport {

// Clicks the primary button at (x, y) of the shown web view's page, as a user
// would: a press and a release given to the view's widget as real input. False
// when no web view is shown.
bool ClickWebView(double x, double y);

}  // namespace testsupport
