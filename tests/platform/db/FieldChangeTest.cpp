#include "DbTestSupport.h"

using namespace kltest;
using kl::Database;
using kl::Variant;
namespace dbType = kl::dbType;

namespace {

class FieldChangeTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        db = createDb();
        db->execute(
            "CREATE TABLE Comuni (CodComune TEXT(4) CONSTRAINT PrimaryKey PRIMARY KEY, Denominazione TEXT(40), "
            "Prov TEXT(2), Cap TEXT(5))",
            kl::FailOnError);
        db->execute("INSERT INTO Comuni VALUES ('A001', 'Arezzo', 'AR', '52100')", kl::FailOnError);
        db->execute("INSERT INTO Comuni VALUES ('B002', 'Bibbiena', 'AR', '52011')", kl::FailOnError);
        db->createQueryDef("QryComuniAR", "SELECT * FROM Comuni WHERE Prov = 'AR' ORDER BY CodComune");
    }

    QStringList columnsOf(const QString& source) {
        auto rs = db->openRecordset(source, kl::RecordsetType::Snapshot);
        QStringList names;
        for (int i = 0; i < rs->fieldCount(); ++i) names << rs->fieldName(i);
        return names;
    }

    std::shared_ptr<Database> db;
};

}  // namespace

TEST_F(FieldChangeTest, FieldAddedAtAPositionKeepsDataIndexesAndViews) {
    auto td = db->tableDefs()["Comuni"];
    auto f = td->createField("Prefisso", dbType::Text, 4);
    f->setOrdinalPosition(1);  // after the field that has ordinal 1 already
    td->fields().append(f);

    const QStringList expected{"CodComune", "Denominazione", "Prefisso", "Prov", "Cap"};
    EXPECT_EQ(columnsOf("Comuni"), expected);
    EXPECT_EQ(columnsOf("QryComuniAR"), expected) << "the stored query sees the new column in place";
    auto rs = db->openRecordset("QryComuniAR", kl::RecordsetType::Snapshot);
    ASSERT_EQ(rs->recordCount(), 2);
    EXPECT_EQ(rs->field("Denominazione").stringValue(), "Arezzo");
    EXPECT_TRUE(rs->field("Prefisso").isNull());
    EXPECT_EQ(rs->field("Cap").stringValue(), "52100");

    // The key still holds, and positional inserts follow the new order.
    EXPECT_EQ(errorOf([&] { db->execute("INSERT INTO Comuni (CodComune) VALUES ('a001')", kl::FailOnError); }), 3022);
    db->execute("INSERT INTO Comuni VALUES ('C003', 'Cortona', '0575', 'AR', '52044')", kl::FailOnError);
    auto c =
        db->openRecordset("SELECT Prefisso, Prov FROM Comuni WHERE CodComune = 'C003'", kl::RecordsetType::Snapshot);
    EXPECT_EQ(c->field("Prefisso").stringValue(), "0575");
    EXPECT_EQ(c->field("Prov").stringValue(), "AR");

    db->close();
    db = Database::open(path("test.mdb"));
    EXPECT_EQ(columnsOf("Comuni"), expected);
    EXPECT_EQ(db->tableDefs()["Comuni"]->fields()["Prefisso"]->ordinalPosition(), 1);
}

TEST_F(FieldChangeTest, FieldWidenedByCopyKeepsItsPlaceAndValues) {
    // Rename the field, add the wider one at its ordinal position, copy,
    // delete the old one: the way a text field is widened.
    auto td = db->tableDefs()["Comuni"];
    auto old = td->fields()["Denominazione"];
    const int position = old->ordinalPosition();
    EXPECT_EQ(errorOf([&] { old->setSize(50); }), 3219) << "the size of an appended field is read-only";
    old->setName("old_Denominazione");
    auto wide = td->createField("Denominazione", dbType::Text, 50);
    wide->setOrdinalPosition(position);
    wide->setAllowZeroLength(true);
    td->fields().append(wide);
    db->execute("UPDATE Comuni SET Denominazione=old_Denominazione", kl::FailOnError);
    td->fields().remove("old_Denominazione");

    EXPECT_EQ(columnsOf("Comuni"), (QStringList{"CodComune", "Denominazione", "Prov", "Cap"}));
    EXPECT_EQ(td->fields()["Denominazione"]->size(), 50);
    auto rs = db->openRecordset("Comuni", kl::RecordsetType::Table);
    rs->setIndex("PrimaryKey");
    rs->seek("=", {"B002"});
    ASSERT_FALSE(rs->noMatch());
    EXPECT_EQ(rs->field("Denominazione").stringValue(), "Bibbiena");
    EXPECT_EQ(errorOf([&] {
                  db->execute("UPDATE Comuni SET Denominazione = '" + QString(51, 'x') + "'", kl::FailOnError);
              }),
              3163);
    db->execute("UPDATE Comuni SET Denominazione = '" + QString(50, 'x') + "' WHERE CodComune = 'A001'",
                kl::FailOnError);
}

TEST_F(FieldChangeTest, FieldsInAnIndexOrRelationCannotBeDeleted) {
    auto td = db->tableDefs()["Comuni"];
    EXPECT_EQ(errorOf([&] { td->fields().remove("CodComune"); }), 3280);
    EXPECT_EQ(errorOf([&] { td->fields().remove("Nothing"); }), 3265);
    td->fields().remove("Cap");
    EXPECT_EQ(columnsOf("Comuni"), (QStringList{"CodComune", "Denominazione", "Prov"}));
}

TEST_F(FieldChangeTest, AppendedFieldsGetNullAndLaterRulesBindOnlyNewRows) {
    auto td = db->tableDefs()["Comuni"];
    auto f = td->createField("Rendicontato", dbType::Text, 1);
    f->setRequired(true);
    f->setAllowZeroLength(true);
    f->setDefaultValue("");
    td->fields().append(f);
    auto rs = db->openRecordset("SELECT Rendicontato FROM Comuni", kl::RecordsetType::Snapshot);
    EXPECT_TRUE(rs->field(0).isNull()) << "existing rows are not filled";
    db->execute("UPDATE Comuni SET Rendicontato = ''", 0);
    EXPECT_EQ(db->openRecordset("SELECT count(*) FROM Comuni WHERE Rendicontato = ''")->field(0).integerValue(), 2);
    EXPECT_EQ(errorOf([&] {
                  db->execute("INSERT INTO Comuni (CodComune, Rendicontato) VALUES ('Z9', NULL)", kl::FailOnError);
              }),
              3314);
}

TEST_F(FieldChangeTest, RetypingConvertsTheValues) {
    db->execute("CREATE TABLE Corsi (IdAttivita LONG, ProgrAttivita SHORT)", kl::FailOnError);
    db->execute("INSERT INTO Corsi VALUES (1, 7)", kl::FailOnError);
    db->execute("ALTER TABLE Corsi ALTER COLUMN ProgrAttivita TEXT(3)", kl::FailOnError);
    auto rs = db->openRecordset("Corsi");
    EXPECT_EQ(rs->field("ProgrAttivita"), Variant("7"));
    EXPECT_EQ(db->tableDefs()["Corsi"]->fields()["ProgrAttivita"]->type(), dbType::Text);
}

TEST_F(FieldChangeTest, AFieldSplicedIntoAStoredQueryTextReachesItsColumns) {
    auto qd = db->createQueryDef("QryNomi", "SELECT Comuni.CodComune FROM Comuni");
    auto td = db->tableDefs()["Comuni"];
    td->fields().append(td->createField("Prefisso", dbType::Text, 4));
    EXPECT_FALSE(qd->fields().contains("Prefisso"));
    QString sql = qd->sql();
    const int from = sql.indexOf("FROM");
    qd->setSql(sql.left(from) + " , Comuni.Prefisso " + sql.mid(from));
    EXPECT_EQ(qd->sql(), "SELECT Comuni.CodComune  , Comuni.Prefisso FROM Comuni");
    EXPECT_TRUE(db->queryDefs()["QryNomi"]->fields().contains("Prefisso"));
    EXPECT_EQ(columnsOf("SELECT * FROM QryNomi"), (QStringList{"CodComune", "Prefisso"}));
}

TEST_F(FieldChangeTest, TableMadeThenKeyedByAnIndexNamedId) {
    auto td = db->createTableDef("TblMaturatiAziende");
    auto id = td->createField("IdAttivita", dbType::Long);
    id->setRequired(true);
    td->fields().append(id);
    td->fields().append(td->createField("Cod_Gruppo_M", dbType::Byte));
    td->fields().append(td->createField("Tot_Spesa", dbType::Double));
    auto tables = db->tableDefs();
    tables.append(td);
    tables.refresh();
    ASSERT_TRUE(tables.contains("TBLMATURATIAZIENDE"));
    auto again = tables["TblMaturatiAziende"];
    auto ix = again->createIndex("ID");
    ix->fields().append(ix->createField("IdAttivita"));
    ix->fields().append(ix->createField("Cod_Gruppo_M"));
    ix->setPrimary(true);
    again->indexes().append(ix);
    EXPECT_EQ(errorOf([&] { ix->setUnique(false); }), 3219) << "an appended index's flags are read-only";

    db->execute("INSERT INTO TblMaturatiAziende VALUES (1, 2, 3.5)", kl::FailOnError);
    EXPECT_EQ(errorOf([&] { db->execute("INSERT INTO TblMaturatiAziende VALUES (1, 2, 4)", kl::FailOnError); }), 3022);
    EXPECT_EQ(errorOf([&] { db->execute("INSERT INTO TblMaturatiAziende VALUES (1, NULL, 4)", kl::FailOnError); }),
              3058);
    EXPECT_EQ(errorOf([&] { tables.append(db->createTableDef("tblmaturatiaziende")); }), 3010);
}

// A default binds only rows written after the field was added, also when the
// table is rebuilt to add it; a Yes/No field, never Null, holds False.
TEST_F(FieldChangeTest, AFieldAddedWithADefaultLeavesTheRowsThereWithout) {
    auto td = db->tableDefs()["Comuni"];
    auto amount = td->createField("Euro", dbType::Double);
    amount->setDefaultValue(0);
    td->fields().append(amount);
    auto flag = td->createField("Ammesso", dbType::Boolean);
    flag->setDefaultValue(true);
    flag->setOrdinalPosition(1);
    td->fields().append(flag);
    auto rs = db->openRecordset("SELECT Euro, Ammesso FROM Comuni ORDER BY CodComune", kl::RecordsetType::Snapshot);
    EXPECT_TRUE(rs->field("Euro").isNull());
    EXPECT_EQ(rs->field("Ammesso").integerValue(), 0);
    db->execute("INSERT INTO Comuni (CodComune) VALUES ('C003')", kl::FailOnError);
    auto added =
        db->openRecordset("SELECT Euro, Ammesso FROM Comuni WHERE CodComune = 'C003'", kl::RecordsetType::Snapshot);
    EXPECT_EQ(added->field("Euro").numberValue(), 0.0);
    EXPECT_EQ(added->field("Ammesso").integerValue(), -1);
}

TEST_F(FieldChangeTest, FieldsAppendedToAnEmptyTableKeepItsIndexesAndViews) {
    db->execute("CREATE TABLE Vuota (Codice TEXT(4) CONSTRAINT PrimaryKey PRIMARY KEY, Nome TEXT(40))",
                kl::FailOnError);
    db->execute("CREATE INDEX PerNome ON Vuota (Nome)", kl::FailOnError);
    db->createQueryDef("QryVuota", "SELECT * FROM Vuota");
    auto td = db->tableDefs()["Vuota"];
    td->fields().append(td->createField("Attivo", dbType::Boolean));
    td->fields().append(td->createField("Note", dbType::Text, 20));

    const QStringList expected{"Codice", "Nome", "Attivo", "Note"};
    EXPECT_EQ(columnsOf("Vuota"), expected);
    EXPECT_EQ(columnsOf("QryVuota"), expected) << "the stored query sees the new columns";
    db->execute("INSERT INTO Vuota VALUES ('B2', 'Due', -1, 'nota')", kl::FailOnError);
    db->execute("INSERT INTO Vuota (Codice, Nome) VALUES ('A1', 'Uno')", kl::FailOnError);
    EXPECT_EQ(errorOf([&] { db->execute("INSERT INTO Vuota (Codice) VALUES ('a1')", kl::FailOnError); }), 3022);
    auto rs = db->openRecordset("Vuota", kl::RecordsetType::Table);
    rs->setIndex("PerNome");
    rs->seek("=", {"Due"});
    ASSERT_FALSE(rs->noMatch()) << "the index on Nome is still there";
    EXPECT_EQ(rs->field("Note").stringValue(), "nota");
    EXPECT_EQ(rs->field("Attivo").integerValue(), -1);

    db->close();
    db = Database::open(path("test.mdb"));
    EXPECT_EQ(columnsOf("Vuota"), expected);
}
