#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/storage/Sqlite.h"

namespace Engine {

/// One stored value.
struct Preference {
    enum class Type { Int = 0, Float = 1, String = 2 };

    Type type = Type::Int;
    int number = 0;  ///< The integer, or the float's bits.
    std::string text;

    bool operator==(const Preference&) const = default;
};

using PreferenceMap = std::map<std::string, Preference, std::less<>>;
using PreferenceKeys = std::set<std::string, std::less<>>;

/// The preferences on disk: a database, and a spare copy of it that serves when the database is damaged.
class PreferenceFile {
public:
    explicit PreferenceFile(const std::filesystem::path& folder);

    const std::filesystem::path& Path() const { return file; }

    /// The best that is stored. Changes no file, and logs instead of throwing.
    PreferenceMap Load();

    /// Brings the database up to `values` in one transaction; `changed` names all that differ from the last
    /// write that succeeded. Throws when it cannot, and may then be called again.
    void Write(const PreferenceMap& values, const PreferenceKeys& changed);

    /// Makes the spare copy hold `values`. Throws when it cannot.
    void WriteSpareCopy(const PreferenceMap& values);

private:
    PreferenceMap LoadSpareCopy();
    void Connect(const PreferenceMap& values);

    std::filesystem::path file;
    std::filesystem::path spareCopy;
    std::optional<Sqlite::Database> database;
    /// The database could not be read at all. It may hold good data, so nothing is written in this run.
    bool isOutOfReach = false;
};

}  // namespace Engine
