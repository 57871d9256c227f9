#include "DbTestSupport.h"
#include "platform/db/RecordsetOpen.h"

#include <QRegularExpression>

#include "platform/db/DbConstants.h"
#include "platform/db/ValueRules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <cstring>

using namespace kltest;
using kl::Database;
using kl::RecordsetType;
using kl::Variant;

namespace {

class RecordsetTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        db = createDb();
        makeCorsi(*db);
        for (int id : {30, 10, 20}) {
            db->execute(QStringLiteral("INSERT INTO Corsi VALUES (%1, 'P%1', 'Corso %1', %1, %1.5, #12/31/2009#)")
                            .arg(id),
                        kl::FailOnError);
        }
    }

    QList<int> ids(kl::Recordset& rs) {
        QList<int> found;
        if (rs.recordCount() == 0) return found;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) found << int(rs.field("IdAttivita").integerValue());
        return found;
    }

    std::shared_ptr<Database> db;
};

}  // namespace

TEST_F(RecordsetTest, MovesAndEdgesBehaveAsTheEngine) {
    auto rs = db->openRecordset("SELECT * FROM Corsi ORDER BY IdAttivita", RecordsetType::Snapshot);
    EXPECT_EQ(rs->recordCount(), 3) << "the count is exact at once";
    EXPECT_FALSE(rs->bof());
    EXPECT_EQ(rs->absolutePosition(), 0);
    rs->moveLast();
    EXPECT_EQ(rs->field("IdAttivita").integerValue(), 30);
    rs->moveNext();
    EXPECT_TRUE(rs->eof());
    EXPECT_EQ(errorOf([&] { rs->field("IdAttivita"); }), 3021);
    EXPECT_EQ(errorOf([&] { rs->moveNext(); }), 3021);
    rs->moveFirst();
    rs->movePrevious();
    EXPECT_TRUE(rs->bof());
    EXPECT_EQ(errorOf([&] { rs->movePrevious(); }), 3021);
    rs->setAbsolutePosition(1);
    EXPECT_EQ(rs->field(0).integerValue(), 20);
    EXPECT_EQ(errorOf([&] { rs->field("Missing"); }), 3265);
    EXPECT_EQ(errorOf([&] { rs->edit(); }), 3027) << "a snapshot is read-only";

    auto empty = db->openRecordset("SELECT * FROM Corsi WHERE IdAttivita = 0", RecordsetType::Snapshot);
    EXPECT_TRUE(empty->eof() && empty->bof());
    EXPECT_EQ(empty->recordCount(), 0);
    EXPECT_EQ(errorOf([&] { empty->moveFirst(); }), 3021);
}

TEST_F(RecordsetTest, ValuesComeBackTypedAsTheirFields) {
    auto rs = db->openRecordset("SELECT * FROM Corsi WHERE IdAttivita = 10", RecordsetType::Snapshot);
    EXPECT_EQ(rs->field("IdAttivita").type(), Variant::Type::Long);
    EXPECT_EQ(rs->field("Ore").type(), Variant::Type::Integer);
    EXPECT_EQ(rs->field("Importo"), Variant(10.5));
    EXPECT_EQ(rs->field("DataInizio"), Variant(QDate(2009, 12, 31)));
    EXPECT_EQ(rs->field("DenCorso"), Variant("Corso 10"));
    EXPECT_EQ(rs->fieldType(rs->fieldIndex("DataInizio")), kl::dbType::Date);
    // A qualified name reaches the plain column.
    EXPECT_EQ(rs->field("Corsi.NumPratica"), Variant("P10"));
}

// Names asked again are found by where the caller's text lives: a text
// changed in place, an array with a NUL before its end or none at all, and
// every form of text still name the column they say, time after time.
TEST_F(RecordsetTest, FieldNamesNameTheirColumnWhereverTheirTextLives) {
    auto rs = db->openRecordset("SELECT * FROM Corsi WHERE IdAttivita = 10", RecordsetType::Snapshot);
    const Variant ore = Variant::fromInteger(10);
    const Variant importo = Variant(10.5);
    char name[16] = {};
    char16_t wide[16] = {};
    const char embedded[] = "Ore\0Importo";
    const char16_t unended[3] = {u'O', u'r', u'e'};
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        std::strcpy(name, "Ore");
        EXPECT_EQ(rs->field(name), ore);
        std::strcpy(name, "Orex");
        EXPECT_EQ(errorOf([&] { rs->field(name); }), 3265) << "a longer name over a shorter one";
        std::strcpy(name, "Importo");
        EXPECT_EQ(rs->field(name), importo) << "another name in the same place";
        std::strcpy(name, "Imp");
        EXPECT_EQ(errorOf([&] { rs->field(name); }), 3265) << "a shorter name over a longer one";
        const char* pointer = name;
        EXPECT_EQ(errorOf([&] { rs->field(pointer); }), 3265);
        std::strcpy(name, "ORE");
        EXPECT_EQ(rs->field(pointer), ore);
        std::copy_n(u"Importo", 8, wide);
        EXPECT_EQ(rs->field(wide), importo);
        std::copy_n(u"Ore", 4, wide);
        EXPECT_EQ(rs->field(wide), ore);
        EXPECT_EQ(rs->field(embedded), ore) << "the name ends at the first NUL";
        EXPECT_EQ(rs->field(unended), ore) << "an array without a NUL is the name";
        EXPECT_EQ(rs->field(u"Importo"), importo);
        EXPECT_EQ(rs->field(QStringLiteral("Importo")), importo);
        EXPECT_EQ(rs->field(QLatin1StringView("Ore")), ore);
        EXPECT_EQ((*rs)["Importo"], importo);
        EXPECT_EQ(rs->fieldIndex(u"Ore"), rs->fieldIndex("ore"));
    }
}

TEST_F(RecordsetTest, TableRecordsetSeeksOnANamedIndexAndSeesNewRows) {
    auto rs = db->openRecordset("Corsi");
    EXPECT_EQ(rs->type(), RecordsetType::Table);
    EXPECT_EQ(ids(*rs), (QList<int>{30, 10, 20})) << "natural order is insertion order";
    EXPECT_EQ(errorOf([&] { rs->seek("=", {10}); }), 3019);
    rs->setIndex("PrimaryKey");
    EXPECT_EQ(ids(*rs), (QList<int>{10, 20, 30}));
    rs->seek("=", {20});
    ASSERT_FALSE(rs->noMatch());
    EXPECT_EQ(rs->field("DenCorso").stringValue(), "Corso 20");
    rs->seek(">=", {"21"});  // keys are converted to the field's type
    ASSERT_FALSE(rs->noMatch());
    EXPECT_EQ(rs->field("IdAttivita").integerValue(), 30);
    rs->seek("=", {99});
    EXPECT_TRUE(rs->noMatch());
    EXPECT_EQ(errorOf([&] { rs->setIndex("Nope"); }), 3800);

    db->execute("INSERT INTO Corsi (IdAttivita, NumPratica) VALUES (15, 'P15')", kl::FailOnError);
    rs->seek("=", {15});
    EXPECT_FALSE(rs->noMatch()) << "a table recordset sees rows added by others";
    EXPECT_EQ(rs->recordCount(), 4);
}

TEST_F(RecordsetTest, DynasetReadsItsRowAgainAfterOthersChangeIt) {
    auto rs = db->openRecordset("SELECT IdAttivita, DenCorso, Ore * 2 AS Doppie FROM Corsi ORDER BY IdAttivita",
                                RecordsetType::Dynaset);
    rs->moveNext();
    db->execute("UPDATE Corsi SET DenCorso = 'Rinominato' WHERE IdAttivita = 20", kl::FailOnError);
    EXPECT_EQ(rs->field("DenCorso").stringValue(), "Rinominato");
    db->execute("DELETE * FROM Corsi WHERE IdAttivita = 30", kl::FailOnError);
    rs->moveNext();
    EXPECT_EQ(errorOf([&] { rs->field("DenCorso"); }), 3167) << "a row deleted by others reads as deleted";

    rs->moveFirst();
    rs->edit();
    rs->setField("DenCorso", "Cambiato");
    EXPECT_EQ(errorOf([&] { rs->setField("Doppie", 3); }), 3164);
    rs->update();
    auto check = db->openRecordset("SELECT DenCorso FROM Corsi WHERE IdAttivita = 10", RecordsetType::Snapshot);
    EXPECT_EQ(check->field(0).stringValue(), "Cambiato");
}

TEST_F(RecordsetTest, DynasetOverAJoinWritesToTheTableThatOwnsTheField) {
    db->execute("CREATE TABLE Pratiche (NumPratica TEXT(20) CONSTRAINT PrimaryKey PRIMARY KEY, Stato TEXT(1))",
                kl::FailOnError);
    db->execute("INSERT INTO Pratiche VALUES ('P10', 'A')", kl::FailOnError);
    db->createQueryDef("QryCorsiPratiche",
                       "SELECT Corsi.IdAttivita, Corsi.DenCorso, Pratiche.NumPratica, Pratiche.Stato "
                       "FROM Corsi INNER JOIN Pratiche ON Corsi.NumPratica = Pratiche.NumPratica");
    auto rs = db->openRecordset("QryCorsiPratiche", RecordsetType::Dynaset);
    ASSERT_EQ(rs->recordCount(), 1);
    rs->edit();
    rs->setField("Stato", "C");
    rs->setField("DenCorso", "Nuovo nome");
    rs->update();
    EXPECT_EQ(db->openRecordset("SELECT Stato FROM Pratiche")->field(0).stringValue(), "C");
    EXPECT_EQ(db->openRecordset("SELECT DenCorso FROM Corsi WHERE IdAttivita = 10")->field(0).stringValue(),
              "Nuovo nome");
}

TEST_F(RecordsetTest, DynasetOverAJoinKnowsTablesOfAnyName) {
    // Tables named beyond ASCII, in either letter case, are each written by
    // their own columns.
    db->execute("CREATE TABLE [Qualità] (NumPratica TEXT(20) CONSTRAINT PrimaryKey PRIMARY KEY, Voto TEXT(1))",
                kl::FailOnError);
    db->execute("CREATE TABLE [QUALITÀ_Note] (NumPratica TEXT(20) CONSTRAINT PrimaryKey PRIMARY KEY, Nota TEXT(9))",
                kl::FailOnError);
    db->execute("INSERT INTO [Qualità] VALUES ('P10', 'B')", kl::FailOnError);
    db->execute("INSERT INTO [QUALITÀ_Note] VALUES ('P10', 'vecchia')", kl::FailOnError);
    auto rs = db->openRecordset(
        "SELECT Corsi.IdAttivita, Corsi.DenCorso, [Qualità].NumPratica AS Q, [Qualità].Voto, [QUALITÀ_Note].NumPratica "
        "AS N, [QUALITÀ_Note].Nota FROM (Corsi INNER JOIN [Qualità] "
        "ON Corsi.NumPratica = [Qualità].NumPratica) INNER JOIN [QUALITÀ_Note] ON Corsi.NumPratica = "
        "[QUALITÀ_Note].NumPratica",
        RecordsetType::Dynaset);
    ASSERT_EQ(rs->recordCount(), 1);
    rs->edit();
    rs->setField("Voto", "A");
    rs->setField("Nota", "nuova");
    rs->setField("DenCorso", "Altro nome");
    rs->update();
    EXPECT_EQ(db->openRecordset("SELECT Voto FROM [Qualità]")->field(0).stringValue(), "A");
    EXPECT_EQ(db->openRecordset("SELECT Nota FROM [QUALITÀ_Note]")->field(0).stringValue(), "nuova");
    EXPECT_EQ(db->openRecordset("SELECT DenCorso FROM Corsi WHERE IdAttivita = 10")->field(0).stringValue(),
              "Altro nome");
}

TEST_F(RecordsetTest, FindUsesTheDialectAndIgnoresLetterCase) {
    auto rs = db->openRecordset("SELECT * FROM Corsi ORDER BY IdAttivita", RecordsetType::Dynaset);
    rs->findFirst("DenCorso = 'CORSO 20'");
    ASSERT_FALSE(rs->noMatch());
    EXPECT_EQ(rs->field("IdAttivita").integerValue(), 20);
    rs->findNext("DenCorso Like 'corso*'");
    EXPECT_EQ(rs->field("IdAttivita").integerValue(), 30);
    rs->findNext("DenCorso Like 'corso*'");
    EXPECT_TRUE(rs->noMatch());
    EXPECT_EQ(rs->field("IdAttivita").integerValue(), 30) << "a failed find stays where it was";
    rs->findLast("Ore < 25 AND DataInizio = #12/31/2009#");
    EXPECT_EQ(rs->field("IdAttivita").integerValue(), 20);
    rs->findPrevious("Corsi.IdAttivita = 10");
    EXPECT_EQ(rs->field("IdAttivita").integerValue(), 10);

    // A snapshot is searched over its own rows, as they were when opened.
    auto snap = db->openRecordset("SELECT IdAttivita, DenCorso AS Nome FROM Corsi ORDER BY IdAttivita DESC",
                                  RecordsetType::Snapshot);
    db->execute("UPDATE Corsi SET DenCorso = 'altro'", kl::FailOnError);
    snap->findFirst("Nome = 'corso 10'");
    ASSERT_FALSE(snap->noMatch());
    EXPECT_EQ(snap->absolutePosition(), 2);
}

TEST_F(RecordsetTest, AddNewAssignsCountersAndLeavesThePosition) {
    db->execute("CREATE TABLE Log (Id COUNTER CONSTRAINT PrimaryKey PRIMARY KEY, Testo TEXT(10))", kl::FailOnError);
    db->execute("INSERT INTO Log (Testo) VALUES ('sql')", kl::FailOnError);
    auto rs = db->openRecordset("Log");
    for (const char* text : {"a", "b"}) {
        rs->addNew();
        rs->setField("Testo", text);
        rs->update();
    }
    EXPECT_EQ(rs->field("Testo").stringValue(), "sql") << "after an update of AddNew the current row is unchanged";
    rs->setBookmark(rs->lastModified());
    EXPECT_EQ(rs->field("Id").integerValue(), 3);
    EXPECT_EQ(rs->recordCount(), 3);
    db->execute("INSERT INTO Log (Testo) VALUES ('sql2')", kl::FailOnError);
    EXPECT_EQ(db->openRecordset("SELECT max(Id) FROM Log")->field(0).integerValue(), 4);
}

// A value assigned to a field of a new row becomes what the field rules'
// conversion gives, or fails as it fails, the field then keeping what it
// held: for every kind of field and value, each assigned after a number
// and, where a text converts, after a text.
TEST_F(RecordsetTest, AFieldTakesWhatTheConversionGivesOrKeepsItsValue) {
    db->execute(
        "CREATE TABLE Tipi (Si BIT, Piccolo BYTE, Corto SHORT, Lungo LONG, Soldi CURRENCY, Singolo SINGLE, "
        "Doppio DOUBLE, Giorno DATETIME, Testo TEXT(5))",
        kl::FailOnError);
    const QList<Variant> values{Variant(0.1),
                                Variant(-1234.5678),
                                Variant(2.5),
                                Variant(-0.5),
                                Variant(255.5),
                                Variant(-32768.5),
                                Variant(1e10),
                                Variant(std::numeric_limits<double>::quiet_NaN()),
                                Variant(QStringLiteral("12,5")),
                                Variant(QStringLiteral("31/12/2009")),
                                Variant(QStringLiteral("abc")),
                                Variant(QStringLiteral("troppo lungo")),
                                Variant(3),
                                Variant::fromCurrencyScaled(123456),
                                Variant::fromSingle(0.1f),
                                Variant(QDate(2009, 12, 31)),
                                Variant(true),
                                Variant::null(),
                                Variant()};
    const auto same = [](const Variant& a, const Variant& b) {
        return a.type() == b.type() && (a == b || (std::isnan(a.numberValue()) && std::isnan(b.numberValue())));
    };
    auto rs = db->openRecordset("SELECT * FROM Tipi", RecordsetType::Dynaset);
    rs->addNew();
    for (int f = 0; f < rs->fieldCount(); ++f) {
        const int type = rs->fieldType(f);
        for (const Variant& before : {Variant(1), Variant(QStringLiteral("1"))}) {
            if (errorOf([&] { kl::db::convertForField(before, type); }) != 0) continue;
            rs->setField(f, before);
            const Variant held = rs->field(f);
            for (const Variant& value : values) {
                SCOPED_TRACE(QStringLiteral("%1 %2 after %3")
                                 .arg(type)
                                 .arg(value.debugString(), before.debugString())
                                 .toStdString());
                const int error = errorOf([&] { kl::db::convertForField(value, type); });
                const bool tooLong = error == 0 && type == kl::dbType::Text &&
                                     kl::db::convertForField(value, type).stringValue().size() > 5;
                if (error != 0 || tooLong) {
                    EXPECT_EQ(errorOf([&] { rs->setField(f, value); }), tooLong ? 3163 : error);
                    EXPECT_TRUE(same(rs->field(f), held));
                    continue;
                }
                rs->setField(f, value);
                EXPECT_TRUE(same(rs->field(f), kl::db::convertForField(value, type)))
                    << rs->field(f).debugString().toStdString();
                rs->setField(f, before);
            }
        }
    }
}

TEST_F(RecordsetTest, EditingErrorsCarryTheEngineNumbers) {
    auto rs = db->openRecordset("Corsi");
    EXPECT_EQ(errorOf([&] { rs->setField("DenCorso", "x"); }), 3020);
    EXPECT_EQ(errorOf([&] { rs->update(); }), 3020);
    rs->edit();
    EXPECT_EQ(errorOf([&] { rs->setField("DenCorso", QString(51, 'x')); }), 3163);
    EXPECT_EQ(errorOf([&] { rs->setField("Ore", 40000); }), 6);
    EXPECT_EQ(errorOf([&] { rs->setField("Ore", "dieci"); }), 13);
    rs->setField("NumPratica", Variant::null());
    EXPECT_EQ(errorOf([&] { rs->update(); }), 3314);
    rs->cancelUpdate();
    rs->addNew();
    rs->setField("NumPratica", "P99");
    EXPECT_EQ(errorOf([&] { rs->update(); }), 3058) << "no key";
    rs->setField("IdAttivita", 10);
    EXPECT_EQ(errorOf([&] { rs->update(); }), 3022);
    rs->setField("IdAttivita", 11);
    rs->update();
    rs->moveFirst();
    rs->deleteRecord();
    EXPECT_EQ(errorOf([&] { rs->field("IdAttivita"); }), 3167);
    rs->moveNext();
    EXPECT_EQ(rs->field("IdAttivita").integerValue(), 10);
    EXPECT_EQ(rs->recordCount(), 3);
}

// Each new row starts from its fields' defaults (False in a Yes/No field
// without one), never from the row added before, and saving it checks every
// field's rules in field order; an edit checks only what it changed. Table
// and dynaset recordsets alike.
TEST_F(RecordsetTest, NewRowsStartFromDefaultsAndAreCheckedByTheirFields) {
    db->execute(
        "CREATE TABLE Voci (Id COUNTER CONSTRAINT PrimaryKey PRIMARY KEY, Codice TEXT(5) NOT NULL, "
        "Nota TEXT(9), Ore SHORT, Pagato BIT, Valido BIT, Gruppo LONG)",
        kl::FailOnError);
    db->execute("CREATE UNIQUE INDEX PerGruppo ON Voci (Gruppo) WITH DISALLOW NULL", kl::FailOnError);
    auto fields = db->tableDefs()["Voci"]->fields();
    fields["Codice"]->setAllowZeroLength(false);
    fields["Ore"]->setDefaultValue(8);
    fields["Valido"]->setDefaultValue(true);
    const auto stored = [&] { return rowTexts(*db, "SELECT * FROM Voci ORDER BY Id"); };
    int gruppo = 0;
    for (const RecordsetType type : {RecordsetType::Table, RecordsetType::Dynaset}) {
        SCOPED_TRACE(type == RecordsetType::Table ? "table" : "dynaset");
        db->execute("DELETE * FROM Voci", kl::FailOnError);
        auto rs = db->openRecordset("Voci", type);
        rs->addNew();
        EXPECT_EQ(rs->field("Ore"), Variant::fromInteger(8));
        EXPECT_EQ(rs->field("Pagato"), Variant(false));
        EXPECT_EQ(rs->field("Valido"), Variant(true));
        rs->setField("Codice", "AB");
        rs->setField("Nota", "prima");
        rs->setField("Ore", 3);
        rs->setField("Pagato", true);
        rs->setField("Valido", false);
        rs->setField("Gruppo", ++gruppo);
        rs->update();

        const std::pair<std::function<void()>, int> refused[] = {
            {[&] { rs->setField("Gruppo", ++gruppo); }, 3314},  // Codice Null, checked before Gruppo
            {[&] { rs->setField("Codice", ""); }, 3315},
            {[&] { rs->setField("Codice", "CD"); }, 3058},  // Gruppo Null in a Null-refusing index
        };
        rs->addNew();
        for (const auto& [change, error] : refused) {
            change();
            if (error == 3058) rs->setField("Gruppo", Variant::null());
            EXPECT_EQ(errorOf([&] { rs->update(); }), error);
        }
        rs->setField("Gruppo", ++gruppo);
        EXPECT_TRUE(rs->field("Nota").isNull()) << "nothing of the row before";
        EXPECT_EQ(rs->field("Pagato"), Variant(false));
        rs->update();
        EXPECT_EQ(stored(),
                  (QStringList{QStringLiteral(
                                   R"(Long(1)|String("AB")|String("prima")|Integer(3)|Boolean(-1)|Boolean(0)|Long(%1))")
                                   .arg(gruppo - 2),
                               QStringLiteral(R"(Long(2)|String("CD")|Null|Integer(8)|Boolean(0)|Boolean(-1)|Long(%1))")
                                   .arg(gruppo)}));

        // An edit checks the fields it changes only.
        rs->setBookmark(rs->lastModified());
        rs->edit();
        rs->setField("Nota", "dopo");
        rs->update();
        rs->edit();
        rs->setField("Codice", Variant::null());
        EXPECT_EQ(errorOf([&] { rs->update(); }), 3314);
        rs->cancelUpdate();
        EXPECT_EQ(db->openRecordset("SELECT Nota FROM Voci WHERE Id = 2")->field(0), Variant("dopo"));
    }
}

// Each column takes the type and size of the field it comes from, and is
// written to that field's table, when the columns of two tables with fields
// of the same names take turns, beside a computed column and a field named
// beyond ASCII.
TEST_F(RecordsetTest, ColumnsAreDescribedAndWrittenByTheFieldEachComesFrom) {
    db->execute(QString::fromUtf8("CREATE TABLE Alfa (Codice LONG CONSTRAINT PrimaryKey PRIMARY KEY, Nome TEXT(7), "
                                  "Valore DOUBLE, Citt\xC3\xA0 TEXT(6))"),
                kl::FailOnError);
    db->execute("CREATE TABLE Beta (Codice TEXT(5) CONSTRAINT PrimaryKey PRIMARY KEY, Nome TEXT(3), Valore CURRENCY)",
                kl::FailOnError);
    db->execute("INSERT INTO Alfa VALUES (1, 'uno', 1.5, 'Roma')", kl::FailOnError);
    db->execute("INSERT INTO Beta VALUES ('1', 'b', 2)", kl::FailOnError);
    auto rs = db->openRecordset(QString::fromUtf8(
                                    "SELECT alfa.nome, Beta.Nome AS BN, Alfa.Valore, Beta.Valore AS BV, Alfa.Codice, "
                                    "Beta.Codice AS BC, Alfa.Valore * 2 AS Doppio, Alfa.Citt\xC3\xA0 "
                                    "FROM Alfa INNER JOIN Beta ON CStr(Alfa.Codice) = Beta.Codice"),
                                RecordsetType::Dynaset);
    ASSERT_EQ(rs->recordCount(), 1);
    struct Expected {
        const char* name;
        int type;
        int size;
    };
    const Expected expected[] = {{"nome", kl::dbType::Text, 7},     {"BN", kl::dbType::Text, 3},
                                 {"Valore", kl::dbType::Double, 8}, {"BV", kl::dbType::Currency, 8},
                                 {"Codice", kl::dbType::Long, 4},   {"BC", kl::dbType::Text, 5},
                                 {"Doppio", kl::dbType::Double, 8}, {"Citt\xC3\xA0", kl::dbType::Text, 6}};
    ASSERT_EQ(rs->fieldCount(), int(std::size(expected)));
    for (int i = 0; i < rs->fieldCount(); ++i) {
        EXPECT_EQ(rs->fieldName(i), QString::fromUtf8(expected[i].name));
        EXPECT_EQ(rs->fieldType(i), expected[i].type) << expected[i].name;
        EXPECT_EQ(rs->fieldSize(i), expected[i].size) << expected[i].name;
    }
    rs->edit();
    rs->setField("BN", "c");
    rs->setField("Nome", "due");
    rs->setField("BV", 3.25);
    rs->setField(QString::fromUtf8("Citt\xC3\xA0"), "Pisa");
    rs->update();
    auto alfa = db->openRecordset(QString::fromUtf8("SELECT Nome, Valore, Citt\xC3\xA0 FROM Alfa"));
    EXPECT_EQ(alfa->field(0).stringValue(), "due");
    EXPECT_EQ(alfa->field(1).numberValue(), 1.5);
    EXPECT_EQ(alfa->field(2).stringValue(), "Pisa");
    auto beta = db->openRecordset("SELECT Nome, Valore FROM Beta");
    EXPECT_EQ(beta->field(0).stringValue(), "c");
    EXPECT_EQ(beta->field(1).numberValue(), 3.25);
}

// A source is one name as the pattern of a whole bracketed name or a text
// without blanks finds it: brackets inside and around, blanks of each kind,
// characters beyond ASCII and line ends.
TEST(BareNames, AreThoseThePatternOfAWholeNameFinds) {
    const QRegularExpression pattern(QStringLiteral("^(\\[[^\\]]+\\]|[^\\s]+)$"));
    QStringList sources = {
        "",      "a",      "Corsi", "[a]",   "[]",  "[a]b", "[a] b]", "[x ]y z]", "a[b]", "[a]]",   "[[a]",
        "[a b]", "[a]\n",  "a\n",   "a\r\n", "a\r", "\n",   "a b",    "a\tb",     "a\vb", "a\fb",   "a\rb",
        "a\nb",  "[a\nb]", "[",     "]",     "[]]", "x]",   "[x",     "Qry-1",    "a;b",  "[a][b]",
    };
    for (const char16_t c : {u'\u00A0', u'\u0085', u'\u2003', u'\u3000', u'\u00E0', u'\u001F', u'\u0000'}) {
        sources << QStringLiteral("a") + QChar(c) + QStringLiteral("b") << QString(QChar(c))
                << QStringLiteral("[") + QChar(c) + QStringLiteral("]");
    }
    for (const QString& s : sources) {
        EXPECT_EQ(kl::db::isBareName(s), pattern.match(s).hasMatch()) << s.toStdString();
    }
}
