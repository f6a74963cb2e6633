#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The player's small state: integers, floats and strings by key. Reads come from memory; changes reach the
/// disk together, at the next Commit. While no folder is open it works in memory alone.
///
/// Trouble with the disk is logged, never thrown. Main thread only.
namespace Engine::Preferences {

/// Replaces what is in memory with what the data folder holds.
void Open(const std::filesystem::path& folder);

/// Stores all changes since the last commit in one transaction; costs nothing when there are none. Changes
/// that cannot be stored are kept, and later calls try again, at growing intervals.
void Commit();

/// Commits, lets go of the folder and empties the memory.
void Close();

// A key that is absent, or that holds another type, gives the default.
int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

}  // namespace Engine::Preferences
