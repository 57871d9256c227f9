// A loader's rows by their key: a row added from digits is told under the
// key the row holds, whether that key is taken from the digits or read back;
// a key of numbers and texts finds the row that a search by the loader's
// condition finds.

#include "core/SqlLiterals.h"
#include "maintenance/RowsByKey.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

using ricarica_scarico::ColonneChiave;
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

// A table of a key column A of this type and a value B, with a row before
// the load (A = `prima`, B = 0): the first line's look-up reads it.
void creaTabella(kl::Database& db, const QString& tabella, const char* tipo, const char* prima) {
    db.execute(QStringLiteral("CREATE TABLE ") + tabella + QStringLiteral(" (A ") + QLatin1String(tipo) +
                   QStringLiteral(", B LONG)"),
               kl::FailOnError);
    db.execute(QStringLiteral("INSERT INTO ") + tabella + QStringLiteral(" (A, B) VALUES ('") + QLatin1String(prima) +
                   QStringLiteral("', 0)"),
               kl::FailOnError);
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
            creaTabella(*db, tabella, caso.tipo, "5");
            carica(*db, tabella, linee, scritta);
            EXPECT_EQ(righeDi(*db, tabella), caso.attese) << (scritta ? "keys from the digits" : "keys read back");
        }
    }
}

// A load of rows keyed by a text column: an added row's key taken as
// written finds the rows that its key read back from the row finds, for a
// text or memo column (which holds the text as given) and for a number
// column (which holds "0007" as 7, so the key is read back from it).
TEST(RigheChiaveTest, AddedRowsKeyedByATextAreFoundAsTheirKeyReadBack) {
    QTemporaryDir dir;
    auto db = kl::Database::create(dir.filePath(QStringLiteral("testi.mdb")));
    const QList<QStringList> cifre{{"7", "1"},  {"0007", "2"}, {"7", "3"},    {" 7", "4"},
                                   {"07", "5"}, {"8", "6"},    {"0007", "7"}, {" 7", "8"}};
    QList<QStringList> testi = cifre;
    testi << QStringList{"a7", "9"} << QStringList{"A7", "10"} << QStringList{"à7", "11"} << QStringList{"À7 ", "12"}
          << QStringList{"À7", "13"} << QStringList{"", "14"} << QStringList{"ß", "15"} << QStringList{"SS", "16"};
    struct Caso {
        const char* tipo;
        const QList<QStringList>* linee;
    };
    const Caso casi[] = {{"TEXT(20)", &testi}, {"MEMO", &testi}, {"LONG", &cifre}, {"DOUBLE", &cifre}};
    int numero = 0;
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.tipo);
        ++numero;
        QStringList perScritta[2];
        for (const bool scritta : {false, true}) {
            const QString tabella = QStringLiteral("S%1_%2").arg(numero).arg(scritta ? 1 : 0);
            creaTabella(*db, tabella, caso.tipo, "8");
            auto rs = db->openRecordset(tabella, kl::RecordsetType::Dynaset);
            RigheChiave righe(ColonneChiave{{}, {QStringLiteral("A")}, {}});
            for (const QStringList& linea : *caso.linee) {
                righe.scrivi(
                    *rs, ricarica_scarico::chiaveConTesti({}, {linea[0]}),
                    [&](kl::Recordset& riga) {
                        if (riga.editMode() == kl::EditMode::Add) riga.setField(u"A", kl::Variant(linea[0]));
                        riga.setField(u"B", kl::Variant(linea[1]));
                    },
                    scritta);
            }
            rs->close();
            perScritta[scritta ? 1 : 0] = righeDi(*db, tabella);
        }
        EXPECT_EQ(perScritta[1], perScritta[0]);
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

// The stored rows of the searches below, in the recordset's order (Pos):
// texts that differ in letter case, accents, blanks or leading zeros,
// duplicates, Null keys, and rows that the condition's last parts refuse
// (withdrawn, hours Null).
void scriviRigheDiRicerca(kl::Database& db) {
    db.execute(QStringLiteral("CREATE TABLE T (Pos LONG, Id LONG, Cf TEXT(20), Rit YESNO, Ore SHORT)"),
               kl::FailOnError);
    const QStringList righe{"1, 1, 'ABC', False, 5",   "2, 1, 'abc', False, 6",    "3, 1, 'abc ', False, 7",
                            "4, 1, ' abc', False, 8",  "5, 2, 'Àbc', True, 9",     "6, 2, 'àBC', False, Null",
                            "7, 2, 'àbc', False, 10",  "8, Null, 'ABC', False, 1", "9, 3, Null, False, 1",
                            "10, 3, '0123', False, 1", "11, 3, '123', False, 1",   "12, 3, 'O''Brien', False, 1",
                            "13, 3, 'ß', False, 1",    "14, 3, 'SS', False, 1",    "15, 3, '\u212A', False, 1",
                            "16, 3, '', False, 1",     "17, 4, 'Abc', True, 1",    "18, 4, 'aBc', False, 2",
                            "19, 4, 'ABC', False, 3",  "20, -1, 'abc', False, 1"};
    for (const QString& riga : righe)
        db.execute(QStringLiteral("INSERT INTO T (Pos, Id, Cf, Rit, Ore) VALUES (") + riga + QLatin1Char(')'),
                   kl::FailOnError);
}

// For every line (activity literal, tax code) and both recordset kinds, the
// row found by its key is the row FindFirst finds with the condition the
// loaders write, "Id=n AND Cf='t'", with or without "AND Rit=False AND Ore
// Is Not Null" (a number 0 and a column that must be filled); none when it
// finds none.
TEST(RigheChiaveTest, AKeyOfNumbersAndTextsFindsTheRowTheConditionFinds) {
    QTemporaryDir dir;
    auto db = kl::Database::create(dir.filePath(QStringLiteral("ricerche.mdb")));
    scriviRigheDiRicerca(*db);
    const QStringList id{"1", "2", "3", "4", "-1", "1.0", "5"};
    const QStringList cf{"abc", "ABC", "abc ", " abc", "ÀBC", "àbc", "Abc",     "0123", "123", "o'brien", "ss",
                         "SS",  "ß",   "k",    "K",    "",    "x",   "O'BRIEN", "àBC",  "ÀbC", "\u212A",  "ABC\u212A"};
    for (const auto tipo : {kl::RecordsetType::Dynaset, kl::RecordsetType::Snapshot}) {
        for (const bool filtro : {false, true}) {
            SCOPED_TRACE(filtro ? "withdrawn and hours in the condition" : "activity and tax code");
            auto rs = db->openRecordset(QStringLiteral("T"), tipo);
            RigheChiave righe(filtro ? ColonneChiave{{"Id", "Rit"}, {"Cf"}, {"Ore"}}
                                     : ColonneChiave{{"Id"}, {"Cf"}, {}});
            for (const QString& n : id) {
                for (const QString& t : cf) {
                    rs->findFirst(QStringLiteral("Id=") + n + QStringLiteral(" AND Cf=") + sqlTesto(t) +
                                  (filtro ? QStringLiteral(" AND Rit=False AND Ore Is Not Null") : QString()));
                    const int cercata = rs->noMatch() ? 0 : kl::CLng(rs->field(u"Pos"));
                    const auto numeri = ricarica_scarico::chiaveDeiLetterali(
                        filtro ? QStringList{n, QStringLiteral("0")} : QStringList{n});
                    ASSERT_TRUE(numeri.has_value());
                    const auto trovata = righe.trova(*rs, ricarica_scarico::chiaveConTesti(*numeri, {t}));
                    int perChiave = 0;
                    if (trovata) {
                        rs->setBookmark(*trovata);
                        perChiave = kl::CLng(rs->field(u"Pos"));
                    }
                    EXPECT_EQ(perChiave, cercata) << "Id=" << n.toStdString() << " Cf='" << t.toStdString() << "'";
                }
            }
        }
    }
}

// The load of the test below, the added rows' keys taken as written or
// read back.
void caricaPerChiaveEPerRicerca(bool scritta) {
    QTemporaryDir dir;
    auto db = kl::Database::create(dir.filePath(QStringLiteral("carichi.mdb")));
    scriviRigheDiRicerca(*db);
    db->execute(QStringLiteral("SELECT * INTO U FROM T"), kl::FailOnError);
    const QList<QPair<QString, QString>> linee{{"1", "abc"}, {"5", "Nuovo"}, {"5", "NUOVO"}, {"5", "nuovo "},
                                               {"2", "ÀBC"}, {"3", "0123"},  {"3", "00123"}, {"6", "ß"},
                                               {"6", "ß"},   {"6", "ss"},    {"3", ""},      {"4", "abc"},
                                               {"7", "Ünò"}, {"7", "üNÒ"},   {"1.0", "ABC "}};
    auto perRicerca = db->openRecordset(QStringLiteral("T"), kl::RecordsetType::Dynaset);
    auto perChiave = db->openRecordset(QStringLiteral("U"), kl::RecordsetType::Dynaset);
    RigheChiave righe(ColonneChiave{{"Id"}, {"Cf"}, {}});
    int numero = 100;
    for (const auto& linea : linee) {
        // Plain names, not a structured binding: the lambda below captures
        // them, which clang 14 does not allow of a binding.
        const QString& n = linea.first;
        const QString& t = linea.second;
        ++numero;
        const auto numeri = ricarica_scarico::chiaveDeiLetterali({n});
        const auto scrivi = [&](kl::Recordset& rs) {
            if (rs.editMode() == kl::EditMode::Add) {
                // Taken as written, the key's own number is written.
                rs.setField(u"Id", scritta ? kl::Variant(numeri->front()) : kl::Variant(n));
                rs.setField(u"Cf", kl::Variant(t));
            }
            rs.setField(u"Pos", kl::Variant(numero));
        };
        perRicerca->findFirst(QStringLiteral("Id=") + n + QStringLiteral(" AND Cf=") + sqlTesto(t));
        if (perRicerca->noMatch())
            perRicerca->addNew();
        else
            perRicerca->edit();
        scrivi(*perRicerca);
        perRicerca->update();
        righe.scrivi(*perChiave, ricarica_scarico::chiaveConTesti(*numeri, {t}), scrivi, scritta);
    }
    const auto tutte = [&](const QString& tabella) {
        QStringList righeTabella;
        auto rs = db->openRecordset(QStringLiteral("SELECT Pos, Id, Cf FROM ") + tabella, kl::RecordsetType::Snapshot);
        for (; !rs->eof(); rs->moveNext()) {
            QStringList valori;
            for (int k = 0; k < 3; ++k)
                valori << (rs->field(k).isNull() ? QStringLiteral("<null>") : kl::CStr(rs->field(k)));
            righeTabella << valori.join(QLatin1Char('|'));
        }
        return righeTabella;
    };
    EXPECT_EQ(tutte(QStringLiteral("U")), tutte(QStringLiteral("T")));
    // Six lines added a row, the others found one (stored or added before).
    EXPECT_EQ(tutte(QStringLiteral("T")).size(), 26);
}

// A load by key and a load by search, line after line on twin tables (the
// row found edited, else one added with the line's key), leave the same
// rows: rows added under one letter case are found under another, whether
// an added row's key is read back from it or taken as written.
TEST(RigheChiaveTest, ALoadByKeyWritesTheRowsALoadBySearchWrites) {
    for (const bool scritta : {false, true}) {
        SCOPED_TRACE(scritta ? "keys as written" : "keys read back");
        caricaPerChiaveEPerRicerca(scritta);
    }
}

}  // namespace
