#include "framework/storage/BinarySaveWithJsonSystem.h"

#include <utility>

#include "platform/core/Exception.h"
#include "platform/formats/NrbfReader.h"
#include "platform/formats/NrbfWriter.h"

namespace framework {

BinarySaveWithJsonSystem::BinarySaveWithJsonSystem(std::shared_ptr<ISaveFile> json)
    : FileSave(".bat", ModeUse::Honoured), _json(std::move(json)) {
    if (!_json) throw platform::ArgumentNullException("json");
}

std::vector<std::uint8_t> BinarySaveWithJsonSystem::SerializeEntity(const EntityCodec& codec,
                                                                    const void* entity) {
    return platform::NrbfWriter::Write(platform::NrbfValue(_json->SerializeEntity(codec, entity)));
}

EntityDecoder BinarySaveWithJsonSystem::DecoderFor(const EntityCodec& codec) {
    return [inner = _json->DecoderFor(codec)](std::span<const std::uint8_t> bytes, void* entity) {
        const auto root = platform::NrbfReader().Read(bytes);
        const auto* wrapped = root.Get<platform::NrbfPrimitiveArray>().TryGet<std::uint8_t>();
        if (wrapped == nullptr)
            throw platform::NrbfFormatException("Expected Byte[] but found " + root.KindText() +
                                                ".");
        inner(*wrapped, entity);
    };
}

}  // namespace framework
