#include "platform/db/ForeignDatabase.h"

#include "platform/base/AppError.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/db/ForeignDatabaseMdb.h"
#include "platform/db/OpenOptions.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableDef.h"

#include <QFile>

namespace kl {

namespace foreign_database {

// A file of this program's own layer.
class LayerDatabase : public ForeignDatabase {
public:
    explicit LayerDatabase(std::shared_ptr<Database> db) : db_(std::move(db)) {}

    QStringList tableNames() const override {
        QStringList names;
        for (const auto& table : db_->tableDefs()) {
            const QString name = table->name();
            if (!name.startsWith(QLatin1String("MSys"), Qt::CaseInsensitive)) names << name;
        }
        return names;
    }

    Table readTable(const QString& name) const override {
        if (!tableNames().contains(name)) raiseDbError(dberr::InputTableNotFound, name);
        const auto rs =
            db_->openRecordset(QStringLiteral("SELECT * FROM [") + name + QLatin1Char(']'), RecordsetType::Snapshot);
        Table table;
        for (int i = 0; i < rs->fieldCount(); ++i) table.columns << rs->fieldName(i);
        for (; !rs->eof(); rs->moveNext()) {
            QList<Variant> row;
            for (int i = 0; i < rs->fieldCount(); ++i) row << rs->field(i);
            table.rows << row;
        }
        return table;
    }

private:
    std::shared_ptr<Database> db_;
};

// The original engine's files begin with a page whose bytes 4 to 19 name
// the engine.
bool originalFormat(const QByteArray& header) {
    return header.mid(4, 15) == QByteArrayLiteral("Standard Jet DB") ||
           header.mid(4, 15) == QByteArrayLiteral("Standard ACE DB");
}

}  // namespace foreign_database

const Variant& ForeignDatabase::Table::value(const QList<Variant>& row, const QString& column) const {
    qsizetype index = -1;
    for (qsizetype i = 0; i < columns.size() && index < 0; ++i)
        if (columns[i].compare(column, Qt::CaseInsensitive) == 0) index = i;
    if (index < 0 || index >= row.size())
        throw AppError(dberr::ItemNotFound, dbErrorDescription(dberr::ItemNotFound), column);
    return row[index];
}

std::unique_ptr<ForeignDatabase> openForeignDatabase(const QString& path) {
    QFile file(path);
    if (!file.exists()) raiseDbError(dberr::FileNotFound, path);
    if (!file.open(QIODevice::ReadOnly)) raiseDbError(dberr::CannotOpenFile, path);
    const QByteArray header = file.read(32);
    file.close();
    if (foreign_database::originalFormat(header)) {
        if (auto mdb = openMdbDatabase(path)) return mdb;
        raiseDbError(dberr::UnrecognizedFormat, path);
    }
    OpenOptions options;
    options.exclusive = true;
    options.readOnly = true;
    return std::make_unique<foreign_database::LayerDatabase>(Database::open(path, options));
}

}  // namespace kl
