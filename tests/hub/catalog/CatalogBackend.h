#pragma once

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/devbackend/DevBackend.h"
#include "hub/catalog/CategoryDTO.h"
#include "hub/catalog/IHubCatalog.h"
#include "hub/server/ServerLoaderDirector.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/FrameDriver.h"
#include "platform/tasks/Task.h"
#include "tests/support/CatalogDocuments.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ScopedLogCapture.h"
#include "tests/support/TempDir.h"

namespace catalogtest {

// A development backend over a content folder the test writes, with the real
// download service and frames on the manual clock.
class CatalogBackendTest : public ::testing::Test, public testsupport::CatalogDocuments {
protected:
    CatalogBackendTest();
    ~CatalogBackendTest() override;

    // "A:a1,a2|B:b1": group names with their game ids, in order.
    static std::string Outline(const hub::CatalogBatch& batch);
    static std::string Outline(const std::vector<hub::CategoryDTO>& groups);

    void Write(std::string_view relative, std::string_view text) const;
    // Starts the backend on the content written so far (or on `folder`).
    hub::DevBackend& Start(std::size_t pageSize = 2, std::filesystem::path folder = {});
    void AddFault(std::string pattern, std::string_view kind);

    // The backend's address followed by `path`.
    std::string Url(std::string_view path) const;
    std::vector<std::string> Requests() const;
    void SetTimeLimit(double seconds) const;

    template <typename T>
    T Await(const platform::Task<T>& task) {
        EXPECT_TRUE(testsupport::RunFramesUntil(driver_, [&] { return task.IsCompleted(); }));
        return task.Result();
    }
    template <typename T>
    bool Finish(const platform::Task<T>& task) {
        return testsupport::RunFramesUntil(driver_, [&] { return task.IsCompleted(); });
    }

    testsupport::TempDir content_;
    std::unique_ptr<hub::DevBackend> backend_;
    platform::FrameDriver driver_;
    testsupport::ScopedLogCapture log_;
    std::shared_ptr<hub::ServerLoaderDirector> loader_ = std::make_shared<hub::ServerLoaderDirector>();
};

}  // namespace catalogtest
