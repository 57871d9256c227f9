// The names of tables, stored queries and fields read without making their
// objects, and a table or query found by name alone: the same as the
// collections give, after the catalogue changes.

#include "DbTestSupport.h"

using namespace kltest;

namespace {

template <typename Items>
QStringList namesOf(const Items& items) {
    QStringList names;
    for (const auto& item : items) names << item->name();
    return names;
}

}  // namespace

TEST_F(DbTest, TheNamesOfTablesQueriesAndFieldsAreThoseOfTheirCollections) {
    auto db = createDb();
    makeCorsi(*db);
    db->execute("CREATE TABLE [Zeta] (Codice LONG)", kl::FailOnError);
    db->execute("CREATE TABLE [Àlfa] (Codice LONG)", kl::FailOnError);
    db->createQueryDef("QryTutto", "SELECT Corsi.* FROM Corsi");
    const auto same = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(db->tableNames(), namesOf(db->tableDefs()));
        EXPECT_EQ(db->queryNames(), namesOf(db->queryDefs()));
        for (const QString& table : db->tableNames())
            EXPECT_EQ(db->tableDefs()[table]->fieldNames(), namesOf(db->tableDefs()[table]->fields()))
                << table.toStdString();
    };
    same("as made");
    auto corsi = db->tableDefs()["Corsi"];
    corsi->fields().append(corsi->createField("Note", kl::dbType::Text, 20));
    db->createQueryDef("QryNote", "SELECT IdAttivita, Note FROM Corsi");
    same("a field and a query added");
    db->beginTrans();
    db->tableDefs().remove("Zeta");
    db->queryDefs().remove("QryTutto");
    same("a table and a query removed in a transaction");
    db->rollback();
    same("rolled back");
    EXPECT_TRUE(db->tableNames().contains("Zeta"));

    // A table not yet appended has the fields given to it.
    auto nuova = db->createTableDef("Nuova");
    nuova->fields().append(nuova->createField("Uno", kl::dbType::Long));
    nuova->fields().append(nuova->createField("Due", kl::dbType::Text, 10));
    EXPECT_EQ(nuova->fieldNames(), QStringList({"Uno", "Due"}));
}

TEST_F(DbTest, ATableOrQueryFoundByNameAloneIsTheOneItsCollectionGives) {
    auto db = createDb();
    makeCorsi(*db);
    db->createQueryDef("QryTutto", "SELECT Corsi.* FROM Corsi");
    struct Case {
        QString asked;
        bool table;
    };
    const Case cases[] = {{"Corsi", true}, {"corsi", true}, {"CORSI", true}, {"QryTutto", false}, {"qrytutto", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked.toStdString());
        if (c.table) {
            EXPECT_EQ(db->tableDef(c.asked)->name(), db->tableDefs()[c.asked]->name());
            EXPECT_EQ(db->tableDef(c.asked)->fieldNames(), db->tableDefs()[c.asked]->fieldNames());
        } else {
            EXPECT_EQ(db->queryDef(c.asked)->name(), db->queryDefs()[c.asked]->name());
            EXPECT_EQ(db->queryDef(c.asked)->sql(), db->queryDefs()[c.asked]->sql());
        }
    }
    for (const char* absent : {"Assente", "Cors", "QryTutt"}) {
        SCOPED_TRACE(absent);
        EXPECT_EQ(errorOf([&] { db->tableDef(absent); }), 3265);
        EXPECT_EQ(errorOf([&] { db->queryDef(absent); }), 3265);
    }
    // The object found reads the catalogue live, as the collection's does.
    auto corsi = db->tableDef("Corsi");
    db->tableDefs()["Corsi"]->fields().append(corsi->createField("Note", kl::dbType::Text, 20));
    EXPECT_TRUE(corsi->fieldNames().contains("Note"));
}
