// A loader's rows by their key: a row added from digits is told under the
// key the row holds, whether that key is taken from the digits or read back.

#include "maintenance/RowsByKey.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

using ricarica_scarico::RigheChiave;

// Loads the lines (key text, value) into the table as the loaders do: the
// line's key looked up, the row edited or added. `scritta` lets the added
// rows' keys be taken from the digits.
void carica(kl::Database& db, const QString& tabella, const QList<QStringList>& linee, bool scritta) {
    auto rs = db.openRecordset(tabella, kl::RecordsetType::Dynaset);
    RigheChiave righe({QStringLiteral("A")});
    for (const QStringList& linea : linee) {
        bool diCifre = false;
        const auto chiave = ricarica_scarico::chiaveDeiCampi(
            std::span<const QString>(linea.data(), 1), [](const QString& campo) { return campo.trimmed(); }, &diCifre);
        righe.scrivi(
            *rs, chiave,
            [&](kl::Recordset& riga) {
                riga.setField(u"A", kl::Variant(linea[0]));
                riga.setField(u"B", kl::Variant(linea[1]));
            },
            scritta && diCifre);
    }
}

QStringList righeDi(kl::Database& db, const QString& tabella) {
    QStringList righe;
    auto rs = db.openRecordset(QStringLiteral("SELECT A, B FROM ") + tabella + QStringLiteral(" ORDER BY B"),
                               kl::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) righe << kl::CStr(rs->field(0)) + QLatin1Char('|') + kl::CStr(rs->field(1));
    return righe;
}

TEST(RigheChiaveTest, AddedRowsAreFoundByTheKeyTheyHoldWhateverTheColumnsType) {
    QTemporaryDir dir;
    auto db = kl::Database::create(dir.filePath(QStringLiteral("righe.mdb")));
    // Digits that name the same number, digits a Single column rounds,
    // digits a text column keeps as they are, blanks (not plain digits).
    const QList<QStringList> linee{{"7", "1"},        {"0007", "2"},      {"123456789", "3"}, {"123456789", "4"},
                                   {"1", "5"},        {"01", "6"},        {" 1", "7"},        {"200", "8"},
                                   {"16777217", "9"}, {"16777217", "10"}, {"5", "11"},        {"05", "12"}};
    struct Caso {
        const char* tipo;
        QStringList attese;  // rows (A|B) by B
    };
    const Caso casi[] = {
        {"LONG", {"7|2", "123456789|4", "1|7", "200|8", "16777217|10", "5|12"}},
        {"DOUBLE", {"7|2", "123456789|4", "1|7", "200|8", "16777217|10", "5|12"}},
        {"CURRENCY", {"7|2", "123456789|4", "1|7", "200|8", "16777217|10", "5|12"}},
        {"SINGLE",
         {"7|2", "1,234568E+08|3", "1,234568E+08|4", "1|7", "200|8", "1,677722E+07|9", "1,677722E+07|10", "5|12"}},
        {"TEXT(20)",
         {"5|0", "7|1", "0007|2", "123456789|3", "123456789|4", "1|5", "01|6", " 1|7", "200|8", "16777217|9",
          "16777217|10", "5|11", "05|12"}},
    };
    int numero = 0;
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.tipo);
        ++numero;
        for (const bool scritta : {false, true}) {
            const QString tabella = QStringLiteral("T%1_%2").arg(numero).arg(scritta ? 1 : 0);
            db->execute(QStringLiteral("CREATE TABLE ") + tabella + QStringLiteral(" (A ") + QLatin1String(caso.tipo) +
                            QStringLiteral(", B LONG)"),
                        kl::FailOnError);
            // A row before the load: the first line's look-up reads it.
            db->execute(QStringLiteral("INSERT INTO ") + tabella + QStringLiteral(" (A, B) VALUES ('5', 0)"),
                        kl::FailOnError);
            carica(*db, tabella, linee, scritta);
            EXPECT_EQ(righeDi(*db, tabella), caso.attese) << (scritta ? "keys from the digits" : "keys read back");
        }
    }
}

TEST(RigheChiaveTest, ManyKeysEachFindTheirOwnRowAsTheTableGrows) {
    QTemporaryDir dir;
    auto db = kl::Database::create(dir.filePath(QStringLiteral("molte.mdb")));
    db->execute(QStringLiteral("CREATE TABLE T (A LONG, B LONG)"), kl::FailOnError);
    // Every key twice, the second time further on: each line after the
    // first pass edits the row its key added.
    QList<QStringList> linee;
    constexpr int kChiavi = 200;
    for (int passo = 0; passo < 2; ++passo) {
        for (int k = 0; k < kChiavi; ++k)
            linee << QStringList{QString::number(k * 7919 % 100003), QString::number(passo * kChiavi + k)};
    }
    for (const bool scritta : {false, true}) {
        SCOPED_TRACE(scritta ? "keys from the digits" : "keys read back");
        db->execute(QStringLiteral("DELETE * FROM T"), kl::FailOnError);
        carica(*db, QStringLiteral("T"), linee, scritta);
        const QStringList righe = righeDi(*db, QStringLiteral("T"));
        ASSERT_EQ(righe.size(), kChiavi);
        for (int k = 0; k < kChiavi; ++k)
            EXPECT_EQ(righe[k], QString::number(k * 7919 % 100003) + QLatin1Char('|') + QString::number(kChiavi + k));
    }
}

}  // namespace
