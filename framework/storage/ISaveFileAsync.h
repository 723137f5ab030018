#pragma once

#include <exception>
#include <string>
#include <utility>

#include "framework/storage/ISaveFile.h"
#include "platform/tasks/AsyncFile.h"
#include "platform/tasks/Task.h"

namespace framework {

// Whole-file reads and writes that do not block the caller while the file is
// read or written. Serializing happens at the call, before anything waits (so a
// later change to the entity is not written); deserializing happens when the
// read has completed, on the main thread. Every failure, also one at the call,
// fails the returned task; the calls themselves never throw.
class ISaveFileAsync : public virtual ISaveFileBase {
public:
    template <SaveEntity T>
    platform::Task<T> ReadAsync(std::string pathToFile) {
        try {
            return ReadAndDecode<T>(FilePath(pathToFile), DecoderFor(EntityCodec::Of<T>()));
        } catch (...) {
            return platform::Task<T>::FromException(std::current_exception());
        }
    }

    // Always creates the file or replaces its whole content.
    template <SaveEntity T>
    platform::Task<> WriteAsync(std::string pathToFile, const T& entity) {
        try {
            return platform::AsyncFile::WriteAllBytesAsync(
                FilePath(pathToFile), SerializeEntity(EntityCodec::Of<T>(), &entity));
        } catch (...) {
            return platform::Task<>::FromException(std::current_exception());
        }
    }

    // The path followed by the saver's extension.
    virtual std::string FilePath(const std::string& pathToFile) const = 0;

private:
    template <typename T>
    static platform::Task<T> ReadAndDecode(std::string file, EntityDecoder decode) {
        const auto bytes = co_await platform::AsyncFile::ReadAllBytesAsync(std::move(file));
        T entity{};
        decode(bytes, &entity);
        co_return entity;
    }
};

}  // namespace framework
