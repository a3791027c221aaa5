#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/services/SqliteDatabase.h"
#include "support/TempDir.h"

namespace {

using platform::SqliteDatabase;

// A write the caller undoes in memory must be gone from the file too, or the two would disagree.
TEST(SqliteDatabase, ATransactionThatThrowsLeavesNothingAndOneThatReturnsStays) {
    testsupport::TempDir dir;
    const auto file = dir.path() / "test.db";
    {
        SqliteDatabase db(file);
        db.Run("CREATE TABLE t (id INTEGER PRIMARY KEY, text TEXT)");
        db.Transaction([&] { db.Run("INSERT INTO t VALUES (?1, ?2)", {std::int64_t{1}, "kept"}); });
        EXPECT_THROW(db.Transaction([&] {
            db.Run("INSERT INTO t VALUES (?1, ?2)", {std::int64_t{2}, "undone"});
            throw std::runtime_error("the caller gave up");
        }),
                     std::runtime_error);
        // A statement that fails inside ends the transaction the same way.
        EXPECT_THROW(db.Transaction([&] {
            db.Run("INSERT INTO t VALUES (?1, ?2)", {std::int64_t{3}, "undone"});
            db.Run("INSERT INTO t VALUES (?1, ?2)", {std::int64_t{1}, "a second row 1"});
        }),
                     platform::SqliteError);
    }
    EXPECT_TRUE(SqliteDatabase::HasDatabaseHeader(file));
    SqliteDatabase again(file);
    const auto rows = again.Query("SELECT id, text FROM t ORDER BY id");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(platform::IntegerOf(rows[0][0]), 1);
    EXPECT_EQ(platform::TextOf(rows[0][1]), "kept");
}

// A value spliced into the statement's text would end the statement at its quote.
TEST(SqliteDatabase, ValuesAreBoundWhateverTheyHold) {
    testsupport::TempDir dir;
    SqliteDatabase db(dir.path() / "test.db");
    db.Run("CREATE TABLE t (text TEXT)");
    const std::string awkward = std::string("it's \"quoted\"; DROP TABLE t; --\0 and after a zero", 49);
    db.Run("INSERT INTO t VALUES (?1)", {awkward});
    db.Run("INSERT INTO t VALUES (?1)", {nullptr});
    const auto rows = db.Query("SELECT text FROM t WHERE text = ?1 OR text IS NULL ORDER BY text", {awkward});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(rows[0][0]));
    EXPECT_EQ(platform::TextOf(rows[1][0]), awkward);
    EXPECT_THROW(db.Run("SELECT 1; SELECT 2"), platform::SqliteError);
    EXPECT_THROW(db.Run("SELECT nothing FROM nowhere"), platform::SqliteError);
    EXPECT_FALSE(SqliteDatabase::HasDatabaseHeader(dir.path() / "missing.db"));
}

}  // namespace
