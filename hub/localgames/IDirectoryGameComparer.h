#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hub/localgames/LocalGameFolder.h"
#include "hub/localgames/PreparedGameFolder.h"
#include "platform/tasks/CancellationToken.h"

namespace hub {

// The list of cached game folders: unpacks a game's zip into its folder and
// records it, finds, validates and deletes entries. Enumerates the entries in the
// order their ids were first recorded. Ids compare exactly. A cached folder is
// only ever replaced or removed whole: a new copy is assembled beside it and
// swapped in, and a folder is renamed aside before it is deleted.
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
    // PrepareZip, then Install.
    virtual LocalGameFolder ExtractZipAndSave(const std::string& id,
                                              const std::string& zipAbsolutePath) = 0;
    // Checks the arguments as ExtractZipAndSave does, unpacks the zip beside the
    // id's folder, deletes the zip and measures what it unpacked. It touches
    // neither the list nor a cached folder, so it may run on any thread. A
    // cancelled token stops the unpacking; nothing is left of it then.
    virtual PreparedGameFolder PrepareZip(const std::string& id, const std::string& zipAbsolutePath,
                                          const platform::CancellationToken& token) = 0;
    // Swaps the prepared folder in as the id's folder, records it, then removes
    // the old copy. A failure leaves the old copy in place and recorded.
    virtual LocalGameFolder Install(const PreparedGameFolder& prepared) = 0;
    // Removes a prepared folder that is not to be installed.
    virtual void Discard(const PreparedGameFolder& prepared) = 0;
    // For the start of the app: removes what killed work left (folders being
    // assembled or removed) and drops, with their folders, the entries whose
    // folder is missing or holds no index.html.
    virtual void SweepAtStart() = 0;
    virtual LocalGameFolder CreateFolder(const std::string& id, const std::string& relativePath) = 0;

    virtual const_iterator begin() const = 0;
    virtual const_iterator end() const = 0;
};

}  // namespace hub
