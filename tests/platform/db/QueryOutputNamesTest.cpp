// A stored query's output names, kept while the schema stands, are at every
// moment those of its fields: after each change of what it reads, committed
// or rolled back.

#include "DbTestSupport.h"

#include "platform/db/QueryDef.h"

#include <functional>

using namespace kltest;
using kl::Database;

namespace {

QStringList fieldNames(kl::QueryDef& query) {
    QStringList names;
    const kl::Fields fields = query.fields();
    for (int i = 0; i < fields.count(); ++i) names << fields[i]->name();
    return names;
}

void addField(Database& db, const QString& table, const QString& field) {
    auto td = db.tableDefs()[table];
    td->fields().append(td->createField(field, kl::dbType::Text, 20));
}

}  // namespace

TEST_F(DbTest, AQueryGivesTheNamesOfItsFieldsAfterEveryChangeOfWhatItReads) {
    auto db = createDb();
    makeCorsi(*db);
    db->createQueryDef("QryTutto", "SELECT Corsi.* FROM Corsi");
    db->createQueryDef("QrySopra", "SELECT * FROM QryTutto");
    db->createQueryDef("QryDue", "SELECT IdAttivita, Ore AS Durata FROM QryTutto");
    struct Step {
        const char* what;
        std::function<void()> change;
        QString sopra;  // the expected output names of QrySopra, joined
    };
    const QString base = "IdAttivita,NumPratica,DenCorso,Ore,Importo,DataInizio";
    const Step steps[] = {
        {"as stored", [] {}, base},
        {"asked again, nothing changed", [] {}, base},
        {"a field added to the table", [&] { addField(*db, "Corsi", "Note"); }, base + ",Note"},
        {"a field added inside a transaction",
         [&] {
             db->beginTrans();
             addField(*db, "Corsi", "Sede");
         },
         base + ",Note,Sede"},
        {"that transaction rolled back", [&] { db->rollback(); }, base + ",Note"},
        {"another field in a committed transaction",
         [&] {
             db->beginTrans();
             addField(*db, "Corsi", "Aula");
             db->commitTrans();
         },
         base + ",Note,Aula"},
        {"the query it reads rewritten",
         [&] { db->queryDefs()["QryTutto"]->setSql("SELECT IdAttivita, Ore, Note FROM Corsi"); },
         "IdAttivita,Ore,Note"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        for (const char* name : {"QryTutto", "QrySopra", "QryDue"}) {
            SCOPED_TRACE(name);
            auto query = db->queryDefs()[name];
            EXPECT_EQ(query->outputNames(), fieldNames(*query));
        }
        EXPECT_EQ(db->queryDefs()["QrySopra"]->outputNames().join(','), step.sopra);
    }
}

TEST_F(DbTest, AQueryThatCannotRunFailsToGiveItsNamesAsItsFieldsDo) {
    auto db = createDb();
    makeCorsi(*db);
    db->createQueryDef("QryNote", "SELECT IdAttivita, Note FROM Corsi");  // Note is not there yet
    db->createQueryDef("QryTutto", "SELECT Corsi.* FROM Corsi");
    auto note = db->queryDefs()["QryNote"];
    const int expected = errorOf([&] { note->fields(); });
    EXPECT_NE(expected, 0);
    EXPECT_EQ(errorOf([&] { note->outputNames(); }), expected);
    // An action query has no output columns.
    db->createQueryDef("QryPulisci", "DELETE FROM Corsi");
    EXPECT_TRUE(db->queryDefs()["QryPulisci"]->outputNames().isEmpty());
    EXPECT_TRUE(db->queryDefs()["QryPulisci"]->fields().count() == 0);
    // Once the field is there, the query gives it.
    db->queryDefs()["QryTutto"]->outputNames();
    addField(*db, "Corsi", "Note");
    EXPECT_EQ(db->queryDefs()["QryNote"]->outputNames(), QStringList({"IdAttivita", "Note"}));
}
