#include "platform/db/TextAsReal.h"

#include "platform/db/Database.h"
#include "platform/db/DbCore.h"

#include <sqlite3.h>

namespace kl {

double TextAsReal::read(QStringView text) {
    if (db_.core() != core_ || !statement_.valid()) {
        statement_ = db::SqlStatement();
        core_ = db_.core();
        statement_ = db::SqlStatement(core_->handle(), QStringLiteral("SELECT CAST(?1 AS REAL)"));
    }
    statement_.reset();
    statement_.bindText(1, text);
    statement_.step();
    const double value = statement_.real(0);
    statement_.reset();
    return value;
}

namespace db {

bool sumIsARunningTotal() { return sqlite3_libversion_number() < 3043000; }

}  // namespace db

}  // namespace kl
