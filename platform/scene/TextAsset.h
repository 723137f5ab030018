#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A file of the built-in resources as an asset: its text, or its bytes.
class TextAsset {
public:
    TextAsset(std::string name, std::string content)
        : name_(std::move(name)), content_(std::move(content)) {}

    // The file name without its extension.
    const std::string& Name() const { return name_; }
    const std::string& Text() const { return content_; }
    std::vector<std::uint8_t> Bytes() const { return {content_.begin(), content_.end()}; }

    // The file `path` names under the resources folder (Resources::Resolve); none when missing.
    static std::shared_ptr<TextAsset> Load(std::string_view path);

private:
    std::string name_;
    std::string content_;
};

}  // namespace platform
