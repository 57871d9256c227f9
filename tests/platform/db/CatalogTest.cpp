#include "DbTestSupport.h"
#include "platform/db/CatalogModel.h"
#include "platform/db/CatalogStore.h"
#include "platform/db/DbCore.h"
#include "platform/db/JetSchema.h"
#include "platform/db/SchemaEditor.h"
#include "platform/db/SchemaSql.h"

using namespace kltest;
using kl::Database;
using kl::Variant;
namespace dbType = kl::dbType;

namespace {

struct ExpectedField {
    const char* name;
    int type;
    int size;
    bool required;
    bool allowZeroLength;
    const char* defaultValue;
};

const ExpectedField kRendiconti[] = {
    {"GrupOpe", dbType::Text, 4, true, false, ""},
    {"Operatore", dbType::Long, 0, true, false, ""},
    {"Trasmesso", dbType::Boolean, 0, false, false, "False"},
    {"Livello", dbType::Byte, 0, false, false, ""},
    {"NumAllievi", dbType::Integer, 0, false, false, "0"},
    {"Importo", dbType::Currency, 0, false, false, "0"},
    {"Perc", dbType::Single, 0, false, false, ""},
    {"Totale", dbType::Double, 0, false, false, ""},
    {"DataVerbale", dbType::Date, 0, false, false, ""},
    {"NoteVerbale", dbType::Memo, 0, false, true, ""},
    {"Esito", dbType::Text, 1, false, true, "N"},
};

void appendIndex(kl::TableDef& td, const QString& name, const QStringList& fields, bool primary, bool unique) {
    auto ix = td.createIndex(name);
    ix->setPrimary(primary);
    ix->setUnique(unique);
    for (const auto& f : fields) ix->fields().append(ix->createField(f));
    td.indexes().append(ix);
}

void buildSchema(Database& db) {
    auto operatore = db.createTableDef("Operatore");
    operatore->fields().append(operatore->createField("GrupOpe", dbType::Text, 4));
    operatore->fields().append(operatore->createField("Operatore", dbType::Long));
    operatore->fields().append(operatore->createField("Denominazione", dbType::Text, 80));
    appendIndex(*operatore, "PrimaryKey", {"GrupOpe", "Operatore"}, true, true);
    db.tableDefs().append(operatore);

    auto td = db.createTableDef("Rendiconti");
    for (const auto& expected : kRendiconti) {
        auto f = td->createField(expected.name, expected.type, expected.size);
        f->setRequired(expected.required);
        f->setAllowZeroLength(expected.allowZeroLength);
        if (*expected.defaultValue) f->setDefaultValue(QString::fromUtf8(expected.defaultValue));
        td->fields().append(f);
    }
    appendIndex(*td, "PrimaryKey", {"GrupOpe", "Operatore"}, true, true);
    appendIndex(*td, "ID", {"DataVerbale"}, false, false);
    db.tableDefs().append(td);
    td->properties().append(Database::createProperty("Description", dbType::Text, "Rendiconti finali"));
    td->fields()["Esito"]->properties().append(Database::createProperty("Caption", dbType::Text, "Esito verbale"));

    auto rel = db.createRelation("OperatoreRendiconti", "Operatore", "Rendiconti",
                                 kl::relationAttr::DontEnforce | kl::relationAttr::Right);
    for (const char* name : {"GrupOpe", "Operatore"}) {
        auto f = rel->createField(name);
        f->setForeignName(name);
        rel->fields().append(f);
    }
    db.relations().append(rel);

    db.createQueryDef("QryOperRend",
                      "SELECT Rendiconti.GrupOpe, Operatore.Denominazione, Rendiconti.Esito "
                      "FROM Operatore INNER JOIN Rendiconti ON (Operatore.GrupOpe = Rendiconti.GrupOpe) "
                      "AND (Operatore.Operatore = Rendiconti.Operatore);");
}

}  // namespace

TEST_F(DbTest, CatalogueSurvivesCloseAndReopen) {
    buildSchema(*createDb("cat.mdb", "s3cret"));

    auto db = Database::open(path("cat.mdb"), kl::OpenOptions::exclusiveWith("s3cret"));
    auto td = db->tableDefs()["rendiconti"];  // names resolve ignoring case
    EXPECT_EQ(td->name(), "Rendiconti");
    auto fields = td->fields();
    ASSERT_EQ(fields.count(), int(std::size(kRendiconti)));
    for (int i = 0; i < fields.count(); ++i) {
        const ExpectedField& expected = kRendiconti[i];
        auto f = fields[i];
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(f->name(), expected.name);
        EXPECT_EQ(f->type(), expected.type);
        EXPECT_EQ(f->ordinalPosition(), i);
        EXPECT_EQ(f->required(), expected.required);
        EXPECT_EQ(f->allowZeroLength(), expected.allowZeroLength);
        EXPECT_EQ(f->defaultValue(), QString::fromUtf8(expected.defaultValue));
        if (expected.type == dbType::Text) {
            EXPECT_EQ(f->size(), expected.size);
        }
    }
    EXPECT_EQ(fields["GrupOpe"]->size(), 4);
    EXPECT_EQ(fields["Totale"]->size(), 8);

    auto indexes = td->indexes();
    ASSERT_EQ(indexes.count(), 2);
    EXPECT_TRUE(indexes["PrimaryKey"]->primary());
    EXPECT_TRUE(indexes["PrimaryKey"]->unique());
    EXPECT_EQ(indexes["PrimaryKey"]->fields()[1]->name(), "Operatore");
    EXPECT_FALSE(indexes["ID"]->unique());
    // Index names are per table: "PrimaryKey" exists on both tables.
    EXPECT_TRUE(db->tableDefs()["Operatore"]->indexes()["PrimaryKey"]->primary());

    auto rel = db->relations()["OperatoreRendiconti"];
    EXPECT_EQ(rel->table(), "Operatore");
    EXPECT_EQ(rel->foreignTable(), "Rendiconti");
    EXPECT_EQ(rel->attributes(), 33554434);
    ASSERT_EQ(rel->fields().count(), 2);
    EXPECT_EQ(rel->fields()[1]->foreignName(), "Operatore");

    EXPECT_EQ(db->queryDefs()["QryOperRend"]->sql(),
              "SELECT Rendiconti.GrupOpe, Operatore.Denominazione, Rendiconti.Esito "
              "FROM Operatore INNER JOIN Rendiconti ON (Operatore.GrupOpe = Rendiconti.GrupOpe) "
              "AND (Operatore.Operatore = Rendiconti.Operatore);");
    EXPECT_EQ(td->properties()["Description"]->value().stringValue(), "Rendiconti finali");
    EXPECT_EQ(td->fields()["Esito"]->properties()["Caption"]->value().stringValue(), "Esito verbale");
    EXPECT_EQ(db->tableDefs().count(), 2) << "the catalogue's own tables are not shown";
}

TEST_F(DbTest, DefaultsAndRulesOfTheCatalogueApplyToNewRows) {
    auto db = createDb();
    buildSchema(*db);
    db->execute("INSERT INTO Operatore (GrupOpe, Operatore, Denominazione) VALUES ('A', 1, 'Ente')", kl::FailOnError);
    db->execute("INSERT INTO Rendiconti (GrupOpe, Operatore) VALUES ('A', 1)", kl::FailOnError);
    auto rs = db->openRecordset("Rendiconti");
    EXPECT_EQ(rs->field("Esito").stringValue(), "N");
    EXPECT_EQ(rs->field("Trasmesso"), Variant(false));
    EXPECT_EQ(rs->field("Importo").numberValue(), 0.0);
    EXPECT_TRUE(rs->field("Perc").isNull());

    auto added = db->openRecordset("Rendiconti", kl::RecordsetType::Table);
    added->addNew();
    EXPECT_EQ(added->field("Esito").stringValue(), "N") << "AddNew shows the defaults";
    added->setField("GrupOpe", "B");
    added->setField("Operatore", 2);
    added->update();
    EXPECT_EQ(db->openRecordset("SELECT Esito FROM Rendiconti WHERE GrupOpe = 'B'")->field(0).stringValue(), "N");
}

TEST_F(DbTest, TablesMadeByDdlKeepTheirShape) {
    auto db = createDb();
    db->execute(
        "CREATE TABLE TblMaturatiAttivita (IdAttivita LONG NOT NULL, Cod_Gruppo_M BYTE, Cod_Spesa_M BYTE, "
        "Tot_Spesa DOUBLE, Descr TEXT(30), Nota MEMO, Flag YESNO, CONSTRAINT ID PRIMARY KEY "
        "(IdAttivita, Cod_Gruppo_M, Cod_Spesa_M))",
        kl::FailOnError);
    db->execute("CREATE UNIQUE INDEX ByDescr ON TblMaturatiAttivita (Descr DESC)", kl::FailOnError);
    db->close();

    db = Database::open(path("test.mdb"));
    auto td = db->tableDefs()["TblMaturatiAttivita"];
    const int expected[] = {dbType::Long, dbType::Byte, dbType::Byte,   dbType::Double,
                            dbType::Text, dbType::Memo, dbType::Boolean};
    ASSERT_EQ(td->fields().count(), 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(td->fields()[i]->type(), expected[i]) << i;
    EXPECT_TRUE(td->fields()["IdAttivita"]->required());
    EXPECT_EQ(td->fields()["Descr"]->size(), 30);
    auto id = td->indexes()["ID"];
    EXPECT_TRUE(id->primary());
    ASSERT_EQ(id->fields().count(), 3);
    EXPECT_EQ(id->fields()[2]->name(), "Cod_Spesa_M");
    EXPECT_TRUE(td->indexes()["ByDescr"]->unique());
    EXPECT_EQ(td->indexes()["ByDescr"]->fields()[0]->attributes() & 1, 1) << "descending";
}

TEST_F(DbTest, QueriesMayBeStoredBeforeTheirTables) {
    auto db = createDb();
    db->createQueryDef("QryMacrovoci", "SELECT TblMaturati.IdAttivita, TblMaturati.Tot_Spesa FROM TblMaturati;");
    EXPECT_EQ(errorOf([&] { db->openRecordset("SELECT * FROM QryMacrovoci", kl::RecordsetType::Snapshot); }), 3078);

    db->execute("CREATE TABLE TblMaturati (IdAttivita LONG, Tot_Spesa DOUBLE)", kl::FailOnError);
    db->execute("INSERT INTO TblMaturati VALUES (7, 12.5)", kl::FailOnError);
    auto rs = db->openRecordset("SELECT * FROM QryMacrovoci WHERE IdAttivita = 7", kl::RecordsetType::Snapshot);
    ASSERT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(rs->field("Tot_Spesa").numberValue(), 12.5);
}

TEST_F(DbTest, QueryTextChangesAndRemovalsAreKept) {
    auto db = createDb();
    makeCorsi(*db);
    auto qd = db->createQueryDef("QryCorsi", "SELECT IdAttivita FROM Corsi");
    qd->setSql("SELECT IdAttivita, DenCorso FROM Corsi");
    db->createQueryDef("QryNomi", "SELECT DenCorso FROM QryCorsi");
    db->queryDefs().remove("QryCorsi");
    db->close();

    db = Database::open(path("test.mdb"));
    EXPECT_FALSE(db->queryDefs().contains("QryCorsi"));
    EXPECT_EQ(db->queryDefs()["QryNomi"]->sql(), "SELECT DenCorso FROM QryCorsi");
    EXPECT_EQ(errorOf([&] { db->queryDefs()["QryCorsi"]; }), 3265);
    EXPECT_EQ(errorOf([&] { db->createQueryDef("QryNomi", "SELECT 1"); }), 3012);
    EXPECT_EQ(errorOf([&] { db->createQueryDef("Corsi", "SELECT 1"); }), 3012) << "tables and queries share names";
}

namespace {

// The tables of a catalogue as text: every field and index with its id,
// so that two catalogues compare whole.
QStringList tablesOf(const kl::db::Catalog& c) {
    QStringList out;
    for (const auto& t : c.tables) {
        out << QStringLiteral("table %1 %2").arg(t.id).arg(t.name);
        for (const auto& f : t.fields)
            out << QStringLiteral("  field %1 %2 %3 %4 %5 %6 %7 %8")
                       .arg(f.id)
                       .arg(f.name)
                       .arg(f.ordinal)
                       .arg(f.type)
                       .arg(f.size)
                       .arg(f.required)
                       .arg(f.allowZeroLength)
                       .arg(f.defaultValue);
        for (const auto& ix : t.indexes) {
            out << QStringLiteral("  index %1 %2 %3 %4").arg(ix.id).arg(ix.name).arg(ix.primary).arg(ix.unique);
            for (const auto& col : ix.columns) out << QStringLiteral("    %1 %2").arg(col.name).arg(col.descending);
        }
    }
    return out;
}

}  // namespace

TEST_F(DbTest, NewTablesAreStoredAsTheCatalogueHoldsThem) {
    auto db = createDb();
    buildSchema(*db);
    makeCorsi(*db);
    db->execute("CREATE TABLE Nuova (Id LONG NOT NULL, Nome TEXT(30), CONSTRAINT PrimaryKey PRIMARY KEY (Id))",
                kl::FailOnError);
    db->execute("CREATE INDEX PerNome ON Nuova (Nome DESC)", kl::FailOnError);
    db->execute("SELECT * INTO CopiaCorsi FROM Corsi WHERE IdAttivita = 0", kl::FailOnError);
    // A table made again under the name of one dropped: nothing of the
    // dropped one comes back with it.
    db->execute("DROP TABLE Nuova", kl::FailOnError);
    db->execute("CREATE TABLE Nuova (Altro DOUBLE)", kl::FailOnError);
    db->execute("ALTER TABLE Nuova ADD COLUMN Nota MEMO", kl::FailOnError);
    db->execute("SELECT Corsi.IdAttivita, Nuova.Altro INTO Unione FROM Corsi, Nuova", kl::FailOnError);

    const QStringList held = tablesOf(db->core()->catalog());
    EXPECT_EQ(tablesOf(kl::db::CatalogStore(db->core()->handle()).load()), held);
    db->close();
    db = Database::open(path("test.mdb"));
    EXPECT_EQ(tablesOf(db->core()->catalog()), held);
    ASSERT_EQ(db->tableDefs()["Nuova"]->fields().count(), 2);
    EXPECT_EQ(db->tableDefs()["Nuova"]->indexes().count(), 0);
}

TEST_F(DbTest, WhatTheTranslatorIsToldFollowsTheCatalogue) {
    auto db = createDb();
    makeCorsi(*db);
    const auto core = db->core();
    kl::db::JetSchema kept(*core);
    const auto askedOf = [&](const kl::db::JetSchema& schema) {
        QStringList answers;
        // Starting with the table it ended with: what was asked last is
        // asked first after a change.
        for (const char* table : {"Nuova", "Corsi", "corsi", "Altra", "Nuova"}) {
            answers << schema.columnsOf(table).join(u',') << schema.columnType(table, "IdAttivita")
                    << schema.columnType(table, "Nome");
            const auto f = schema.fieldOf("main", table, "Ore");
            answers << (f ? QString::number(f->type) : QStringLiteral("-"));
        }
        return answers;
    };
    askedOf(kept);
    // Each change of the catalogue, with a schema that was asked before it:
    // the answers are those of a schema made after it.
    const char* const changes[] = {
        "CREATE TABLE Nuova (IdAttivita TEXT(5), Nome MEMO)",
        "ALTER TABLE Corsi ADD COLUMN Nome DOUBLE",
        "DROP TABLE Nuova",
        "CREATE TABLE Altra (Ore BYTE)",
    };
    for (const char* change : changes) {
        db->execute(change, kl::FailOnError);
        EXPECT_EQ(askedOf(kept), askedOf(kl::db::JetSchema(*core))) << change;
    }
    auto td = db->tableDefs()["Altra"];
    td->setName("Nuova");
    EXPECT_EQ(askedOf(kept), askedOf(kl::db::JetSchema(*core))) << "renamed";
}

// The constants read without the translator are read as it reads them, in
// any letter case, as a formula or not, and for fields of every kind that
// does not take a bare word as its text.
TEST_F(DbTest, DefaultConstantsReadAsTheTranslatorReadsThem) {
    auto db = createDb();
    makeCorsi(*db);
    const kl::db::SchemaEditor editor(*db->core());
    const char* const expressions[] = {"False", "false",    "FALSE",       "True", "TRUE",  "tRuE",  "\"\"",
                                       "''",    " False ",  "\"\"\"\"",    "''''", "\"x\"", "'x'",   "Falsey",
                                       "True1", "Not True", "\"\" & \"\"", "\"",   "'",     "Campo", "Null"};
    for (const int type : {kl::dbType::Boolean, kl::dbType::Long, kl::dbType::Double, kl::dbType::Date,
                           kl::dbType::Text, kl::dbType::Memo}) {
        for (const char* expression : expressions) {
            for (const bool formula : {false, true}) {
                // A bare word given to a text field is that text.
                if (!formula && (type == kl::dbType::Text || type == kl::dbType::Memo)) continue;
                kl::db::FieldInfo field;
                field.name = "Campo";
                field.type = type;
                field.defaultValue = (formula ? "=" : "") + QString::fromUtf8(expression);
                EXPECT_EQ(editor.defaultSql(field), editor.translatedDefault(QString::fromUtf8(expression).trimmed()))
                    << type << " " << field.defaultValue.toStdString();
            }
        }
    }
}

// Names are alike as Qt's comparison ignoring letter case finds them, for
// ASCII letters and signs, letters beyond ASCII that fold to ASCII ones, and
// characters outside the basic plane, wherever in the name they stand.
TEST(CatalogNames, AreAlikeAsTheComparisonIgnoringCaseFindsThem) {
    const QStringList atoms = {
        QStringLiteral("a"),          QStringLiteral("A"),          QStringLiteral("z"),      QStringLiteral("Z"),
        QStringLiteral("@"),          QStringLiteral("`"),          QStringLiteral("["),      QStringLiteral("{"),
        QStringLiteral("_"),          QStringLiteral("1"),          QStringLiteral("k"),      QStringLiteral("K"),
        QStringLiteral("\u212A"),     QStringLiteral("s"),          QStringLiteral("S"),      QStringLiteral("\u017F"),
        QStringLiteral("i"),          QStringLiteral("I"),          QStringLiteral("\u0130"), QStringLiteral("\u0131"),
        QStringLiteral("\u00E0"),     QStringLiteral("\u00C0"),     QStringLiteral("\u00DF"), QStringLiteral("\u1E9E"),
        QStringLiteral("\U00010400"), QStringLiteral("\U00010428"),
    };
    QStringList names{QString()};
    for (const QString& x : atoms) {
        names << x;
        for (const QString& y : atoms) names << x + y;
    }
    names << QStringLiteral("IdAttivita") << QStringLiteral("IDATTIVITA") << QStringLiteral("idattivit\u00E0")
          << QStringLiteral("IDATTIVIT\u00C0") << QStringLiteral("\u212Aelvin") << QStringLiteral("kELVIN");
    int alike = 0;
    for (const QString& a : names) {
        for (const QString& b : names) {
            const bool expected = a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
            ASSERT_EQ(kl::db::sameName(a, b), expected) << a.toStdString() << " / " << b.toStdString();
            alike += expected && a != b;
        }
    }
    // Some differently written names are alike, so both answers were met.
    EXPECT_GT(alike, 0);
}

// A name is quoted with each double quote in it doubled, wherever it stands.
TEST(CatalogNames, AreQuotedWithTheirQuotesDoubled) {
    const QStringList names = {
        QString(),
        QStringLiteral("\""),
        QStringLiteral("\"\""),
        QStringLiteral("Corsi"),
        QStringLiteral("a\"b"),
        QStringLiteral("\"Voci\""),
        QStringLiteral("Qualit\u00E0 \"x\" \U00010400"),
        QStringLiteral("[Nome] con spazi"),
        QString(300, u'x') + u'"',
    };
    for (const QString& name : names) {
        QString expected = name;
        expected.replace(QLatin1Char('"'), QLatin1String("\"\""));
        expected = QLatin1Char('"') + expected + QLatin1Char('"');
        EXPECT_EQ(kl::db::quoteName(name), expected) << name.toStdString();
    }
    EXPECT_EQ(kl::db::quoteName(QStringLiteral("a\"b")), QStringLiteral("\"a\"\"b\""));
}
