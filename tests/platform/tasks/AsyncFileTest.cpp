#include "platform/tasks/AsyncFile.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/core/File.h"
#include "platform/engine/FrameDriver.h"
#include "tests/support/TempDir.h"

using namespace platform;

namespace {

// Frames until the worker has finished and the continuation has run.
template <typename T>
bool Finish(FrameDriver& driver, const Task<T>& task) {
    return driver.RunUntil(
        [&] {
            std::this_thread::yield();
            return task.IsCompleted();
        },
        1'000'000);
}

Task<std::size_t> SizeOnMainThread(std::filesystem::path path, std::thread::id* resumedOn) {
    const auto bytes = co_await AsyncFile::ReadAllBytesAsync(std::move(path));
    *resumedOn = std::this_thread::get_id();
    co_return bytes.size();
}

}  // namespace

TEST(AsyncFileTest, WritesThenReadsOffTheCallersThreadAndResumesOnTheMainThread) {
    FrameDriver driver;
    testsupport::TempDir dir;
    const auto file = dir.Path() / "async.bin";

    const auto write = AsyncFile::WriteAllBytesAsync(file, {1, 2, 3, 4});
    ASSERT_TRUE(Finish(driver, write));
    EXPECT_TRUE(write.IsCompletedSuccessfully());
    EXPECT_EQ(File::ReadAllBytes(file), (std::vector<std::uint8_t>{1, 2, 3, 4}));

    std::thread::id resumedOn;
    const auto size = SizeOnMainThread(file, &resumedOn);
    ASSERT_TRUE(Finish(driver, size));
    EXPECT_EQ(size.Result(), 4u);
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST(AsyncFileTest, FailuresFailTheTask) {
    FrameDriver driver;
    testsupport::TempDir dir;
    const auto read = AsyncFile::ReadAllBytesAsync(dir.Path() / "missing.bin");
    const auto write = AsyncFile::WriteAllBytesAsync(dir.Path() / "no" / "such.bin", {1});
    ASSERT_TRUE(Finish(driver, read));
    ASSERT_TRUE(Finish(driver, write));
    EXPECT_THROW(read.Result(), FileNotFoundException);
    EXPECT_THROW(write.Result(), DirectoryNotFoundException);
}
