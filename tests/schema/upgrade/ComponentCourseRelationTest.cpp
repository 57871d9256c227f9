#include "UpgradeFixture.h"

#include "platform/db/Database.h"
#include "platform/db/StatementFailure.h"
#include "schema/SchemaDefs.h"
#include "schema/upgrade/ComponentCourseRelation.h"

namespace component_relation_test {

const QString kTailVmt = " Contattare il servizio di assistenza VMT riportando questo messaggio.";

}  // namespace component_relation_test

using namespace component_relation_test;

class ComponentCourseRelationTest : public UpgradeFixture {
protected:
    QString relationLines() {
        QStringList out;
        for (const auto& r : db().relations()) {
            if (r->table() != "Componenti") continue;
            QStringList pairs;
            for (const auto& f : r->fields()) pairs << f->name() + '=' + f->foreignName();
            out << QString("%1 %2->%3 %4 (%5)")
                       .arg(r->name(), r->table(), r->foreignTable())
                       .arg(r->attributes())
                       .arg(pairs.join(','));
        }
        return out.join(" | ");
    }
    QString queryText() { return db().queryDefs()["Qry_Corsi_Componenti"]->sql(); }
    QString installedQuery() { return kl::schema::installedDatabase().query("Qry_Corsi_Componenti")->sql; }

    void replaceRelation(const QString& name, int attributes) {
        if (db().relations().contains("ComponentiCorsi")) db().relations().remove("ComponentiCorsi");
        auto r = db().createRelation(name, "Componenti", "Corsi", attributes);
        for (const char* f : {"GrupOpe", "Operatore", "Componente"}) {
            auto field = r->createField(f);
            field->setForeignName(f);
            r->fields().append(field);
        }
        db().relations().append(r);
    }
};

TEST_F(ComponentCourseRelationTest, TheInstalledCascadingRelationAndInnerJoinAreConvertedOnce) {
    replaceRelation("RelVecchia", 4352);
    VerificaRelazioneComponentiCorsi();
    EXPECT_EQ(relationLines(),
              "ComponentiCorsi Componenti->Corsi 33554434 (GrupOpe=GrupOpe,Operatore=Operatore,Componente=Componente)");
    EXPECT_EQ(queryText(),
              QString(installedQuery()).replace("FROM Componenti INNER JOIN", "FROM Componenti RIGHT JOIN"));
    // The course whose seat is unknown is now listed.
    sql("UPDATE Corsi SET Componente = 9 WHERE IdAttivita = 1003");
    EXPECT_EQ(rows("SELECT IdAttivita, Denominazione FROM Qry_Corsi_Componenti WHERE IdAttivita = 1003"),
              QStringList{"1003\t<Null>"});

    const QString current = picture();
    VerificaRelazioneComponentiCorsi();
    EXPECT_EQ(picture(), current);
    EXPECT_TRUE(dialogs.shown().empty());
}

// Unexpected states are reported and left; the query is still converted.
TEST_F(ComponentCourseRelationTest, UnexpectedRelationsAreReportedAndLeft) {
    struct Case {
        int attributes;  // -1: no relation
        QString message;
    };
    const Case cases[] = {
        {-1, "ANOMALIA: relazione ComponentiCorsi non trovata." + kTailVmt},
        {0, "ANOMALIA: relazione ComponentiCorsi con attributi non previsti." + kTailVmt},
        {256, "ANOMALIA: relazione ComponentiCorsi con attributi non previsti." + kTailVmt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        db().queryDefs()["Qry_Corsi_Componenti"]->setSql(installedQuery());
        if (c.attributes < 0) {
            db().relations().remove("ComponentiCorsi");
        } else {
            replaceRelation("ComponentiCorsi", c.attributes);
        }
        const QString relations = relationLines();
        dialogs.expectMessage(c.message).withTitle("KL5500").withIcon(kl::Icon::Critical);
        VerificaRelazioneComponentiCorsi();
        EXPECT_EQ(relationLines(), relations);
        EXPECT_TRUE(queryText().contains("FROM Componenti RIGHT JOIN"));
    }
}

TEST_F(ComponentCourseRelationTest, OnlyTheFirstUpperCaseInnerJoinChangesAtEachStart) {
    const QString two =
        "SELECT Corsi.* FROM Componenti INNER JOIN (Corsi INNER JOIN Direttiva ON Corsi.CodDiret = "
        "Direttiva.CodDiret) ON Componenti.Componente = Corsi.Componente;";
    db().queryDefs()["Qry_Corsi_Componenti"]->setSql(two);
    VerificaRelazioneComponentiCorsi();
    EXPECT_EQ(queryText(), QString(two).replace(two.indexOf("INNER JOIN"), 10, "RIGHT JOIN"));
    VerificaRelazioneComponentiCorsi();
    EXPECT_EQ(queryText(), QString(two).replace("INNER JOIN", "RIGHT JOIN"));

    const QString lower =
        "SELECT Corsi.* FROM Componenti inner join Corsi ON Componenti.Componente = Corsi.Componente;";
    db().queryDefs()["Qry_Corsi_Componenti"]->setSql(lower);
    VerificaRelazioneComponentiCorsi();
    EXPECT_EQ(queryText(), lower);

    db().queryDefs().remove("Qry_Corsi_Componenti");
    dialogs.expectMessage("ANOMALIA: query Qry_Corsi_Componenti non trovata." + kTailVmt).withTitle("KL5500");
    VerificaRelazioneComponentiCorsi();
}

// A failure after the old relation was deleted leaves it in place, and the
// query as it was: never a database without the relation.
TEST_F(ComponentCourseRelationTest, AFailureHalfWayLeavesTheOldRelation) {
    const QString before = picture();
    for (const char* fragment : {"__kl_relation_fields (relation_id", "__kl_queries (id, name, sql"}) {
        SCOPED_TRACE(fragment);
        kl::db::StatementFailure failure(fragment);
        EXPECT_EQ(errorNumberOf([] { VerificaRelazioneComponentiCorsi(); }), 3035);
        EXPECT_TRUE(failure.fired());
        EXPECT_EQ(picture(), before);
    }
}
