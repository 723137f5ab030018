#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hub/localgames/IDirectoryGameComparer.h"
#include "hub/localgames/IRelativeDirectoryStructureService.h"
#include "hub/localgames/LocalGameFolder.h"

namespace hub {

// Keeps its own copy of the stored list, read once at construction and written
// whole after every change (the last writer of the key wins). An id names its
// folder directly under the persistent data folder, so an id that is empty,
// "." or "..", or holds a separator is refused before any file is touched.
// Main thread only.
class DirectoryGameComparer final : public IDirectoryGameComparer {
public:
    static constexpr std::string_view CacheGamesSaveKey = "CacheGamesSaveKey";

    DirectoryGameComparer();
    explicit DirectoryGameComparer(std::shared_ptr<IRelativeDirectoryStructureService> relativeDirectory);

    std::string WorkingDirectoryAbsolutePath() override;
    bool Has(const std::string& id) override;
    void Delete(const std::string& id) override;
    std::optional<LocalGameFolder> TryGet(const std::string& id) override;
    LocalGameFolder Get(const std::string& id) override;
    LocalGameFolder ExtractZipAndSave(const std::string& id, const std::string& zipAbsolutePath) override;
    PreparedGameFolder PrepareZip(const std::string& id, const std::string& zipAbsolutePath,
                                  const platform::CancellationToken& token) override;
    LocalGameFolder Install(const PreparedGameFolder& prepared) override;
    void Discard(const PreparedGameFolder& prepared) override;
    void SweepAtStart() override;
    LocalGameFolder CreateFolder(const std::string& id, const std::string& relativePath) override;

    const_iterator begin() const override { return _cachedGames.begin(); }
    const_iterator end() const override { return _cachedGames.end(); }

    // ArgumentOutOfRangeException outside [0, Count()).
    const LocalGameFolder& operator[](std::int32_t index) const;
    std::int32_t Count() const { return static_cast<std::int32_t>(_cachedGames.size()); }

    static bool IsFolderId(std::string_view id);

private:
    // Drops the entries whose folder is gone; saves once when any was dropped.
    void Validate();
    // Enters the folder in the list, unsaved.
    LocalGameFolder Record(const std::string& id, const std::string& relativePath,
                           std::int64_t size);
    void Save();
    static void RequireFolderId(const std::string& id);

    std::vector<LocalGameFolder> _cachedGames;
    std::shared_ptr<IRelativeDirectoryStructureService> _relativeDirectory;
};

}  // namespace hub
