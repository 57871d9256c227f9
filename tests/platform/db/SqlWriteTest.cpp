#include "DbTestSupport.h"

using namespace kltest;
using kl::Database;
using kl::RecordsetType;
using kl::Variant;
namespace dbType = kl::dbType;

namespace {

class SqlWriteTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        db = createDb();
        auto td = db->createTableDef("Spese");
        const struct {
            const char* name;
            int type;
            int size;
        } fields[] = {{"Id", dbType::Long, 0},     {"Codice", dbType::Text, 3},      {"Quota", dbType::Byte, 0},
                      {"Ore", dbType::Integer, 0}, {"Importo", dbType::Currency, 0}, {"Pagato", dbType::Boolean, 0},
                      {"Data", dbType::Date, 0},   {"Totale", dbType::Double, 0}};
        for (const auto& f : fields) td->fields().append(td->createField(f.name, f.type, f.size));
        td->fields()["Codice"]->setRequired(true);  // a new field refuses zero-length texts
        auto pk = td->createIndex("PrimaryKey");
        pk->setPrimary(true);
        pk->fields().append(pk->createField("Id"));
        td->indexes().append(pk);
        db->tableDefs().append(td);
    }

    int count(const QString& where = "1=1") {
        return int(db->openRecordset("SELECT count(*) FROM Spese WHERE " + where, RecordsetType::Snapshot)
                       ->field(0)
                       .integerValue());
    }

    std::shared_ptr<Database> db;
};

}  // namespace

TEST_F(SqlWriteTest, RuleBreakingRowsFailTheStatementOnlyWithFailOnError) {
    struct Case {
        const char* values;
        int error;
        const char* nullWithout;  // without FailOnError: the field written as Null, the row kept
    };
    const Case cases[] = {
        {"1, NULL, 1, 1, 1, 0, NULL, 1", 3314, nullptr},    // required
        {"1, '', 1, 1, 1, 0, NULL, 1", 3315, nullptr},      // zero-length text
        {"1, 'ABCD', 1, 1, 1, 0, NULL, 1", 3163, nullptr},  // too long
        {"NULL, 'A', 1, 1, 1, 0, NULL, 1", 3058, nullptr},  // Null key
        {"1, 'A', 'x', 1, 1, 0, NULL, 1", 3421, "Quota"},   // not a number
        {"1, 'A', 1, 1, 1, 0, 'domani', 1", 3421, "Data"},  // not a date
        {"1, 'A', 1, 40000, 1, 0, NULL, 1", 6, "Ore"},      // beyond an Integer
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.values);
        const QString sql = QStringLiteral("INSERT INTO Spese VALUES (%1)").arg(QLatin1String(c.values));
        EXPECT_EQ(errorOf([&] { db->execute(sql, kl::FailOnError); }), c.error);
        EXPECT_EQ(count(), 0) << "a failing statement writes nothing";
        EXPECT_EQ(errorOf([&] { db->execute(sql); }), 0);
        if (!c.nullWithout) {
            EXPECT_EQ(db->recordsAffected(), 0) << "without FailOnError the row is left out";
            EXPECT_EQ(count(), 0);
            continue;
        }
        EXPECT_EQ(db->recordsAffected(), 1);
        EXPECT_EQ(count(QStringLiteral("Id = 1 AND Codice = 'A' AND %1 IS NULL").arg(QLatin1String(c.nullWithout))), 1);
        db->execute("DELETE FROM Spese", kl::FailOnError);
    }
    db->execute("INSERT INTO Spese (Id, Codice) VALUES (1, 'A')", kl::FailOnError);
    EXPECT_EQ(errorOf([&] { db->execute("INSERT INTO Spese (Id, Codice) VALUES (1, 'B')", kl::FailOnError); }), 3022);
    db->execute("INSERT INTO Spese (Id, Codice) VALUES (1, 'B')");
    EXPECT_EQ(count(), 1);
}

TEST_F(SqlWriteTest, FailingStatementChangesNothingAndTheOtherSkipsOnlyBadRows) {
    db->execute("INSERT INTO Spese (Id, Codice) VALUES (1, 'A')", kl::FailOnError);
    db->execute("INSERT INTO Spese (Id, Codice) VALUES (2, 'B')", kl::FailOnError);
    db->execute("INSERT INTO Spese (Id, Codice) VALUES (3, 'C')", kl::FailOnError);
    EXPECT_EQ(errorOf([&] { db->execute("UPDATE Spese SET Codice = IIf(Id = 2, '', 'Z')", kl::FailOnError); }), 3315);
    EXPECT_EQ(count("Codice = 'Z'"), 0);
    db->execute("UPDATE Spese SET Codice = IIf(Id = 2, '', 'Z')");
    EXPECT_EQ(db->recordsAffected(), 2);
    EXPECT_EQ(count("Codice = 'Z'"), 2);
    EXPECT_EQ(count("Codice = 'B'"), 1);
}

TEST_F(SqlWriteTest, WrittenValuesTakeTheFieldsTypes) {
    db->execute(
        "INSERT INTO Spese (Id, Codice, Quota, Ore, Importo, Pagato, Data, Totale) "
        "VALUES (1.5, 'A', 12.5, '7', 1.23456, 1, '31/12/2009', '2.5')",
        kl::FailOnError);
    auto rs = db->openRecordset("Spese");
    EXPECT_EQ(rs->field("Id"), Variant::fromLong(2)) << "half to even";
    EXPECT_EQ(rs->field("Quota"), Variant::fromByte(12));
    EXPECT_EQ(rs->field("Ore"), Variant::fromInteger(7));
    EXPECT_EQ(rs->field("Importo"), Variant::fromCurrency(1.2346));
    EXPECT_EQ(rs->field("Pagato"), Variant(true));
    EXPECT_EQ(rs->field("Data"), Variant(QDate(2009, 12, 31)));
    EXPECT_EQ(rs->field("Totale"), Variant(2.5));
    EXPECT_EQ(errorOf([&] { db->execute("UPDATE Spese SET Quota = 300", kl::FailOnError); }), 6);
}

TEST_F(SqlWriteTest, SelectIntoKeepsTheSourceTypes) {
    db->execute("INSERT INTO Spese (Id, Codice, Ore, Importo, Data) VALUES (5, 'A', 3, 2.5, #1/2/2010#)",
                kl::FailOnError);
    db->execute("SELECT Id, Codice, Ore, Importo * 2.5 AS Doppio, Data INTO Copia FROM Spese WHERE Id = 5",
                kl::FailOnError);
    EXPECT_EQ(db->recordsAffected(), 1);
    auto td = db->tableDefs()["Copia"];
    EXPECT_EQ(td->fields()["Id"]->type(), dbType::Long);
    EXPECT_EQ(td->fields()["Codice"]->type(), dbType::Text);
    EXPECT_EQ(td->fields()["Codice"]->size(), 3);
    EXPECT_EQ(td->fields()["Ore"]->type(), dbType::Integer);
    EXPECT_EQ(td->fields()["Doppio"]->type(), dbType::Double);
    EXPECT_EQ(td->fields()["Data"]->type(), dbType::Date);
    EXPECT_EQ(db->openRecordset("Copia")->field("Data"), Variant(QDate(2010, 1, 2)));
    EXPECT_EQ(errorOf([&] { db->execute("SELECT * INTO Copia FROM Spese", kl::FailOnError); }), 3010);
}

TEST_F(SqlWriteTest, SelectIntoKeepsTheNamesTheQueryGaveItsColumns) {
    db->execute("CREATE TABLE Voci (Cod TEXT(1), Descrizione TEXT(30))", kl::FailOnError);
    db->execute("INSERT INTO Voci VALUES ('A', 'Docenza')", kl::FailOnError);
    db->execute("INSERT INTO Spese (Id, Codice) VALUES (5, 'A')", kl::FailOnError);
    db->createQueryDef("QryVoci",
                       "SELECT Spese.Id, Voci.Descrizione, V2.Descrizione FROM (Spese INNER JOIN Voci ON "
                       "Spese.Codice = Voci.Cod) INNER JOIN Voci AS V2 ON Spese.Codice = V2.Cod");
    db->execute("SELECT QryVoci.Id, QryVoci.Voci.Descrizione INTO Copia FROM QryVoci", kl::FailOnError);
    auto rs = db->openRecordset("Copia", kl::RecordsetType::Table);
    EXPECT_EQ(rs->fieldName(1), "Voci.Descrizione");
    EXPECT_EQ(rs->field("Voci.Descrizione"), Variant("Docenza"));
    rs->addNew();
    rs->setField("Voci.Descrizione", "Tutoraggio");
    rs->update();
    EXPECT_EQ(errorOf([&] { db->execute("CREATE TABLE Altra ([Voci.Descrizione] TEXT(30))", kl::FailOnError); }), 3125)
        << "a name given to a field still may not hold a point";
}

TEST_F(SqlWriteTest, TablesAndQueriesComeFromAnotherFile) {
    {
        auto other = Database::create(path("agg.mdb"));
        other->execute(
            "CREATE TABLE TipoDocenti (TipoDocente BYTE CONSTRAINT PrimaryKey PRIMARY KEY, "
            "Descrizione TEXT(40) NOT NULL)",
            kl::FailOnError);
        other->execute("INSERT INTO TipoDocenti VALUES (1, 'Docente')", kl::FailOnError);
        auto f = other->tableDefs()["TipoDocenti"]->fields()["Descrizione"];
        f->setAllowZeroLength(false);
        f->properties().append(Database::createProperty("Caption", dbType::Text, "Descrizione tipo"));
        other->createQueryDef("QryTipi", "SELECT * FROM TipoDocenti ORDER BY Descrizione");
    }
    db->execute("select * into TipoDocenti from [;database=" + path("agg.mdb") + "].TipoDocenti");
    EXPECT_EQ(db->openRecordset("TipoDocenti")->field("Descrizione").stringValue(), "Docente");
    auto copied = db->tableDefs()["TipoDocenti"];
    EXPECT_EQ(copied->fields()["TipoDocente"]->type(), dbType::Byte);
    EXPECT_EQ(copied->indexes().count(), 0) << "indexes and properties are the importer's to copy";

    // Copying the properties the way an importer walks them.
    auto source = Database::open(path("agg.mdb"), kl::OpenOptions::exclusiveWith());
    for (const auto& sf : source->tableDefs()["TipoDocenti"]->fields()) {
        auto df = copied->fields()[sf->name()];
        for (const auto& p : sf->properties()) {
            if (p->name() == "Value") continue;
            Variant value;
            try {
                value = p->value();
            } catch (const kl::AppError&) {
                continue;
            }
            if (df->properties().contains(p->name())) {
                errorOf([&] { df->properties()[p->name()]->setValue(value); });  // read-only ones refuse
            } else {
                df->properties().append(Database::createProperty(p->name(), p->type(), value));
            }
        }
    }
    EXPECT_TRUE(copied->fields()["Descrizione"]->required());
    EXPECT_EQ(copied->fields()["Descrizione"]->properties()["Caption"]->value().stringValue(), "Descrizione tipo");
    EXPECT_EQ(errorOf([&] { db->execute("INSERT INTO TipoDocenti VALUES (2, NULL)", kl::FailOnError); }), 3314);
}

TEST_F(DbTest, AStoredQueryIsFilteredByTheTableItsColumnsComeFrom) {
    auto db = createDb();
    makeCorsi(*db);
    db->execute("INSERT INTO Corsi (IdAttivita, NumPratica, DenCorso) VALUES (1, '2009/1', 'Saldatura')",
                kl::FailOnError);
    db->execute("INSERT INTO Corsi (IdAttivita, NumPratica, DenCorso) VALUES (2, '2009/2', 'Cucina')", kl::FailOnError);
    db->createQueryDef("QryCorsi", "SELECT Corsi.IdAttivita, Corsi.DenCorso FROM Corsi");
    auto rs = db->openRecordset("SELECT * FROM QryCorsi WHERE Corsi.DenCorso = 'cucina' ORDER BY Corsi.IDAttivita",
                                RecordsetType::Snapshot);
    ASSERT_FALSE(rs->eof());
    EXPECT_EQ(rs->field("IdAttivita").integerValue(), 2);
    rs->moveNext();
    EXPECT_TRUE(rs->eof());
}

namespace {

// A file with one table `T` holding one row of the given text.
void makeOtherFile(const QString& file, const QString& text) {
    auto other = Database::create(file);
    other->execute("CREATE TABLE T (A TEXT(10))", kl::FailOnError);
    other->execute("INSERT INTO T VALUES ('" + text + "')", kl::FailOnError);
}

int otherProcessOpensExclusively(const QString& file) {
    return inChildProcess([&] {
        try {
            Database::open(file, kl::OpenOptions::exclusiveWith());
            return 0;
        } catch (const kl::AppError& e) {
            return e.number() % 256;
        }
    });
}

}  // namespace

// A file reached by SQL stays attached and locked until it is let go of;
// after that another program may hold it, and the files attached later
// never take the name of one still attached.
TEST_F(SqlWriteTest, AFileReachedBySqlIsLetGoOfByDetach) {
    makeOtherFile(path("a.mdb"), "a");
    makeOtherFile(path("b.mdb"), "b");
    makeOtherFile(path("c.mdb"), "c");
    auto first = [&](const QString& file) {
        return db->openRecordset("SELECT A FROM [;database=" + path(file) + "].T", RecordsetType::Snapshot)
            ->field(0)
            .stringValue();
    };
    EXPECT_EQ(first("a.mdb"), "a");
    EXPECT_EQ(first("b.mdb"), "b");
    EXPECT_EQ(otherProcessOpensExclusively(path("a.mdb")), 3356 % 256);

    db->beginTrans();
    EXPECT_EQ(errorOf([&] { db->detach(path("a.mdb")); }), 3219);
    db->rollback();

    db->detach(path("a.mdb"));
    db->detach(path("a.mdb"));  // no longer attached: nothing
    EXPECT_EQ(otherProcessOpensExclusively(path("a.mdb")), 0);
    EXPECT_EQ(first("c.mdb"), "c");
    EXPECT_EQ(first("b.mdb"), "b");
    EXPECT_EQ(first("a.mdb"), "a");  // attached again on demand
}
