// The original engine's database files, read through libmdb (mdbtools):
// built only when the build finds the library.

#include "platform/db/ForeignDatabaseMdb.h"

#ifdef KL_HAVE_LIBMDB

#include "platform/base/AppError.h"
#include "platform/db/DbErrors.h"

#include <mdbtools.h>

#include <cstring>
#include <vector>

namespace kl {

namespace foreign_database_mdb {

class MdbDatabase : public ForeignDatabase {
public:
    explicit MdbDatabase(MdbHandle* mdb) : mdb_(mdb) {}
    ~MdbDatabase() override { mdb_close(mdb_); }
    MdbDatabase(const MdbDatabase&) = delete;
    MdbDatabase& operator=(const MdbDatabase&) = delete;

    QStringList tableNames() const override {
        QStringList names;
        if (!mdb_read_catalog(mdb_, MDB_TABLE)) throw AppError(3049, QStringLiteral("Database danneggiato."));
        for (unsigned int i = 0; i < mdb_->num_catalog; ++i) {
            auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb_->catalog, i));
            if (entry->object_type == MDB_TABLE && !mdb_is_system_table(entry))
                names << QString::fromUtf8(entry->object_name);
        }
        return names;
    }

    Table readTable(const QString& name) const override {
        if (!tableNames().contains(name)) raiseDbError(dberr::InputTableNotFound, name);
        QByteArray nome = name.toUtf8();
        MdbTableDef* table = mdb_read_table_by_name(mdb_, nome.data(), MDB_TABLE);
        if (!table) throw AppError(3049, QStringLiteral("Database danneggiato."), name);
        Table result;
        try {
            mdb_read_columns(table);
            mdb_rewind_table(table);
            const unsigned int colonne = table->num_cols;
            std::vector<std::vector<char>> valori(colonne, std::vector<char>(mdb_->bind_size + 1, 0));
            std::vector<int> lunghezze(colonne, 0);
            std::vector<int> tipi(colonne, 0);
            for (unsigned int i = 0; i < colonne; ++i) {
                auto* colonna = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
                result.columns << QString::fromUtf8(colonna->name);
                tipi[i] = colonna->col_type;
                mdb_bind_column(table, int(i) + 1, valori[i].data(), &lunghezze[i]);
            }
            while (mdb_fetch_row(table)) {
                QList<Variant> riga;
                for (unsigned int i = 0; i < colonne; ++i) {
                    const QString testo =
                        QString::fromUtf8(valori[i].data(), std::min<int>(lunghezze[i], int(mdb_->bind_size)));
                    if (tipi[i] == MDB_BOOL)
                        riga << Variant(testo == QLatin1String(mdb_->boolean_true_value) ||
                                        testo == QLatin1String("1"));
                    else if (lunghezze[i] == 0)
                        riga << Variant::null();
                    else if (tipi[i] == MDB_BYTE || tipi[i] == MDB_INT || tipi[i] == MDB_LONGINT ||
                             tipi[i] == MDB_FLOAT || tipi[i] == MDB_DOUBLE || tipi[i] == MDB_MONEY)
                        riga << Variant(testo.toDouble());
                    else
                        riga << Variant(testo);
                }
                result.rows << riga;
            }
        } catch (...) {
            mdb_free_tabledef(table);
            throw;
        }
        mdb_free_tabledef(table);
        return result;
    }

private:
    MdbHandle* mdb_;
};

}  // namespace foreign_database_mdb

std::unique_ptr<ForeignDatabase> openMdbDatabase(const QString& path) {
    QByteArray percorso = path.toLocal8Bit();
    MdbHandle* mdb = mdb_open(percorso.constData(), MDB_NOFLAGS);
    if (!mdb) raiseDbError(dberr::UnrecognizedFormat, path);
    mdb_set_boolean_fmt_numbers(mdb);
    return std::make_unique<foreign_database_mdb::MdbDatabase>(mdb);
}

bool mdbReaderAvailable() { return true; }

}  // namespace kl

#else

namespace kl {

std::unique_ptr<ForeignDatabase> openMdbDatabase(const QString&) { return nullptr; }

bool mdbReaderAvailable() { return false; }

}  // namespace kl

#endif
