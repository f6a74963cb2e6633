/*
 * Keeps the preferences in an SQLite database with a write-ahead log, and a spare copy beside it.
 * Load only reads, trying the database first and then the spare. The first Write goes through
 * Connect, which replaces a damaged or missing database and writes everything; later ones send
 * just the changed rows. If Load meets a file it cannot read, `isOutOfReach` stays set, and from
 * then on Write throws and WriteSpareCopy does nothing.
 */
#include "engine/storage/PreferenceFile.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Sqlite::Database;
using Sqlite::Statement;

constexpr const char* createTable =
    "CREATE TABLE preferences (key TEXT PRIMARY KEY, type INTEGER, number INTEGER, text TEXT) WITHOUT ROWID";
constexpr const char* storeRow = "INSERT OR REPLACE INTO preferences VALUES (?, ?, ?, ?)";

/// SQLite notices a broken structure but not a changed value, so the header carries this FNV-1a hash too.
int Checksum(const PreferenceMap& values) {
    uint32_t hash = 2166136261;
    const auto add = [&hash](uint32_t word) { hash = (hash ^ word) * 16777619; };
    const auto addText = [&add](const std::string& text) {
        // The length keeps neighbouring texts apart. Without it, a text "ab" followed by the key
        // "c" would hash like a text "a" followed by the key "bc".
        add(text.size());
        for (const unsigned char byte : text) {
            add(byte);
        }
    };

    // The map goes in key order, so equal values give an equal hash in whatever order they were
    // set or read.
    for (const auto& [key, value] : values) {
        addText(key);
        add(static_cast<uint32_t>(value.type));
        add(value.number);
        addText(value.text);
    }
    // SQLite keeps user_version as a signed 32-bit number, so the hash may be stored as a negative
    // one.
    return static_cast<int>(hash);
}

// Returns the statement standing on its first row, for queries whose first row is the whole answer
// needed.
Statement FirstRow(Database& database, const std::string& sql) {
    Statement statement = database.Prepare(sql);
    statement.Step();
    return statement;
}

std::optional<PreferenceMap> ReadChecked(Database& database) {
    PreferenceMap values;
    Statement rows = database.Prepare("SELECT key, type, number, text FROM preferences");
    while (rows.Step()) {
        values[rows.Text(0)] = {static_cast<Preference::Type>(rows.Integer(1)), rows.Integer(2),
                                rows.Text(3)};
    }

    // A whole structure gives "ok" as the first row; the checksum then catches a value that
    // changed inside an intact structure.
    const bool isSound = FirstRow(database, "PRAGMA integrity_check").Text(0) == "ok" &&
                         FirstRow(database, "PRAGMA user_version").Integer(0) == Checksum(values);
    return isSound ? std::optional(std::move(values)) : std::nullopt;
}

/// None when the file is missing or damaged. Throws when it cannot be read.
std::optional<PreferenceMap> ReadIfSound(const fs::path& file) {
    if (!Database::IsWalFile(file)) {
        return std::nullopt;
    }
    try {
        Database database = Database::ForReading(file);
        return ReadChecked(database);
    } catch (const Sqlite::Error& error) {
        // Damage counts as having no data, which lets Connect replace the file. Other errors go to
        // the caller, since the file behind them may be good.
        if (error.IsDamage()) {
            return std::nullopt;
        }
        throw;
    }
}

// All four columns are bound for each row, so nothing of the previous row is left in a reused
// statement. The primary key makes the insert replace a row with the same key.
void Store(Statement& statement, const std::string& key, const Preference& value) {
    statement.Bind(1, key).Bind(2, static_cast<int>(value.type)).Bind(3, value.number).Bind(4, value.text);
    statement.Step();
}

// Needs an open transaction. The user_version is part of it, so the rows and their checksum take
// effect together or not at all.
void CommitWithChecksum(Database& database, const PreferenceMap& values) {
    database.Execute(fmt::format("PRAGMA user_version = {}; COMMIT", Checksum(values)));
}

void WriteAll(Database& database, const PreferenceMap& values) {
    // Deleting first also removes rows whose keys are no longer in `values`.
    database.Execute("BEGIN; DELETE FROM preferences");
    Statement store = database.Prepare(storeRow);
    for (const auto& [key, value] : values) {
        Store(store, key, value);
    }
    CommitWithChecksum(database, values);
}

void WriteChanged(Database& database, const PreferenceMap& values, const PreferenceKeys& changed) {
    database.Execute("BEGIN");
    Statement store = database.Prepare(storeRow);
    // A changed key without a value was deleted, so its row goes. The checksum covers all of
    // `values`, so rows that are not named here must already match them.
    for (const std::string& key : changed) {
        if (const auto found = values.find(key); found != values.end()) {
            Store(store, key, found->second);
        } else {
            database.Prepare("DELETE FROM preferences WHERE key = ?").Bind(1, key).Step();
        }
    }
    CommitWithChecksum(database, values);
}

/// A database appears whole or not at all, so an empty one is always a damaged one.
void CreateFile(const fs::path& file, const PreferenceMap& values) {
    // Built in memory and written as one image, so that no half-filled database stands under the
    // file's name.
    Database database = Database::InMemory();
    database.Execute(createTable);
    WriteAll(database, values);
    Files::Replace(file, database.FileImage());
}

}  // namespace

PreferenceFile::PreferenceFile(const fs::path& folder)
    : file(folder / "preferences.db"), spareCopy(Files::WithSuffix(file, ".previous")) {}

PreferenceMap PreferenceFile::Load() {
    try {
        if (auto values = ReadIfSound(file)) {
            return std::move(*values);
        }
        // With neither file there, this is a first start and no error. If only the database is
        // missing, the spare copy is tried.
        if (!fs::exists(file) && !fs::exists(spareCopy)) {
            return {};
        }
        Log::Error("The preferences in {} are {}", file.string(),
                   fs::exists(file) ? "damaged, and will be set aside" : "missing");
    } catch (const std::runtime_error& error) {
        // The spare copy is still read below, so this run can use stored values even though it
        // will save none.
        isOutOfReach = true;
        Log::Error("The preferences in {} cannot be read: {}", file.string(), error.what());
    }
    return LoadSpareCopy();
}

PreferenceMap PreferenceFile::LoadSpareCopy() {
    try {
        if (auto values = ReadIfSound(spareCopy)) {
            Log::Warning("Using the previous copy of the preferences");
            return std::move(*values);
        }
    } catch (const std::runtime_error&) {
        // This bars writing even if the database itself was merely damaged or missing, as the
        // spare may be the last good copy.
        isOutOfReach = true;
    }
    Log::Error("There is no good copy of the preferences: starting from the defaults");
    return {};
}

void PreferenceFile::Write(const PreferenceMap& values, const PreferenceKeys& changed) {
    try {
        // Without a connection, as on the first call or after a failure, `changed` is not needed,
        // because Connect writes all values.
        if (database) {
            WriteChanged(*database, values, changed);
        } else {
            Connect(values);
        }
    } catch (...) {
        // The next attempt starts afresh, from whatever state the files are then in.
        database.reset();
        throw;
    }
}

void PreferenceFile::Connect(const PreferenceMap& values) {
    if (isOutOfReach) {
        throw std::runtime_error("what is stored could not be read, and is left as it is");
    }
    // A read error is thrown from here, before any file has been moved.
    if (!ReadIfSound(file)) {
        // The log must go too, or SQLite would replay it into the new file.
        Files::SetAsideDamaged(file);
        Files::SetAsideDamaged(Database::LogOf(file));
        CreateFile(file, values);
    }

    database = Database::ForWriting(file);
    // This moves what an earlier run left in the log into the database and empties the log, so the
    // write below is the first one to it.
    database->Execute("PRAGMA wal_checkpoint(TRUNCATE)");
    // The first write to a log waits for the disk, so it is made here and not left to a frame.
    WriteAll(*database, values);
}

void PreferenceFile::WriteSpareCopy(const PreferenceMap& values) {
    if (isOutOfReach) {
        return;
    }

    const auto old = ReadIfSound(spareCopy);
    if (!old) {
        // Does nothing when the copy is merely missing.
        Files::SetAsideDamaged(spareCopy);
    }
    // No old copy compares unequal even to an empty map, so a missing or damaged one is made anew.
    // An equal one is left alone, which spares the disk a write.
    if (old != values) {
        CreateFile(spareCopy, values);
    }
}

}  // namespace Engine
