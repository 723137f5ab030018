#pragma once

#include <filesystem>
#include <string_view>

namespace localgamestest {

// A test build under tests/fixtures/<build> in the engine's web-build format,
// its files named "Build/<build>.*"; "webbuild" unless told.
class WebBuildFixture {
public:
    enum class Variant { Plain, Brotli };

    static constexpr std::string_view DefaultBuild = "webbuild";

    // The committed build.
    static std::filesystem::path Source(std::string_view build = DefaultBuild);

    // Copies the build into `folder` (created); for Brotli, the framework, data
    // and code files are compressed with the brotli tool into ".br" files and the
    // page names them.
    static void Materialize(Variant variant, const std::filesystem::path& folder,
                            std::string_view build = DefaultBuild);

    // The build zipped at `zip`, made in a scratch folder beside it.
    static void Zip(Variant variant, const std::filesystem::path& zip);

    static bool BrotliAvailable();
};

}  // namespace localgamestest
