#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The engine's key-value preferences store. Values live in memory from the first
// use on and reach the disk as one JSON file in the persistent data folder: on
// Save, at the end of every frame that changed them (one write per frame at
// most, on a writer thread of its own, of the values as the frame left them)
// and at a clean exit. Writes reach the file in the order they were asked for.
// A write replaces the file atomically, so an interrupted write leaves the
// previous content in place. Each key holds one
// kind of value: reading it as another kind gives the default. Safe to use from
// any thread.
class PlayerPrefs {
public:
    static constexpr std::string_view FileName = "playerprefs.json";

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);

    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);

    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes every value to the file; IOException when it cannot.
    static void Save();
    // Has every value written now on the frames' writer thread, without waiting
    // for it; a failure is logged as a frame's is.
    static void SaveInBackground();
    // Waits for the frames' writes, then writes the values when they changed
    // since the last write; a failure is logged, not raised.
    static void SaveIfChanged();
    // Waits until the frames' writes asked for so far are done.
    static void Flush();

    // Moves the store to another folder (empty: the persistent data folder):
    // unsaved values are dropped and that folder's file is read at once.
    static void SetStorageFolder(std::filesystem::path folder);
    // The file the store reads and writes.
    static std::filesystem::path StorageFile();
};

}  // namespace platform
