#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

/// Owning wrappers of the little of SQLite that the preferences need. Its failures are thrown as Error.
namespace Engine::Sqlite {

class Error : public std::runtime_error {
public:
    explicit Error(sqlite3* database);

    /// Whether the fault is in the file's content, as opposed to the means of reaching it.
    bool IsDamage() const { return isDamage; }

private:
    bool isDamage;
};

/// A prepared statement. It must not outlive its Database.
class Statement {
public:
    Statement(sqlite3* database, const std::string& sql);

    // Parameters count from 1, columns from 0.
    Statement& Bind(int parameter, int value);
    Statement& Bind(int parameter, const std::string& text);
    int Integer(int column) const;
    std::string Text(int column) const;

    /// Moves to the next row. After the last it returns false, and the statement can be run again.
    bool Step();

private:
    void Check(int result) const;

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle;
};

/// A connection. Closing it rolls back an open transaction.
class Database {
public:
    static Database InMemory();
    /// Reads a database in WAL mode without creating or changing any file, so also in a read-only folder.
    static Database ForReading(const std::filesystem::path& file);
    /// Opens an existing database in WAL mode, for this connection alone.
    static Database ForWriting(const std::filesystem::path& file);

    /// Whether the file exists and its header is that of a database in WAL mode. Ask before opening: SQLite
    /// deletes the log of an empty file, and takes an unknown format for a read-only one.
    static bool IsWalFile(const std::filesystem::path& file);
    /// The write-ahead log that belongs to a database file.
    static std::filesystem::path LogOf(const std::filesystem::path& file);

    void Execute(const std::string& sql);
    Statement Prepare(const std::string& sql) { return {handle.get(), sql}; }

    /// The bytes of a database file in WAL mode with this database's content.
    std::string FileImage();

private:
    Database(const std::string& uri, int flags);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle;
};

}  // namespace Engine::Sqlite
