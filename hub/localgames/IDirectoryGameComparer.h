#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hub/localgames/LocalGameFolder.h"

namespace hub {

// The list of cached game folders: unpacks a game's zip into its folder and
// records it, finds, validates and deletes entries. Enumerates the entries in the
// order their ids were first recorded. Ids compare exactly.
class IDirectoryGameComparer {
public:
    using const_iterator = std::vector<LocalGameFolder>::const_iterator;

    virtual ~IDirectoryGameComparer() = default;

    // The persistent data folder.
    virtual std::string WorkingDirectoryAbsolutePath() = 0;
    virtual bool Has(const std::string& id) = 0;
    // Deletes the entry's folder and the entry; a failure inside is logged and
    // the entry then stays. KeyNotFoundException when there is no such entry.
    virtual void Delete(const std::string& id) = 0;
    virtual std::optional<LocalGameFolder> TryGet(const std::string& id) = 0;
    // KeyNotFoundException "No game folder with id=<id> found." when absent.
    virtual LocalGameFolder Get(const std::string& id) = 0;
    virtual LocalGameFolder ExtractZipAndSave(const std::string& id,
                                              const std::string& zipAbsolutePath) = 0;
    virtual LocalGameFolder CreateFolder(const std::string& id, const std::string& relativePath) = 0;

    virtual const_iterator begin() const = 0;
    virtual const_iterator end() const = 0;
};

}  // namespace hub
