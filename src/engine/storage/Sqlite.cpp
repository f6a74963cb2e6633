#include "engine/storage/Sqlite.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/storage/Files.h"

namespace Engine::Sqlite {
namespace {

namespace fs = std::filesystem;

// This mode keeps the log's index in memory, where a full or read-only folder cannot get in its way.
constexpr const char* lockExclusively = "PRAGMA locking_mode = EXCLUSIVE";

// Two bytes of a file's header say which journal it uses.
constexpr size_t formatOffset = 18;
constexpr std::string_view walFormat = "\2\2";

std::string UriOf(const fs::path& file) {
    std::string uri = "file://";
    for (const char character : fs::absolute(file).string()) {
        const bool isReserved = character == '%' || character == '?' || character == '#';
        uri += isReserved ? fmt::format("%{:02X}", static_cast<int>(character)) : std::string(1, character);
    }
    return uri;
}

bool MeansDamage(int result) {
    // Our statements are fixed, so the plain error means that the tables are not what they should be.
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR ||
           result == SQLITE_TOOBIG;
}

}  // namespace

Error::Error(sqlite3* database)
    : std::runtime_error(sqlite3_errmsg(database)), isDamage(MeansDamage(sqlite3_errcode(database))) {}

Statement::Statement(sqlite3* database, const std::string& sql) : handle(nullptr, sqlite3_finalize) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(database, sql.c_str(), -1, &prepared, nullptr) != SQLITE_OK) {
        throw Error(database);
    }
    handle.reset(prepared);
}

Statement& Statement::Bind(int parameter, int value) {
    Check(sqlite3_bind_int(handle.get(), parameter, value));
    return *this;
}

Statement& Statement::Bind(int parameter, const std::string& text) {
    Check(sqlite3_bind_text64(handle.get(), parameter, text.data(), text.size(), SQLITE_TRANSIENT,
                              SQLITE_UTF8));
    return *this;
}

int Statement::Integer(int column) const {
    return sqlite3_column_int(handle.get(), column);
}

std::string Statement::Text(int column) const {
    const auto* const bytes = static_cast<const char*>(sqlite3_column_blob(handle.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(handle.get(), column)) : std::string();
}

bool Statement::Step() {
    if (sqlite3_step(handle.get()) == SQLITE_ROW) {
        return true;
    }
    // Resetting reports the step's error, if it had one.
    Check(sqlite3_reset(handle.get()));
    return false;
}

void Statement::Check(int result) const {
    if (result != SQLITE_OK) {
        throw Error(sqlite3_db_handle(handle.get()));
    }
}

Database::Database(const std::string& uri, int flags) : handle(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(uri.c_str(), &opened, flags | SQLITE_OPEN_URI, nullptr);
    handle.reset(opened);
    if (result != SQLITE_OK) {
        throw Error(opened);
    }
}

Database Database::InMemory() {
    return {":memory:", SQLITE_OPEN_READWRITE};
}

Database Database::ForReading(const fs::path& file) {
    // Otherwise SQLite would make a log where there is none.
    if (!fs::exists(LogOf(file))) {
        return {UriOf(file) + "?immutable=1", SQLITE_OPEN_READONLY};
    }

    // A file opened for reading cannot really be locked exclusively, so locks are left out.
    Database database(UriOf(file) + "?vfs=unix-none", SQLITE_OPEN_READONLY);
    sqlite3_db_config(database.handle.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database.Execute(lockExclusively);
    return database;
}

Database Database::ForWriting(const fs::path& file) {
    Database database(UriOf(file), SQLITE_OPEN_READWRITE);
    database.Execute(lockExclusively);
    // A commit does not wait for the disk. It survives a crash; a power cut may undo it, but never in part.
    database.Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    return database;
}

bool Database::IsWalFile(const fs::path& file) {
    const std::string bytes = Files::Read(file).value_or("");
    return bytes.size() > formatOffset && bytes.compare(formatOffset, walFormat.size(), walFormat) == 0;
}

fs::path Database::LogOf(const fs::path& file) {
    return Files::WithSuffix(file, "-wal");
}

void Database::Execute(const std::string& sql) {
    if (sqlite3_exec(handle.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw Error(handle.get());
    }
}

std::string Database::FileImage() {
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, void (*)(void*)> bytes(
        sqlite3_serialize(handle.get(), "main", &size, 0), sqlite3_free);
    if (!bytes) {
        throw Error(handle.get());
    }

    std::string image(bytes.get(), bytes.get() + size);
    return image.replace(formatOffset, walFormat.size(), walFormat);
}

}  // namespace Engine::Sqlite
