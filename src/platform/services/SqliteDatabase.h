// A connection to an SQLite database file. Values always reach a statement as bound parameters
// (?1, ?2...), never spliced into its text, so no value can change what a statement does. Statements
// are prepared once per text and kept for the connection's life. Not for two threads at once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// A statement or the database itself failed; the message is SQLite's, with the statement's text.
class SqliteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A parameter or a column: NULL, an integer, a real or a text (blobs are read as text).
using SqliteValue = std::variant<std::nullptr_t, std::int64_t, double, std::string>;
using SqliteRow = std::vector<SqliteValue>;

class SqliteDatabase {
public:
    // Opens the file, creating it when missing. Throws SqliteError.
    explicit SqliteDatabase(const std::filesystem::path& file);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Runs one statement with its parameters; any rows it gives are dropped. Throws SqliteError.
    void Run(std::string_view sql, const std::vector<SqliteValue>& parameters = {});
    // The rows of one statement. Throws SqliteError.
    std::vector<SqliteRow> Query(std::string_view sql, const std::vector<SqliteValue>& parameters = {});
    // Runs the work as one transaction, taking the write lock at once: committed when the work
    // returns, rolled back when it throws (the exception goes on) or when the commit fails (then
    // SqliteError). Transactions do not nest.
    void Transaction(const std::function<void()>& work);

    // Whether the file starts as every SQLite database does ("SQLite format 3").
    static bool HasDatabaseHeader(const std::filesystem::path& file);

private:
    sqlite3_stmt* Prepared(std::string_view sql);
    [[noreturn]] void Fail(std::string_view sql) const;

    sqlite3* db_ = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
};

// The text of a column, or empty when it is not text; the integer of a column, or 0.
std::string TextOf(const SqliteValue& value);
std::int64_t IntegerOf(const SqliteValue& value);

}  // namespace platform
