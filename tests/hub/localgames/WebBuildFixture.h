#pragma once

#include <filesystem>

namespace localgamestest {

// The test build of tests/fixtures/webbuild in the engine's web-build format.
class WebBuildFixture {
public:
    enum class Variant { Plain, Brotli };

    // The committed build.
    static std::filesystem::path Source();

    // Copies the build into `folder` (created); for Brotli, the framework, data
    // and code files are compressed with the brotli tool into ".br" files and the
    // page names them.
    static void Materialize(Variant variant, const std::filesystem::path& folder);

    // The build zipped at `zip`, made in a scratch folder beside it.
    static void Zip(Variant variant, const std::filesystem::path& zip);

    static bool BrotliAvailable();
};

}  // namespace localgamestest
