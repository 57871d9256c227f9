#pragma once

#include "platform/base/Variant.h"
#include "platform/db/CatalogModel.h"
#include "platform/db/StatementPool.h"

#include <QLatin1StringView>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace kl {

class Database;

namespace db {
class DbCore;
}  // namespace db

// New rows of one table of the file, each filled and saved exactly as a
// dynaset opened on the table's name adds it:
//   rs->addNew(); rs->setField(i, value); ...; rs->update();
// the values put by the fields' rules (conversions, text sizes), a new row
// started with the same defaults and Yes/No fields, its counters given the
// same numbers, the same rules checked before it is stored by the same
// statement of all the table's fields, with the same errors. Without what a
// recordset keeps beside (its copy of the rows, their positions): for a
// load that only appends rows, and reads none back but those it set.
//
//   kl::NewRows rows(db, "GiustifCorsi");
//   const int quota = rows.fieldIndex("QuotaParteEuro");
//   rows.addNew();
//   rows.setField(quota, 12.5);
//   rows.update();
class NewRows {
public:
    // The table as the catalogue has it now, as a recordset opened now
    // would copy it. A name the catalogue does not hold as a table leaves
    // the rows unusable (the caller opens its recordset, which tells why).
    NewRows(Database& db, const QString& table);
    ~NewRows();
    NewRows(const NewRows&) = delete;
    NewRows& operator=(const NewRows&) = delete;

    bool usable() const { return table_.has_value(); }
    // The field's index (letter case ignored); -1 when the table has none.
    int fieldIndex(QLatin1StringView name) const;

    // As Recordset's: a new row, a field of it set, the row saved, the
    // edit given up. A failed setField or update leaves nothing written.
    void addNew();
    void setField(int index, const Variant& value);
    const Variant& field(int index) const;
    void update();
    void cancelUpdate() { adding_ = false; }

private:
    struct Default {
        int field;
        db::StatementKey select;
        bool repeatable = false;
        std::optional<Variant> value;
    };
    void requireOpen() const;
    [[noreturn]] void refuseClosed() const;
    void setConverted(Variant& slot, const db::FieldInfo& field, const Variant& value);
    void fillDefaults();
    void assignCounters();
    void checkRules() const;
    QString insertSql() const;

    std::shared_ptr<db::DbCore> core_;
    std::optional<db::TableInfo> table_;
    std::vector<Variant> buffer_;
    std::vector<int> booleans_;
    std::vector<int> counters_;
    std::vector<int> ruled_;
    std::vector<bool> refusesNull_;
    std::vector<Default> defaults_;
    bool defaultsKnown_ = false;
    bool adding_ = false;
    // Counters: the next value, valid while nothing else wrote.
    qint64 nextCounter_ = 0;
    quint64 counterStamp_ = 0;
    bool counterKnown_ = false;
    db::PooledStatement insert_;
};

}  // namespace kl
