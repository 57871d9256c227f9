// Rows added through kl::NewRows are those a dynaset opened on the table
// adds: the same values with their storage classes, defaults, counters and
// refusals, row by row.

#include "DbTestSupport.h"

#include "platform/db/DbCore.h"
#include "platform/db/NewRows.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableDef.h"

#include <sqlite3.h>

#include <bit>
#include <functional>
#include <vector>

using namespace kltest;
using kl::Variant;

namespace {

class NewRowsTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        db = createDb();
    }

    // Each row of the table in rowid order: the storage class of every
    // value and, for a real, its eight bytes.
    QStringList stored(const QString& table) {
        QStringList rows;
        sqlite3_stmt* st = nullptr;
        const QByteArray sql = ("SELECT rowid, * FROM \"" + table + "\" ORDER BY rowid").toUtf8();
        EXPECT_EQ(sqlite3_prepare_v2(db->core()->handle(), sql.constData(), -1, &st, nullptr), SQLITE_OK);
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList values;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                switch (sqlite3_column_type(st, i)) {
                case SQLITE_NULL: values << QStringLiteral("null"); break;
                case SQLITE_INTEGER:
                    values << QStringLiteral("integer ") + QString::number(sqlite3_column_int64(st, i));
                    break;
                case SQLITE_FLOAT:
                    values << QStringLiteral("real ") +
                                  QString::number(std::bit_cast<quint64>(sqlite3_column_double(st, i)), 16);
                    break;
                default:
                    values << QStringLiteral("text ") +
                                  QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
                }
            }
            rows << values.join(u'|');
        }
        sqlite3_finalize(st);
        return rows;
    }

    void makeTable(const QString& name) {
        db->execute(QStringLiteral("CREATE TABLE %1 (Id COUNTER, Codice TEXT(5) NOT NULL, Nota TEXT(3), Ore SHORT, "
                                   "Pagato BIT, Valido BIT, Gruppo LONG, Quota CURRENCY, Importo DOUBLE, Giorno "
                                   "DATETIME, Piccolo BYTE)")
                        .arg(name),
                    kl::FailOnError);
        db->execute(QStringLiteral("CREATE UNIQUE INDEX PerId ON %1 (Id)").arg(name), kl::FailOnError);
        db->execute(QStringLiteral("CREATE INDEX PerGruppo ON %1 (Gruppo) WITH DISALLOW NULL").arg(name),
                    kl::FailOnError);
        auto fields = db->tableDefs()[name]->fields();
        fields["Codice"]->setAllowZeroLength(false);
        fields["Ore"]->setDefaultValue(8);
        fields["Valido"]->setDefaultValue(true);
        fields["Quota"]->setDefaultValue(0);
    }

    std::shared_ptr<kl::Database> db;
};

using Riga = std::vector<std::pair<const char*, Variant>>;

// Rows of every kind a load writes, good and refused: each is added to one
// table through a dynaset and to its twin through NewRows; the stored rows
// (counters among them, a refused row's number included) and the error of
// each row are the same.
TEST_F(NewRowsTest, RowsAreAddedAsADynasetAddsThem) {
    makeTable("PerRecordset");
    makeTable("PerNuove");
    const std::vector<Riga> righe = {
        {{"Codice", "AB"}, {"Nota", "uno"}, {"Gruppo", 1}, {"Quota", 12.3456789}, {"Importo", 0.1}},
        {{"Codice", "CD"}, {"Gruppo", "2"}, {"Ore", 3.5}, {"Pagato", true}, {"Valido", false}},
        {{"Codice", "EF"}, {"Gruppo", 3}, {"Giorno", "15/03/2010"}, {"Piccolo", 2.5}, {"Quota", "40"}},
        {{"Codice", "G"}, {"Gruppo", 4}, {"Quota", 1e300}},     // 6: overflow
        {{"Codice", "H"}, {"Gruppo", 5}, {"Nota", "quattro"}},  // 3163: too long
        {{"Gruppo", 6}},                                        // 3314: required
        {{"Codice", ""}, {"Gruppo", 7}},                        // 3315: zero length
        {{"Codice", "I"}},                                      // 3058: Null in the index
        {{"Codice", "J"}, {"Gruppo", 8}, {"Piccolo", 300}},     // 6: overflow
        {{"Codice", "K"}, {"Gruppo", 9}, {"Ore", "x"}},         // 13: type mismatch
        {{"Codice", "L"}, {"Gruppo", 10}, {"Id", 40}},
        {{"Codice", "M"}, {"Gruppo", 11}, {"Nota", Variant::null()}, {"Valido", Variant::null()}},
        {{"Codice", "N"}, {"Gruppo", 12}, {"Importo", -0.0}, {"Quota", -1.23455}},
        // A file's figures as texts into number fields, and whole numbers
        // into whole fields of other sizes.
        {{"Codice", "O"}, {"Gruppo", "0013"}, {"Quota", "12.5"}, {"Importo", "-3,25"}, {"Piccolo", "7"}},
        {{"Codice", "P"}, {"Gruppo", "-14"}, {"Ore", "2.5"}, {"Importo", "123456789012.345"}, {"Quota", "-0,0001"}},
        {{"Codice", "Q"}, {"Gruppo", " 15 "}, {"Ore", "1,5"}, {"Importo", "0.1"}, {"Piccolo", Variant::fromLong(255)}},
        {{"Codice", "R"}, {"Gruppo", "16"}, {"Importo", "12."}, {"Quota", "1e3"}, {"Ore", Variant::fromLong(-32768)}},
        {{"Codice", "S"}, {"Gruppo", "17"}, {"Importo", "-0"}, {"Quota", "-0.0"}, {"Ore", "-3.5"}},
        {{"Codice", "T"}, {"Gruppo", "18"}, {"Importo", "1234567890123456"}, {"Quota", "0.000000000000001"}},
        {{"Codice", "U"}, {"Gruppo", "19"}, {"Ore", "70000"}},                     // 6: overflow
        {{"Codice", "V"}, {"Gruppo", "20"}, {"Piccolo", Variant::fromLong(256)}},  // 6: overflow
        {{"Codice", "W"}, {"Gruppo", "21"}, {"Importo", "1.2.3"}},                 // 13: type mismatch
        {{"Codice", "X"}, {"Gruppo", "2147483648"}},                               // 6: overflow
        {{"Codice", "Y"}, {"Gruppo", "-"}},                                        // 13: type mismatch
    };
    std::vector<int> erroriRecordset;
    std::vector<int> erroriNuove;
    {
        auto rs = db->openRecordset("PerRecordset", kl::RecordsetType::Dynaset);
        for (const Riga& riga : righe) {
            erroriRecordset.push_back(errorOf([&] {
                rs->addNew();
                try {
                    for (const auto& [campo, valore] : riga) rs->setField(campo, valore);
                    rs->update();
                } catch (...) {
                    rs->cancelUpdate();
                    throw;
                }
            }));
        }
    }
    kl::NewRows nuove(*db, "PerNuove");
    ASSERT_TRUE(nuove.usable());
    for (const Riga& riga : righe) {
        erroriNuove.push_back(errorOf([&] {
            nuove.addNew();
            try {
                for (const auto& [campo, valore] : riga)
                    nuove.setField(nuove.fieldIndex(QLatin1StringView(campo)), valore);
                nuove.update();
            } catch (...) {
                nuove.cancelUpdate();
                throw;
            }
        }));
    }
    EXPECT_EQ(erroriNuove, erroriRecordset);
    EXPECT_EQ(erroriRecordset, (std::vector<int>{0, 0, 0, 6, 3163, 3314, 3315, 3058, 6, 13, 0, 0,
                                                 0, 0, 0, 0, 0,    0,    0,    6,    6, 13, 6, 13}));
    const QStringList attese = stored("PerRecordset");
    EXPECT_EQ(attese.size(), 12);
    EXPECT_EQ(stored("PerNuove"), attese);
}

// A field the table lacks, a row saved without addNew and a name that is
// no table are refused as a recordset refuses them.
TEST_F(NewRowsTest, WhatARecordsetRefusesIsRefused) {
    makeTable("Voci");
    kl::NewRows nuove(*db, "Voci");
    EXPECT_EQ(nuove.fieldIndex(QLatin1StringView("Manca")), -1);
    EXPECT_EQ(nuove.fieldIndex(QLatin1StringView("codice")), 1) << "letter case ignored";
    EXPECT_EQ(errorOf([&] { nuove.update(); }), 3020);
    nuove.addNew();
    EXPECT_EQ(errorOf([&] { nuove.setField(-1, 1); }), 3265);
    EXPECT_FALSE(kl::NewRows(*db, "Nessuna").usable());
}

}  // namespace
