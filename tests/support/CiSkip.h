#pragma once

#include <gtest/gtest.h>

namespace testsupport {

// Whether the tests run on CI (CI=true), where every tool and the display the
// tests need are installed, so that a missing one is a failure.
bool OnCi();

}  // namespace testsupport

// Skips the current test for a missing tool or display; fails it on CI instead.
#define HUB_SKIP_OR_FAIL_ON_CI(reason)                                       \
    do {                                                                     \
        if (::testsupport::OnCi()) {                                         \
            GTEST_FAIL() << (reason) << " (required when CI=true)";          \
        } else {                                                             \
            GTEST_SKIP() << (reason);                                        \
        }                                                                    \
    } while (false)
