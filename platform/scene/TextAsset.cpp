#include "platform/scene/TextAsset.h"

#include <fstream>
#include <iterator>

#include "platform/scene/Resources.h"

namespace platform {

std::shared_ptr<TextAsset> TextAsset::Load(std::string_view path) {
    const auto file = Resources::Resolve(path);
    if (!file) return nullptr;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return nullptr;
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return std::make_shared<TextAsset>(file->stem().string(), std::move(content));
}

}  // namespace platform
