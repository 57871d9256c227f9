// The dialect's DDL is parsed into the structure the database layer applies.

#include "platform/jetsql/JetSql.h"

#include "JetDb.h"

#include <gtest/gtest.h>

namespace {

using kl::jet::StatementKind;

kl::jet::Translation parse(const QString& sql) {
    JetDb db;
    return db.translate(sql);
}

TEST(JetDdl, CreateTableWithTheEngineTypesAndAKey) {
    const auto t = parse(
        "CREATE TABLE [Pratica Rata] (GrupOpe TEXT(1) NOT NULL, Operatore LONG, Conteggio INTEGER, "
        "Breve SHORT, Cod BYTE, Perc SINGLE, Importo DOUBLE, Euro CURRENCY, Data DATETIME, Giorno DATE, "
        "Flag YESNO, Bit1 BIT, Note MEMO, Lungo LONGTEXT, Id COUNTER, Auto AUTOINCREMENT(1, 1), "
        "Sigla CHAR(3), Libero TEXT, "
        "CONSTRAINT PrimaryKey PRIMARY KEY (GrupOpe, Operatore));");
    EXPECT_EQ(t.kind, StatementKind::CreateTable);
    ASSERT_TRUE(t.ddl.has_value());
    const kl::jet::Ddl& d = *t.ddl;
    EXPECT_EQ(d.table, "Pratica Rata");
    struct Expected {
        const char* name;
        const char* type;
        int size;
    };
    const Expected expected[] = {
        {"GrupOpe", "TEXT", 1},  {"Operatore", "LONG", 0},  {"Conteggio", "LONG", 0}, {"Breve", "INTEGER", 0},
        {"Cod", "BYTE", 0},      {"Perc", "SINGLE", 0},     {"Importo", "DOUBLE", 0}, {"Euro", "CURRENCY", 0},
        {"Data", "DATETIME", 0}, {"Giorno", "DATETIME", 0}, {"Flag", "YESNO", 0},     {"Bit1", "YESNO", 0},
        {"Note", "MEMO", 0},     {"Lungo", "MEMO", 0},      {"Id", "COUNTER", 0},     {"Auto", "COUNTER", 0},
        {"Sigla", "TEXT", 3},    {"Libero", "TEXT", 255},
    };
    ASSERT_EQ(d.columns.size(), int(std::size(expected)));
    for (int i = 0; i < d.columns.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(d.columns[i].name, expected[i].name);
        EXPECT_EQ(d.columns[i].type, expected[i].type);
        EXPECT_EQ(d.columns[i].size, expected[i].size);
    }
    EXPECT_TRUE(d.columns[0].notNull);
    EXPECT_FALSE(d.columns[1].notNull);
    EXPECT_EQ(d.indexName, "PrimaryKey");
    EXPECT_EQ(d.indexColumns, QStringList({"GrupOpe", "Operatore"}));
    EXPECT_TRUE(d.primary);
    EXPECT_TRUE(d.unique);
}

TEST(JetDdl, ColumnConstraintsAndForeignKeys) {
    const auto t = parse(
        "CREATE TABLE T (Id LONG CONSTRAINT pk PRIMARY KEY, Cod TEXT(5) UNIQUE NOT NULL, "
        "Ref LONG REFERENCES Altra (IdAltra), CONSTRAINT fk FOREIGN KEY (Cod) REFERENCES C (Cod))");
    const kl::jet::Ddl& d = *t.ddl;
    EXPECT_TRUE(d.columns[0].primaryKey);
    EXPECT_EQ(d.columns[0].constraintName, "pk");
    EXPECT_TRUE(d.columns[1].unique);
    EXPECT_TRUE(d.columns[1].notNull);
    // A column's own key is its flag only; its REFERENCES joins the table's.
    ASSERT_EQ(d.constraints.size(), 2);
    EXPECT_EQ(d.constraints[0].columns, QStringList({"Ref"}));
    EXPECT_EQ(d.constraints[0].refTable, "Altra");
    EXPECT_EQ(d.constraints[0].refColumns, QStringList({"IdAltra"}));
    EXPECT_EQ(d.constraints[1].name, "fk");
    EXPECT_EQ(d.constraints[1].columns, QStringList({"Cod"}));
    EXPECT_EQ(d.constraints[1].refTable, "C");
    EXPECT_FALSE(d.primary);
}

TEST(JetDdl, AlterTable) {
    auto t = parse("ALTER TABLE Corsi ADD COLUMN CodiceCUP TEXT(15) NOT NULL");
    EXPECT_EQ(t.kind, StatementKind::AlterTable);
    EXPECT_EQ(t.ddl->alterAction, "ADD");
    EXPECT_EQ(t.ddl->columns[0].name, "CodiceCUP");
    EXPECT_EQ(t.ddl->columns[0].size, 15);
    EXPECT_TRUE(t.ddl->columns[0].notNull);

    t = parse("ALTER TABLE Corsi ALTER COLUMN NumProtAtto TEXT(20)");
    EXPECT_EQ(t.ddl->alterAction, "ALTER");
    EXPECT_EQ(t.ddl->columns[0].size, 20);

    t = parse("ALTER TABLE Corsi DROP COLUMN Vecchio;");
    EXPECT_EQ(t.ddl->alterAction, "DROP");
    EXPECT_EQ(t.ddl->columns[0].name, "Vecchio");

    t = parse("ALTER TABLE Corsi ADD CONSTRAINT ID PRIMARY KEY (IdAttivita)");
    EXPECT_EQ(t.ddl->alterAction, "ADD CONSTRAINT");
    EXPECT_EQ(t.ddl->indexName, "ID");
    EXPECT_TRUE(t.ddl->primary);

    t = parse("ALTER TABLE Corsi DROP CONSTRAINT ID");
    EXPECT_EQ(t.ddl->alterAction, "DROP CONSTRAINT");
    EXPECT_EQ(t.ddl->indexName, "ID");
}

TEST(JetDdl, IndexesAndDrops) {
    auto t = parse(
        "CREATE UNIQUE INDEX ID ON TblMaturatiAttivita (IdAttivita, Cod_Gruppo_M DESC, Cod_Spesa_M) "
        "WITH PRIMARY");
    EXPECT_EQ(t.kind, StatementKind::CreateIndex);
    EXPECT_EQ(t.ddl->indexName, "ID");
    EXPECT_EQ(t.ddl->table, "TblMaturatiAttivita");
    EXPECT_EQ(t.ddl->indexColumns, QStringList({"IdAttivita", "Cod_Gruppo_M", "Cod_Spesa_M"}));
    EXPECT_EQ(t.ddl->indexDescending, QList<bool>({false, true, false}));
    EXPECT_TRUE(t.ddl->primary);
    EXPECT_TRUE(t.ddl->unique);

    t = parse("CREATE INDEX Nome ON Comuni (Denominazione) WITH IGNORE NULL");
    EXPECT_FALSE(t.ddl->unique);
    EXPECT_TRUE(t.ddl->ignoreNulls);

    t = parse("DROP TABLE DirettiveAmmesse;");
    EXPECT_EQ(t.kind, StatementKind::DropTable);
    EXPECT_EQ(t.ddl->table, "DirettiveAmmesse");
    EXPECT_EQ(t.targetTable, "DirettiveAmmesse");

    t = parse("DROP INDEX Nome ON Comuni");
    EXPECT_EQ(t.kind, StatementKind::DropIndex);
    EXPECT_EQ(t.ddl->indexName, "Nome");
    EXPECT_EQ(t.ddl->table, "Comuni");
}

}  // namespace
