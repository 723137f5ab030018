#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "framework/storage/EntityCodec.h"
#include "platform/core/File.h"

namespace framework {

// Turns the bytes of one file into an entity of the codec's type, written to
// `entity`. It holds everything it needs, so it may outlive its saver.
using EntityDecoder = std::function<void(std::span<const std::uint8_t> bytes, void* entity)>;

// What the synchronous and the asynchronous saver interfaces share; a saver
// implements it once for both. Paths are given without extension: the saver
// appends its own by plain concatenation.
class ISaveFileBase {
public:
    virtual ~ISaveFileBase() = default;

    // A missing file is no error.
    virtual void Delete(const std::string& pathToFile) = 0;
    // Whether a file (not a folder) exists at the path and the saver's extension.
    virtual bool IsFileExist(const std::string& pathToFile) = 0;

    // The bytes a write would put in the file.
    template <SaveEntity T>
    std::vector<std::uint8_t> Serialize(const T& entity) {
        return SerializeEntity(EntityCodec::Of<T>(), &entity);
    }

    // The entity a read of a file holding these bytes would give.
    template <SaveEntity T>
    T Deserialize(std::span<const std::uint8_t> bytes) {
        T entity{};
        DecoderFor(EntityCodec::Of<T>())(bytes, &entity);
        return entity;
    }

    // The type-erased forms the templates call; savers implement these.
    virtual std::vector<std::uint8_t> SerializeEntity(const EntityCodec& codec,
                                                      const void* entity) = 0;
    virtual EntityDecoder DecoderFor(const EntityCodec& codec) = 0;
};

// Turns one entity into the bytes of one file and back.
class ISaveFile : public virtual ISaveFileBase {
public:
    template <SaveEntity T>
    T Read(const std::string& pathToFile) {
        T entity{};
        ReadEntity(pathToFile, EntityCodec::Of<T>(), &entity);
        return entity;
    }

    // `mode` as a file stream takes it; savers whose format is a whole text ignore it.
    template <SaveEntity T>
    void Write(const std::string& pathToFile, const T& entity, platform::FileMode mode) {
        WriteEntity(pathToFile, EntityCodec::Of<T>(), &entity, mode);
    }

    virtual void ReadEntity(const std::string& pathToFile, const EntityCodec& codec,
                            void* entity) = 0;
    virtual void WriteEntity(const std::string& pathToFile, const EntityCodec& codec,
                             const void* entity, platform::FileMode mode) = 0;
};

}  // namespace framework
