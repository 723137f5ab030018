#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "tests/support/CatalogDocuments.h"
#include "tests/support/TempDir.h"

namespace devbackendtest {

// A content folder in a temporary directory, written file by file by the tests.
class ContentFolder : public testsupport::CatalogDocuments {
public:
    ContentFolder() { std::filesystem::create_directories(Path()); }

    // Inside the temporary directory, so that the directory itself is "outside" content.
    std::filesystem::path Path() const { return temp_.Path() / "content"; }
    std::filesystem::path Outside() const { return temp_.Path(); }

    void Write(std::string_view relative, std::string_view bytes) const {
        const std::filesystem::path file = Path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

private:
    testsupport::TempDir temp_;
};

}  // namespace devbackendtest
