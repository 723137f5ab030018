#include "tests/hub/localgames/WebBuildFixture.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "platform/core/DotNetText.h"
#include "tests/hub/localgames/TestZip.h"
#include "tests/support/SourceTree.h"

namespace localgamestest {

namespace fs = std::filesystem;

namespace {

constexpr const char* Compressed[] = {"webbuild.framework.js", "webbuild.data", "webbuild.wasm"};

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Compress(const fs::path& file) {
    const auto command = "brotli --rm -f -o '" + file.string() + ".br' '" + file.string() + "'";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("brotli failed: " + command);
}

}  // namespace

fs::path WebBuildFixture::Source() { return testsupport::SourceDir() / "tests/fixtures/webbuild"; }

bool WebBuildFixture::BrotliAvailable() {
    return std::system("brotli --version >/dev/null 2>&1") == 0;
}

void WebBuildFixture::Materialize(Variant variant, const fs::path& folder) {
    fs::create_directories(folder);
    fs::copy(Source(), folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    if (variant == Variant::Plain) return;

    auto page = Read(folder / "index.html");
    for (const char* name : Compressed) {
        Compress(folder / "Build" / name);
        page = platform::ReplaceAll(std::move(page), std::string("/") + name + "\"",
                                    std::string("/") + name + ".br\"");
    }
    std::ofstream(folder / "index.html", std::ios::binary | std::ios::trunc) << page;
}

void WebBuildFixture::Zip(Variant variant, const fs::path& zip) {
    const auto scratch = zip.parent_path() / (zip.filename().string() + ".contents");
    fs::remove_all(scratch);
    Materialize(variant, scratch);
    ZipFolder(scratch, zip);
    fs::remove_all(scratch);
}

}  // namespace localgamestest
