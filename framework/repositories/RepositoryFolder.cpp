#include "framework/repositories/RepositoryFolder.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "framework/log/Log.h"
#include "platform/core/Exception.h"
#include "platform/engine/Application.h"

namespace framework {

namespace {

namespace fs = std::filesystem;

// Whether `inner` is `outer` or lies inside it.
bool Contains(const fs::path& outer, const fs::path& inner) {
    const auto relative = inner.lexically_relative(outer);
    return !relative.empty() && *relative.begin() != "..";
}

fs::path Resolved(const fs::path& path) {
    std::error_code ignored;
    auto resolved = fs::weakly_canonical(fs::absolute(path, ignored), ignored);
    return resolved.empty() ? path.lexically_normal() : resolved;
}

RepositoryFolder::FileRemover& Remover() {
    static RepositoryFolder::FileRemover remover;
    return remover;
}

}  // namespace

void RepositoryFolder::SetFileRemover(FileRemover remover) { Remover() = std::move(remover); }

std::string RepositoryFolder::DedicatedPath(std::string_view path) {
    if (path.empty()) throw platform::ArgumentNullException("path", "Path cannot be null or empty");
    std::string folder(path);
    if (folder.back() != '/' && folder.back() != '\\')
        Log::Warning("Possibly specified path. Path: " + folder);
    if (folder.back() != '/') folder += '/';
    if (Contains(Resolved(folder), Resolved(platform::Application::PersistentDataPath())))
        throw platform::ArgumentException(
            "A repository needs a folder of its own, not a shared one: " + folder, "path");
    return folder;
}

void RepositoryFolder::Prepare(const std::string& folder, std::string_view typeName,
                               bool deleteForeignFiles) {
    std::error_code error;
    const auto status = fs::status(folder, error);
    if (!fs::exists(status)) {
        fs::create_directories(folder, error);
        if (error)
            throw platform::IOException("Could not create the folder " + folder + ": " +
                                        error.message());
        Log::Info("New repository path created. Path: " + folder);
        return;
    }
    if (!fs::is_directory(status))
        throw platform::IOException("The file '" + folder + "' already exists.");
    if (!deleteForeignFiles) return;

    std::string name;
    try {
        for (const auto& entry : FileNames(folder)) {
            name = entry;
            if (name.find(typeName) != std::string::npos) continue;
            if (platform::Application::IsEditor()) {
                Log::Warning(
                    "The file repository contains the file " + name +
                    ". Folder must be empty. This file will be deleted. File path: " + folder);
                continue;
            }
            Log::Warning("Delete file " + name + ". Folder must be empty. Path: " + folder);
            // Removes a link itself, never what it points to.
            const auto file = fs::path(folder) / name;
            if (const auto& remover = Remover())
                remover(file, error);
            else
                fs::remove(file, error);
            if (error) throw fs::filesystem_error("remove", file, error);
        }
    } catch (const fs::filesystem_error& failure) {
        Log::Errored("Cannot delete file in directory: " + folder +
                     ". Exception: " + failure.code().message());
        throw platform::ArgumentException("Directory cannot contains file: " + name + " in " +
                                          folder);
    }
}

std::vector<std::string> RepositoryFolder::FileNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!entry.is_symlink() && entry.is_directory()) continue;
        names.push_back(entry.path().filename().string());
    }
    return names;
}

}  // namespace framework
