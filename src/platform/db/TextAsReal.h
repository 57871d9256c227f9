#pragma once

#include "platform/db/SqlStatement.h"

#include <QStringView>

#include <memory>

namespace kl {

class Database;

namespace db {
class DbCore;
}  // namespace db

// A number's text read into a Double as SQLite reads the same text stored
// into a column of type Double ("1234.5678", "-3", "1e+20"): the value such
// a column then holds, to the last bit, without writing it anywhere. One
// statement on the database's connection, prepared at the first reading and
// reused (again after a reopening).
class TextAsReal {
public:
    explicit TextAsReal(Database& db) : db_(db) {}
    double read(QStringView text);

private:
    Database& db_;
    std::shared_ptr<db::DbCore> core_;
    db::SqlStatement statement_;
};

namespace db {

// Whether SQLite's sum() of Double values is the running total of the
// values in the order the rows come (as the libraries before 3.43 add):
// only then does a total made the same way outside SQLite equal it.
bool sumIsARunningTotal();

}  // namespace db

}  // namespace kl
