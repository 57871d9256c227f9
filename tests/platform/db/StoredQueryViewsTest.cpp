// Stored queries run as views made again when what they name changes: which
// texts name which table or query, and the order in which a chain of
// queries is made.

#include "DbTestSupport.h"

#include "platform/db/QueryWords.h"

#include <QRegularExpression>
#include <QSet>

using namespace kltest;
using kl::Database;

namespace {

// The rule as a pattern: the name, ignoring letter case, with no letter,
// digit or underscore right before or after it.
bool mentionsByPattern(const QString& sql, const QString& name) {
    const QRegularExpression re(QStringLiteral("(?<![\\w])") + QRegularExpression::escape(name) +
                                    QStringLiteral("(?![\\w])"),
                                QRegularExpression::CaseInsensitiveOption |
                                    QRegularExpression::UseUnicodePropertiesOption);
    return re.match(sql).hasMatch();
}

// The words as every code point read through Qt's classes and each run
// folded by Qt: what the reader's ASCII path must give too.
QSet<QString> wordsByQt(const QString& sql) {
    QSet<QString> words;
    qsizetype start = -1;
    for (qsizetype at = 0; at <= sql.size();) {
        char32_t c = 0;
        qsizetype length = 1;
        if (at < sql.size()) {
            c = sql[at].unicode();
            if (sql[at].isHighSurrogate() && at + 1 < sql.size() && sql[at + 1].isLowSurrogate()) {
                c = QChar::surrogateToUcs4(sql[at], sql[at + 1]);
                length = 2;
            }
        }
        if (at < sql.size() && (c == U'_' || QChar::isLetterOrNumber(c))) {
            if (start < 0) start = at;
        } else if (start >= 0) {
            words.insert(sql.mid(start, at - start).toCaseFolded());
            start = -1;
        }
        at += length;
    }
    return words;
}

TEST(QueryWordsTest, AreTheTextsRunsOfWordCharactersCaseFolded) {
    QStringList texts = {
        QStringLiteral("SELECT Corsi.IdAttivita, [Spese Approvate].Euro FROM Corsi INNER JOIN corsi_2 ON x=y"),
        QStringLiteral("select A_b, _x, 9z, Z9, [@Qry], `q`, {z}, a[b]c WHERE k<>K AND ab=AB"),
        QStringLiteral("Città CITTÀ città ÀB àb Straße STRASSE Σίσυφος ΣΊΣΥΦΟΣ"),
        QStringLiteral("SELECT \u212A, k, K FROM T"),
        QStringLiteral("Corsi") + QChar(0x212A) + QStringLiteral("x KELVIN") + QChar(0x212A),
        QStringLiteral("x") + QChar(0xD835) + QChar(0xDC00) + QStringLiteral("y z") + QChar(0xD835) +
            QStringLiteral("w"),
        QStringLiteral("lone") + QChar(0xDC00) + QStringLiteral("low ") + QChar(0xD800),
        QStringLiteral("ÿ") + QChar(0x0178) + QStringLiteral("Ÿÿ Ǆ ǅ ǆ ﬁ FI ı I İ i"),
        QStringLiteral("١٢٣ abc١ ½ x²"),
        QString(),
    };
    // Every ASCII character alone and around letters.
    QString all;
    for (char16_t c = 1; c < 0x80; ++c) all += QStringLiteral("a") + QChar(c) + QStringLiteral("B ");
    texts << all;
    for (const QString& sql : texts) {
        SCOPED_TRACE(sql.toStdString());
        const kl::db::QueryWords words(sql);
        EXPECT_EQ(words.words(), wordsByQt(sql));
    }
}

TEST(QueryWordsTest, AnAsciiTextSearchedInPlaceHasTheWordsItsReadingGives) {
    const QStringList texts = {
        QStringLiteral("SELECT Corsi.IdAttivita, [Spese Approvate].Euro FROM Corsi INNER JOIN corsi_2 ON x=y"),
        QStringLiteral("select A_b, _x, 9z, Z9, [@Qry], `q`, {z}, a[b]c WHERE k<>K AND ab=AB"),
        QStringLiteral("Corsi"),
        QStringLiteral("xCorsi Corsix Corsi_ _Corsi 2Corsi"),
        QStringLiteral("[@[`{^~ corsi"),
        QString(),
        QStringLiteral("SELECT \u212A, k FROM Corsi"),
        QStringLiteral("SELECT * FROM Corsi WHERE x = 'Città'"),
        QStringLiteral("Corsi") + QChar(0x212A),
    };
    const QStringList names = {
        QStringLiteral("Corsi"),   QStringLiteral("CORSI"),      QStringLiteral("Cors"),   QStringLiteral("orsi"),
        QStringLiteral("corsi_2"), QStringLiteral("a_b"),        QStringLiteral("_x"),     QStringLiteral("9z"),
        QStringLiteral("z9"),      QStringLiteral("k"),          QStringLiteral("Qry"),    QStringLiteral("q"),
        QStringLiteral("c"),       QStringLiteral("ab"),         QStringLiteral("euro"),   QStringLiteral("x"),
        QStringLiteral("@"),       QStringLiteral("select a_b"), QStringLiteral("u212a"),  QStringLiteral("città"),
        QStringLiteral("\u212A"),  QStringLiteral("corsik"),     QStringLiteral("corsi_"), QStringLiteral("_corsi"),
    };
    for (const QString& sql : texts) {
        const kl::db::QueryWords words(sql);
        bool ascii = true;
        for (const QChar c : sql) ascii = ascii && c.unicode() < 0x80;
        for (const QString& name : names) {
            SCOPED_TRACE((sql + QStringLiteral(" / ") + name).toStdString());
            const QString folded = name.toCaseFolded();
            const std::optional<bool> quick = kl::db::asciiTextHasWord(sql, folded);
            ASSERT_EQ(quick.has_value(), ascii);
            if (quick) {
                EXPECT_EQ(*quick, words.words().contains(folded));
            }
        }
    }
}

TEST(QueryWordsTest, ATextNamesATableOrQueryOnlyAsAWholeWord) {
    struct Case {
        const char* sql;
        const char* name;
        bool named;
    };
    const Case cases[] = {
        {"SELECT * FROM Corsi", "Corsi", true},
        {"SELECT * FROM corsi", "CORSI", true},
        {"SELECT * FROM Corsi_Spese", "Corsi", false},
        {"SELECT * FROM Corsi2", "Corsi", false},
        {"SELECT * FROM XCorsi", "Corsi", false},
        {"SELECT Corsi.IdAttivita FROM [Corsi]", "Corsi", true},
        {"SELECT * FROM Qry_Città", "Qry_Citt", false},
        {"SELECT * FROM Qry_Città", "QRY_CITTÀ", true},
        {"Corsi", "Corsi", true},
        {"SELECT * FROM [Spese Approvate] AS S", "Spese Approvate", true},
        {"SELECT * FROM [Spese Approvate2]", "Spese Approvate", false},
        {"SELECT * FROM [Spese ApprovateX]", "spese approvate", false},
        {"SELECT * FROM Spese  Approvate", "Spese Approvate", false},
        {"SELECT * FROM [Qry-1]", "Qry-1", true},
        {"SELECT * FROM [Qry-12]", "Qry-1", false},
        {"SELECT * FROM [Qry-1] INNER JOIN [Qry-1b]", "Qry-1", true},
        {"SELECT * FROM [Qry (a)]", "(a)", true},
        {"SELECT * FROM [Qry(a)]", "(a)", false},
        {"SELECT * FROM x(a)b", "(a)", false},
        {"", "Corsi", false},
    };
    for (const Case& c : cases) {
        const QString sql = QString::fromUtf8(c.sql), name = QString::fromUtf8(c.name);
        SCOPED_TRACE(std::string(c.sql) + " / " + c.name);
        EXPECT_EQ(kl::db::QueryWords(sql).mentions(name), c.named);
        EXPECT_EQ(kl::db::mentionsWord(sql, name), c.named);
        EXPECT_EQ(mentionsByPattern(sql, name), c.named) << "the rule itself";
    }
}

TEST_F(DbTest, AChainOfQueriesStoredBeforeItsTableIsMadeInOrderWhenTheTableComes) {
    auto db = createDb();
    // Each reads the one after it; names that begin alike must not be taken
    // for one another.
    db->createQueryDef("Qry", "SELECT Qry_1.* FROM Qry_1 WHERE Ore > 1");
    db->createQueryDef("Qry_1", "SELECT [Qry 1].* FROM [Qry 1]");
    db->createQueryDef("Qry 1", "SELECT Qry1.* FROM Qry1");
    db->createQueryDef("Qry1", "SELECT Corsi.* FROM Corsi");
    db->createQueryDef("QryAltra", "SELECT Corsi2.* FROM Corsi2");
    EXPECT_EQ(errorOf([&] { db->openRecordset("Qry", kl::RecordsetType::Snapshot); }), 3078);

    makeCorsi(*db);
    db->execute("INSERT INTO Corsi (IdAttivita, NumPratica, Ore) VALUES (1, 'P', 5)", kl::FailOnError);
    auto rs = db->openRecordset("Qry", kl::RecordsetType::Snapshot);
    ASSERT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(rs->field("Ore").numberValue(), 5);
    EXPECT_EQ(errorOf([&] { db->openRecordset("QryAltra", kl::RecordsetType::Snapshot); }), 3078);

    // A field added to the table reaches the end of the chain.
    auto corsi = db->tableDefs()["Corsi"];
    corsi->fields().append(corsi->createField("Note", kl::dbType::Text, 10));
    rs = db->openRecordset("Qry", kl::RecordsetType::Snapshot);
    EXPECT_GE(rs->fieldIndex("Note"), 0);
}

TEST_F(DbTest, InATransactionTheViewsFollowTheChangesBeforeAnythingReadsThem) {
    auto db = createDb();
    makeCorsi(*db);
    db->execute("INSERT INTO Corsi (IdAttivita, NumPratica) VALUES (1, 'P')", kl::FailOnError);
    db->createQueryDef("QryTutto", "SELECT Corsi.* FROM Corsi");
    db->createQueryDef("QryNote", "SELECT IdAttivita, Note FROM Corsi");  // Note is not there yet
    db->createQueryDef("QryOre", "SELECT IdAttivita, Ore FROM QryTutto");
    const auto fields = [&](const QString& query) {
        QStringList names;
        auto rs = db->openRecordset(query, kl::RecordsetType::Snapshot);
        for (int i = 0; i < rs->fieldCount(); ++i) names << rs->fieldName(i);
        return names.join(',');
    };
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "committed" : "rolled back");
        db->beginTrans();
        auto corsi = db->tableDefs()["Corsi"];
        corsi->fields().append(corsi->createField("Note", kl::dbType::Text, 20));
        corsi->fields().append(corsi->createField("Sede", kl::dbType::Text, 20));
        EXPECT_EQ(fields("QryTutto"), "IdAttivita,NumPratica,DenCorso,Ore,Importo,DataInizio,Note,Sede");
        EXPECT_EQ(fields("QryNote"), "IdAttivita,Note");
        EXPECT_EQ(fields("QryOre"), "IdAttivita,Ore");
        if (keep) {
            db->commitTrans();
        } else {
            db->rollback();
            EXPECT_EQ(fields("QryTutto"), "IdAttivita,NumPratica,DenCorso,Ore,Importo,DataInizio");
            EXPECT_EQ(errorOf([&] { fields("QryNote"); }), 3061);
        }
    }
    db->close();
    db = Database::open(path("test.mdb"));
    EXPECT_EQ(fields("QryTutto"), "IdAttivita,NumPratica,DenCorso,Ore,Importo,DataInizio,Note,Sede");
    EXPECT_EQ(fields("QryNote"), "IdAttivita,Note");
}

TEST_F(DbTest, QueriesThatNameEachOtherAreStillStored) {
    auto db = createDb();
    makeCorsi(*db);
    db->createQueryDef("QryA",
                       "SELECT Corsi.IdAttivita FROM Corsi WHERE IdAttivita NOT IN (SELECT IdAttivita FROM QryB)");
    db->createQueryDef("QryB", "SELECT Corsi.IdAttivita FROM Corsi WHERE IdAttivita IN (SELECT IdAttivita FROM QryA)");
    db->execute("ALTER TABLE Corsi ADD COLUMN Extra LONG", kl::FailOnError);
    EXPECT_EQ(db->queryDefs()["QryA"]->sql(),
              "SELECT Corsi.IdAttivita FROM Corsi WHERE IdAttivita NOT IN (SELECT IdAttivita FROM QryB)");
    EXPECT_TRUE(db->queryDefs().contains("QryB"));
}

// What was learnt of stored queries named in either letter case, beyond
// ASCII or not, is learnt again when a table they read changes: a field
// added to the table is then read through them, by name and as Table.Field.
TEST_F(DbTest, QueriesOfAnyNameSeeTheFieldsAddedToTheTablesTheyRead) {
    auto db = createDb();
    makeCorsi(*db);
    db->execute(QString::fromUtf8("CREATE TABLE [T\xC3\xA0"
                                  "bella] (Codice LONG)"),
                kl::FailOnError);
    db->execute("INSERT INTO Corsi (IdAttivita, NumPratica) VALUES (1, 'P')", kl::FailOnError);
    db->execute(QString::fromUtf8("INSERT INTO [T\xC3\xA0"
                                  "bella] (Codice) VALUES (1)"),
                kl::FailOnError);
    db->createQueryDef("QryMaiuscole", "SELECT Corsi.* FROM Corsi");
    db->createQueryDef(QString::fromUtf8("QRY\xC3\xa0"
                                         "CCENTI"),
                       QString::fromUtf8("SELECT [T\xC3\xA0"
                                         "bella].* FROM [T\xC3\xA0"
                                         "bella]"));
    db->createQueryDef(QString::fromUtf8("qry\xC3\xa0ltra"), "SELECT * FROM qrymaiuscole");
    const auto fields = [&](const QString& sql) {
        QStringList names;
        auto rs = db->openRecordset(sql, kl::RecordsetType::Snapshot);
        for (int i = 0; i < rs->fieldCount(); ++i) names << rs->fieldName(i);
        return names.join(',');
    };
    const QString altra = QString::fromUtf8("SELECT * FROM [QRY\xC3\xa0LTRA]");
    const QString accenti = QString::fromUtf8(
        "SELECT [t\xC3\xa0"
        "bella].Codice, Codice AS C FROM [qry\xC3\xa0"
        "ccenti]");
    EXPECT_EQ(fields(altra), "IdAttivita,NumPratica,DenCorso,Ore,Importo,DataInizio");
    EXPECT_EQ(fields(accenti), "Codice,C");
    EXPECT_EQ(errorOf([&] { fields("SELECT Corsi.Note FROM QryMaiuscole"); }), 3061);

    auto corsi = db->tableDefs()["Corsi"];
    corsi->fields().append(corsi->createField("Note", kl::dbType::Text, 10));
    EXPECT_EQ(fields(altra), "IdAttivita,NumPratica,DenCorso,Ore,Importo,DataInizio,Note");
    EXPECT_EQ(fields("SELECT Corsi.Note FROM QryMaiuscole"), "Note");

    const QString extra = QString::fromUtf8(
        "SELECT [T\xC3\xA0"
        "bella].Extra FROM [QRY\xC3\xa0"
        "CCENTI]");
    EXPECT_EQ(errorOf([&] { fields(extra); }), 3061);
    auto tabella =
        db->tableDefs()[QString::fromUtf8("t\xC3\xa0"
                                          "bella")];
    tabella->fields().append(tabella->createField("Extra", kl::dbType::Long));
    EXPECT_EQ(fields(extra), "Extra");
}

}  // namespace
