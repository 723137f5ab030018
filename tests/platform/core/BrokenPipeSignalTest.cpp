#include <gtest/gtest.h>

#include <sys/wait.h>

#include "tests/support/ReaderlessOutputRun.h"

namespace {

// This test program lists its tests into a pipe nobody reads: a process that
// still had the default action for SIGPIPE would be killed by the first write.
TEST(BrokenPipeSignalTest, AProgramOfOursOutlivesWritingToABrokenPipe) {
    const int status = testsupport::RunWithReaderlessOutput("/proc/self/exe", {"--gtest_list_tests"});
    ASSERT_FALSE(WIFSIGNALED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_TRUE(WIFEXITED(status));
}

}  // namespace
