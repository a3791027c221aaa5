/*
 * Runs SQL text over one SQLite connection and returns rows as vectors of variants. Query does the
 * work: it takes a compiled statement from Prepared, binds the values, steps through the rows and
 * resets the statement however it leaves. Run is Query with the rows dropped, and Transaction
 * brackets a callback with Run calls. The methods share the connection handle and a cache of
 * statements, which the destructor releases.
 */
#include "platform/services/SqliteDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <fstream>

namespace platform {

namespace {

// A statement taken from the cache is handed back clean for its next use whatever happens to it.
struct ResetOnExit {
    sqlite3_stmt* statement;
    ~ResetOnExit() {
        // A statement left between two rows would stay active on the connection. Bindings survive
        // a reset, so they are cleared separately: a later call with fewer values then finds NULL,
        // not the previous call's values.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

}  // namespace

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file) {
    const int opened =
        sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE, nullptr);
    if (opened != SQLITE_OK) {
        // The message belongs to the handle, so it is read before the close. SQLite usually gives
        // a handle even when opening fails, and the destructor does not run after a throwing
        // constructor, so it is closed here.
        const std::string why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(opened);
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqliteError("cannot open the database " + file.string() + ": " + why);
    }
    // Another connection's write (a reader beside the owner, say) is waited for a while, not refused.
    sqlite3_busy_timeout(db_, 5000);
}

SqliteDatabase::~SqliteDatabase() {
    // Statements go first: sqlite3_close refuses a connection that still has unfinalized ones and
    // leaves it open.
    for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close(db_);
}

void SqliteDatabase::Fail(std::string_view sql) const {
    throw SqliteError(std::string(sqlite3_errmsg(db_)) + " (in \"" + std::string(sql) + "\")");
}

// The cache key is the exact text, so two spellings of one query are compiled separately. The
// cache owns the returned statement; callers reset it but must not finalize it.
sqlite3_stmt* SqliteDatabase::Prepared(std::string_view sql) {
    if (const auto found = statements_.find(sql); found != statements_.end()) return found->second;
    sqlite3_stmt* statement = nullptr;
    const char* rest = nullptr;
    if (sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                           &rest) != SQLITE_OK)
        Fail(sql);
    // Empty text or a lone comment compiles without error but gives no statement.
    if (!statement) throw SqliteError("no statement in \"" + std::string(sql) + "\"");
    const std::string_view after =
        rest ? std::string_view(rest, static_cast<std::size_t>(sql.data() + sql.size() - rest)) : std::string_view();
    // SQLite compiles only the first statement and points rest behind it. "SELECT 1; " leaves a
    // blank and passes; "SELECT 1; SELECT 2" leaves " SELECT 2" and is refused, as is a comment
    // after the semicolon.
    if (after.find_first_not_of(" \t\r\n;") != std::string_view::npos) {
        sqlite3_finalize(statement);
        throw SqliteError("more than one statement in \"" + std::string(sql) + "\"");
    }
    statements_.emplace(std::string(sql), statement);
    return statement;
}

std::vector<SqliteRow> SqliteDatabase::Query(std::string_view sql, const std::vector<SqliteValue>& parameters) {
    sqlite3_stmt* statement = Prepared(sql);
    ResetOnExit reset{statement};
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        // SQLite numbers parameters from 1, so parameters[0] fills ?1. A value too many fails the
        // bind with a range error.
        const int at = static_cast<int>(i) + 1;
        const auto& value = parameters[i];
        int bound = SQLITE_OK;
        if (std::holds_alternative<std::nullptr_t>(value)) bound = sqlite3_bind_null(statement, at);
        else if (const auto* integer = std::get_if<std::int64_t>(&value)) bound = sqlite3_bind_int64(statement, at, *integer);
        else if (const auto* real = std::get_if<double>(&value)) bound = sqlite3_bind_double(statement, at, *real);
        else {
            const auto& text = std::get<std::string>(value);
            // SQLITE_TRANSIENT makes SQLite take its own copy of the text.
            bound = sqlite3_bind_text64(statement, at, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        }
        if (bound != SQLITE_OK) Fail(sql);
    }
    std::vector<SqliteRow> rows;
    for (;;) {
        const int stepped = sqlite3_step(statement);
        if (stepped == SQLITE_DONE) break;
        if (stepped != SQLITE_ROW) Fail(sql);
        SqliteRow row;
        const int columns = sqlite3_column_count(statement);
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(statement, c)) {
                case SQLITE_NULL: row.emplace_back(nullptr); break;
                case SQLITE_INTEGER: row.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(statement, c))); break;
                case SQLITE_FLOAT: row.emplace_back(sqlite3_column_double(statement, c)); break;
                default: {
                    // The text is fetched before its size, since the fetch may convert the value
                    // and the size must be that of the result. Using the size keeps embedded zero
                    // bytes.
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
                    row.emplace_back(std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, c))));
                }
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void SqliteDatabase::Run(std::string_view sql, const std::vector<SqliteValue>& parameters) { Query(sql, parameters); }

void SqliteDatabase::Transaction(const std::function<void()>& work) {
    // Stays outside the try: when BEGIN fails, as it does inside an open transaction, this call
    // has nothing of its own to roll back.
    Run("BEGIN IMMEDIATE");
    const auto rollBack = [this] {
        // A failed statement may have ended the transaction already.
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    };
    try {
        work();
        // Inside the try, so a failed commit is rolled back too. The rollback uses sqlite3_exec,
        // which does not throw and so cannot replace the exception in flight.
        Run("COMMIT");
    } catch (...) {
        rollBack();
        throw;
    }
}

bool SqliteDatabase::HasDatabaseHeader(const std::filesystem::path& file) {
    static constexpr char kHeader[] = "SQLite format 3";  // with its terminating zero: 16 bytes
    std::array<char, sizeof kHeader> start{};
    std::ifstream in(file, std::ios::binary);
    // A missing file, or one shorter than 16 bytes, fails the read and gives false.
    return in.read(start.data(), start.size()) && std::equal(start.begin(), start.end(), kHeader);
}

std::string TextOf(const SqliteValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : std::string();
}

// Nothing is converted: the text "42" and the real 3.0 both give 0.
std::int64_t IntegerOf(const SqliteValue& value) {
    const auto* integer = std::get_if<std::int64_t>(&value);
    return integer ? *integer : 0;
}

}  // namespace platform
