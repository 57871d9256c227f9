// Texts built on a query's request are bounded (Space, "&"), and nothing but
// the statement's error comes back from a registered function, whatever it
// throws.

#include "JetDb.h"

#include "platform/base/AppError.h"
#include "platform/base/StringSpace.h"
#include "platform/jetsql/SqlValues.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace {

int errorOf(JetDb& db, const QString& jetSql) {
    try {
        db.rows(jetSql);
    } catch (const kl::AppError& e) {
        return e.number();
    }
    return 0;
}

TEST(JetTextLength, SpaceAndConcatenationStopAtTheLimit) {
    JetDb db;
    struct Case {
        const char* sql;
        int error;
    } const cases[] = {
        {"SELECT Space(2000000000)", kl::err::OutOfStringSpace},
        {"SELECT Space(67108865)", kl::err::OutOfStringSpace},  // one past 64 Mi
        {"SELECT Space(3000000000)", kl::err::Overflow},        // not even a Long
        {"SELECT Space(-1)", kl::err::InvalidProcedureCall},
        {"SELECT Space(33554432) & Space(33554432) & 'x'", kl::err::OutOfStringSpace},
        {"SELECT Len(Space(1000000) & 'x')", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(errorOf(db, c.sql), c.error) << c.sql;
    EXPECT_EQ(db.rows("SELECT Len(Space(1000000) & 'x')"), (QList<QStringList>{{"1000001"}}));
    EXPECT_EQ(kl::kMaxTextLength, 64LL * 1024 * 1024);
}

kl::Variant throwsBadAlloc(const std::vector<kl::Variant>&) { throw std::bad_alloc(); }
kl::Variant throwsOther(const std::vector<kl::Variant>&) { throw std::runtime_error("unexpected"); }
kl::Variant throwsAppError(const std::vector<kl::Variant>&) { kl::raiseError(kl::err::DivisionByZero); }

// The error a direct SQLite call of the function ends with, read back the way
// the layer reads it.
int errorOfCall(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), SQLITE_OK) << sql;
    const int rc = sqlite3_step(st);
    sqlite3_finalize(st);
    if (rc != SQLITE_ERROR) return 0;
    const auto e = kl::jet::functionError(QString::fromUtf8(sqlite3_errmsg(db)));
    return e ? e->number() : -1;
}

TEST(JetTextLength, NoExceptionCrossesTheCallback) {
    static const kl::jet::ScalarDefinition defs[] = {
        {"test_nomem", 0, throwsBadAlloc, false, true},
        {"test_other", 0, throwsOther, false, true},
        {"test_apperror", 0, throwsAppError, false, true},
    };
    JetDb db;
    for (const auto& d : defs) kl::jet::registerScalar(db.handle(), d);
    EXPECT_EQ(errorOfCall(db.handle(), "SELECT test_nomem()"), kl::err::OutOfMemory);
    EXPECT_EQ(errorOfCall(db.handle(), "SELECT test_other()"), kl::err::InternalError);
    EXPECT_EQ(errorOfCall(db.handle(), "SELECT test_apperror()"), kl::err::DivisionByZero);
}

}  // namespace
