#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace hub {

// Folder moves of the game cache that leave, whenever the process is killed,
// either a folder's old content or its new content, never a part of it. Work in
// progress lives in hidden sibling folders (a leading "."), which no game id can
// name and which the start-up sweep removes.
struct GameFolderMoves {
    GameFolderMoves() = delete;

    // Where a game is assembled (unpacked and rewritten) before it is swapped in.
    static std::filesystem::path IncomingFolderFor(const std::filesystem::path& folder);

    // Renames the folder aside, so a folder is either whole or gone, and has its
    // files deleted on the cache worker (the start-up sweep removes what a kill
    // left of them). IOException when it cannot be renamed; nothing is deleted then.
    static void Remove(const std::filesystem::path& folder);

    // Puts `incoming` in the place of `folder`. An existing folder is exchanged
    // with it in one step where the file system can, else renamed aside first;
    // its old content is then returned, set aside, for the caller to Remove once
    // the new one is recorded. IOException when it cannot; `folder` stays then.
    // The renames are made durable on the cache worker, so the caller may record
    // the swap before they are: a kill that loses them leaves either no folder
    // (a first copy, whose entry the start-up sweep drops) or the whole earlier
    // copy of the same id, which is the same build.
    static std::optional<std::filesystem::path> SwapIn(const std::filesystem::path& incoming,
                                                       const std::filesystem::path& folder);

    // Removes the work-in-progress folders directly inside `root`, which a
    // killed process left.
    static void SweepLeftovers(const std::filesystem::path& root);
    static bool IsLeftoverName(std::string_view name);
};

}  // namespace hub
