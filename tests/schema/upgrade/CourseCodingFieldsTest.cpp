#include "UpgradeFixture.h"

#include "core/Globals.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "platform/db/StatementFailure.h"
#include "platform/ui/RunMode.h"
#include "schema/upgrade/CourseCodingFields.h"

class CourseCodingFieldsTest : public UpgradeFixture {
protected:
    QStringList keyOf(const QString& table) {
        QStringList out;
        for (const auto& ix : db().tableDefs()[table]->indexes()) {
            QStringList names;
            for (const auto& f : ix->fields()) names << f->name();
            out << QString("%1 (%2) primary %3 unique %4 ignoreNulls %5")
                       .arg(ix->name(), names.join(", "))
                       .arg(ix->primary() ? 1 : 0)
                       .arg(ix->unique() ? 1 : 0)
                       .arg(ix->ignoreNulls() ? 1 : 0);
        }
        return out;
    }
    QString relation(const QString& name) {
        auto r = db().relations()[name];
        QStringList pairs;
        for (const auto& f : r->fields()) pairs << f->name() + "=" + f->foreignName();
        return QString("%1 -> %2 %3 (%4)")
            .arg(r->table(), r->foreignTable())
            .arg(r->attributes())
            .arg(pairs.join(", "));
    }
    QString field(const QString& table, const QString& name) {
        for (const QString& line : fieldLines(table)) {
            if (line.startsWith(name + " ")) return line;
        }
        return QString();
    }
};

TEST_F(CourseCodingFieldsTest, CodesBecomeTenCharactersWithKeysAndRelationsRebuilt) {
    const QStringList codes = rows("SELECT IdAttivita, CodAsse, CodMisura, CodAzione FROM Corsi ORDER BY IdAttivita");
    const QStringList azioni = rows("SELECT * FROM Azione");
    ASSERT_FALSE(azioni.isEmpty());
    const QStringList corsiColumns = columns("Corsi");
    AggiornaCodiciAsseMisuraAzione();

    const QString text10 = " type 10 size 10 req 0 zl 1 def []";
    for (const QString& f : QStringList{"CodAsse", "CodMisura", "CodAzione"}) EXPECT_EQ(field("Corsi", f), f + text10);
    EXPECT_EQ(field("Asse", "CodAsse"), "CodAsse" + text10);
    for (const QString& f : QStringList{"CodAsse", "CodMisura"}) EXPECT_EQ(field("Misura", f), f + text10);
    for (const QString& f : QStringList{"CodAsse", "CodMisura", "CodAzione"}) EXPECT_EQ(field("Azione", f), f + text10);
    EXPECT_EQ(columns("Corsi"), corsiColumns) << "each field keeps its place";
    EXPECT_EQ(rows("SELECT IdAttivita, CodAsse, CodMisura, CodAzione FROM Corsi ORDER BY IdAttivita"), codes);
    EXPECT_EQ(rows("SELECT * FROM Azione"), azioni);

    EXPECT_EQ(keyOf("Corsi"), QStringList{"PrimaryKey (IdAttivita) primary 1 unique 1 ignoreNulls 0"})
        << "CorsiCodObiet is gone";
    EXPECT_EQ(keyOf("Asse"), QStringList{"PrimaryKey (CodAsse, AnnGest) primary 1 unique 1 ignoreNulls 0"});
    EXPECT_EQ(keyOf("Misura"),
              QStringList{"PrimaryKey (CodAsse, CodMisura, AnnGest) primary 1 unique 1 ignoreNulls 0"});
    EXPECT_EQ(keyOf("Azione"),
              QStringList{"PrimaryKey (CodAsse, CodMisura, CodAzione, AnnGest) primary 1 unique 1 ignoreNulls 0"});
    EXPECT_EQ(relation("AsseCorsi"), "Asse -> Corsi 33554434 (CodAsse=CodAsse, AnnGest=AnnGest)");
    EXPECT_EQ(relation("MisuraCorsi"),
              "Misura -> Corsi 33554434 (CodAsse=CodAsse, CodMisura=CodMisura, AnnGest=AnnGest)");
    EXPECT_EQ(relation("AzioneCorsi"),
              "Azione -> Corsi 33554434 (CodAsse=CodAsse, CodMisura=CodMisura, CodAzione=CodAzione, AnnGest=AnnGest)");

    sql("INSERT INTO Asse (CodAsse, AnnGest, Descrizione) VALUES ('ABCDEFGHIJ', '2009', 'Dieci')");
    sql("UPDATE Corsi SET CodAsse = 'ABCDEFGHIJ', CodMisura = '0123456789', CodAzione = 'Z123456789'");
    EXPECT_EQ(errorNumberOf([&] { sql("UPDATE Corsi SET CodAsse = 'ABCDEFGHIJK'"); }), 3163);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(CourseCodingFieldsTest, AFieldOfAnotherSizeKeepsItButKeysAndRelationsAreRebuilt) {
    sql("ALTER TABLE Misura ALTER COLUMN CodMisura TEXT(5)");
    AggiornaCodiciAsseMisuraAzione();
    EXPECT_EQ(db().tableDefs()["Misura"]->fields()["CodMisura"]->size(), 5);
    EXPECT_EQ(db().tableDefs()["Misura"]->fields()["CodAsse"]->size(), 10);
    EXPECT_EQ(relation("MisuraCorsi"),
              "Misura -> Corsi 33554434 (CodAsse=CodAsse, CodMisura=CodMisura, AnnGest=AnnGest)");
}

// The relations are deleted first and created last: a failure while they are
// created leaves every key and relation as it was (the start can run again).
TEST_F(CourseCodingFieldsTest, AFailureWhileRelationsAreCreatedLeavesEverythingAsItWas) {
    const QString before = picture();
    kl::db::StatementFailure failure("(id, name, table_name", /*skip=*/2);
    EXPECT_EQ(errorNumberOf([] { AggiornaCodiciAsseMisuraAzione(); }), 3035);
    EXPECT_TRUE(failure.fired());
    EXPECT_EQ(picture(), before);
    EXPECT_TRUE(dialogs.shown().empty());
    AggiornaCodiciAsseMisuraAzione();
    EXPECT_EQ(relation("AzioneCorsi").left(25), "Azione -> Corsi 33554434 ");
}

TEST_F(CourseCodingFieldsTest, AFieldThatCannotBeWidenedEndsTheProgramWithTheTableUntouched) {
    const QString before = picture();
    dialogs.expectMessageContaining("Errore: 3035 - ").withTitle("EditFLength");
    dialogs.expectMessage("Errore in aggiornamento tabella Corsi, modifica del campo 'CodAsse'." + kTail)
        .withTitle("KL5500")
        .withIcon(kl::Icon::Critical);
    // The relations and the index CorsiCodObiet are already deleted (the
    // index's deletion writes the table's fields once) when the first
    // widening writes them.
    kl::db::StatementFailure failure("__kl_fields", /*skip=*/2);
    EXPECT_THROW(AggiornaCodiciAsseMisuraAzione(), kl::ProgramEnded);
    EXPECT_EQ(picture(), before);
}

TEST_F(CourseCodingFieldsTest, ALookupTableWithoutItsRelationStopsTheStep) {
    db().relations().remove("MisuraCorsi");
    const QString before = picture();
    EXPECT_EQ(errorNumberOf([] { AggiornaCodiciAsseMisuraAzione(); }), 3265);
    EXPECT_EQ(picture(), before);
}

TEST_F(CourseCodingFieldsTest, SuppressionCauseBecomesIntegerOnce) {
    const QStringList causes = rows("SELECT IdAttivita, CausaleSoppressione FROM Corsi ORDER BY IdAttivita");
    const QStringList corsiColumns = columns("Corsi");
    AggiornaRelazioneCausaleSoppressione();
    EXPECT_EQ(field("Corsi", "CausaleSoppressione"), "CausaleSoppressione type 3 size 2 req 0 zl 0 def []");
    EXPECT_EQ(field("CausaleSoppressione", "CodCausale"), "CodCausale type 3 size 2 req 0 zl 0 def []");
    EXPECT_EQ(columns("Corsi"), corsiColumns);
    EXPECT_EQ(rows("SELECT IdAttivita, CausaleSoppressione FROM Corsi ORDER BY IdAttivita"), causes);
    EXPECT_EQ(keyOf("CausaleSoppressione"), QStringList{"PrimaryKey (CodCausale) primary 1 unique 1 ignoreNulls 0"});
    EXPECT_EQ(relation("CausaleSoppressioneCorsi"),
              "CausaleSoppressione -> Corsi 33554434 (CodCausale=CausaleSoppressione)");
    sql("INSERT INTO CausaleSoppressione VALUES (300, 'Oltre un byte')");

    const QString current = picture();
    AggiornaRelazioneCausaleSoppressione();
    EXPECT_EQ(picture(), current);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(CourseCodingFieldsTest, SuppressionStepWithoutItsRelationShowsTheErrorAndChangesNothing) {
    db().relations().remove("CausaleSoppressioneCorsi");
    const QString before = picture();
    dialogs.expectMessage("Elemento non trovato nell'insieme.").withTitle(kl::applicationTitle());
    AggiornaRelazioneCausaleSoppressione();
    EXPECT_EQ(picture(), before);
}

// Interrupted after the relation is deleted and a field retyped: nothing of
// it stays; in the DEBUG run mode the step can be run again at once.
TEST_F(CourseCodingFieldsTest, SuppressionStepInterruptedHalfWayLeavesNothingAndCanBeRetried) {
    const QString before = picture();
    dialogs.expectMessage("Errore: 3035 - Risorse di sistema esaurite. in routine EditFLength.");
    dialogs.expectMessage("Errore in aggiornamento tabella CausaleSoppressione, modifica del campo 'CodCausale'." +
                          kTail);
    {
        kl::db::StatementFailure failure("__kl_rebuild", /*skip=*/3 + 2);
        EXPECT_THROW(AggiornaRelazioneCausaleSoppressione(), kl::ProgramEnded);
        EXPECT_TRUE(failure.fired());
    }
    EXPECT_EQ(picture(), before);

    kl::setRawCommandLine("DEBUG");
    dialogs.expectMessage("Risorse di sistema esaurite.");
    dialogs.expectMessage("RESUME").answer(kl::Answer::Ok);
    {
        kl::db::StatementFailure failure("(id, name, table_name");
        AggiornaRelazioneCausaleSoppressione();
        EXPECT_TRUE(failure.fired());
    }
    EXPECT_EQ(relation("CausaleSoppressioneCorsi"),
              "CausaleSoppressione -> Corsi 33554434 (CodCausale=CausaleSoppressione)");
}
