#include "UpgradeFixture.h"

#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "platform/db/StatementFailure.h"
#include "schema/upgrade/DirectiveTable.h"
#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "support/fixtures/FixtureDossier.h"

namespace {

// Direttiva as the step leaves it, field by field.
const QStringList kCurrentDirettiva{
    "CodDiret type 2 size 1 req 1 zl 0 def []",
    "AnnGest type 10 size 4 req 1 zl 1 def []",
    "Descrizione type 10 size 250 req 0 zl 1 def []",
    "Decentrato type 10 size 1 req 0 zl 1 def []",
    "StrutturaProgetto type 10 size 1 req 0 zl 1 def []",
    "RAmmesso type 1 size 1 req 0 zl 0 def [True]",
    "Autocertificato type 10 size 1 req 0 zl 1 def [N]",
    "RilevaAssunzioni type 10 size 1 req 0 zl 1 def [N]",
    "GestioneCommittenti type 10 size 1 req 0 zl 0 def [N]",
    "ObbligoChiusura type 10 size 1 req 0 zl 0 def [N]",
    "ObbligoGiustificativi type 10 size 1 req 0 zl 0 def [S]",
    "TotContrConsuntivo type 10 size 1 req 0 zl 1 def []",
    "TotContrRiconosciuto type 10 size 1 req 0 zl 1 def []",
    "TipoAttRendiconto type 10 size 10 req 0 zl 1 def []",
    "DecurtazioneAllievi type 10 size 1 req 0 zl 1 def []",
    "ObbligoFineCorso type 10 size 1 req 0 zl 1 def []",
    "AssocMacrovoci type 10 size 1 req 0 zl 1 def []",
    "ObbligoAllieviRendicontabili type 10 size 1 req 0 zl 1 def []",
    "CheckList type 10 size 1 req 0 zl 1 def []",
    "FlagForfaitCIF type 10 size 1 req 0 zl 1 def []",
    "FlagPercReal type 10 size 1 req 0 zl 1 def []",
    "PercMINreal type 7 size 8 req 0 zl 0 def []",
    "TipoCreaOperazione type 10 size 1 req 0 zl 1 def []",
    "UtilizzaCoeffIstr type 10 size 1 req 0 zl 1 def []",
    "PercDecurtazioneAllievi type 2 size 1 req 0 zl 0 def []",
    "StrutturaDirettiva type 10 size 2 req 0 zl 1 def []",
};

}  // namespace

class DirectiveTableTest : public UpgradeFixture {
protected:
    int directives() { return int(value("SELECT Count(*) FROM Direttiva").numberValue()); }
};

TEST_F(DirectiveTableTest, TheInstalledTableBecomesCurrentOnceAndKeepsItsRows) {
    const int before = directives();
    ASSERT_GT(before, 0);
    folder.writeText("direttiva.txt", "");  // no flag file: no load will refill the table
    AggiornaTabellaDirettiva();
    EXPECT_EQ(fieldLines("Direttiva"), kCurrentDirettiva);
    EXPECT_EQ(directives(), before);
    // The text defaults reach the rows already there; the others stay empty.
    EXPECT_EQ(rows("SELECT DISTINCT Decentrato, StrutturaProgetto, RAmmesso, Autocertificato, RilevaAssunzioni, "
                   "GestioneCommittenti, ObbligoChiusura, ObbligoGiustificativi, TipoAttRendiconto, PercMINreal, "
                   "PercDecurtazioneAllievi, StrutturaDirettiva FROM Direttiva"),
              QStringList{"''\t''\t0\t'N'\t'N'\t'N'\t'N'\t'S'\t''\t<Null>\t<Null>\t''"});

    const QString current = picture();
    AggiornaTabellaDirettiva();
    EXPECT_EQ(picture(), current);
    EXPECT_TRUE(dialogs.shown().empty());
}

// The table is to be emptied for the decoding file only when the decoding
// load of this start will refill it; the load empties it, in the
// transaction that refills it, so the step itself keeps the rows.
TEST_F(DirectiveTableTest, DirectiveFileEmptiesTheTableOnlyWhenTheLoadWillRun) {
    struct Case {
        const char* what;
        QStringList files;
        bool emptied;
    };
    const Case cases[] = {
        {"no file", {}, false},
        {"direttiva.txt alone", {"direttiva.txt"}, false},
        {"with installa.tab", {"direttiva.txt", "installa.tab"}, true},
        {"with AGGIORNA.TAB", {"DIRETTIVA.TXT", "AGGIORNA.TAB"}, true},
        {"with both flag files: the load refuses to run", {"direttiva.txt", "installa.tab", "aggiorna.tab"}, false},
        {"a flag file without direttiva.txt", {"installa.tab"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder other;
        kl::test::ProgramFolderBuilder program2(other.path());
        program2.afterCreation([](kl::Database&) {}, QStringLiteral("installed database"));
        program2.build(kl::test::FixtureDossier());
        g_dbKL5500 = program2.openLocal();
        kl::setProgramFolder(other.path());
        for (const QString& f : c.files) other.writeText(f, "");
        const int before = directives();
        AggiornaTabellaDirettiva();
        EXPECT_EQ(DirettivaDaSvuotare(), c.emptied);
        EXPECT_EQ(directives(), before) << "the load empties it, not the step";
        EXPECT_EQ(fieldLines("Direttiva"), kCurrentDirettiva);
        // Once Decentrato is there, a later run asks nothing.
        AggiornaTabellaDirettiva();
        EXPECT_FALSE(DirettivaDaSvuotare());
        g_dbKL5500.reset();
    }
}

TEST_F(DirectiveTableTest, AnOlderTableWithDecentratoKeepsItsRowsAndGetsTheDefaults) {
    sql("ALTER TABLE Direttiva ADD COLUMN Decentrato TEXT(1)");
    sql("UPDATE Direttiva SET Decentrato = 'M'");
    sql("ALTER TABLE Direttiva ALTER COLUMN Descrizione TEXT(100)");
    folder.writeText("direttiva.txt", "");
    folder.writeText("installa.tab", "");
    const int before = directives();
    AggiornaTabellaDirettiva();
    EXPECT_EQ(directives(), before);
    EXPECT_EQ(rows("SELECT DISTINCT Decentrato, Autocertificato, ObbligoGiustificativi FROM Direttiva"),
              QStringList{"'M'\t'N'\t'S'"});
    EXPECT_EQ(db().tableDefs()["Direttiva"]->fields()["Descrizione"]->size(), 100) << "another size stays";
}

// A failure while the step adds its twelfth field: its messages, and the
// table exactly as it was (Decentrato and the first eleven fields gone too).
TEST_F(DirectiveTableTest, AFailureHalfWayLeavesTheTableAsItWasAndEndsTheProgram) {
    const QString before = picture();
    dialogs.expectMessageContaining("AddField - Errore  3035 --> ").withTitle("AddField");
    dialogs.expectMessage("Errore in aggiornamento tabella Direttiva, aggiunta del campo TipoAttRendiconto." + kTail)
        .withTitle("KL5500")
        .withIcon(kl::Icon::Critical);
    kl::db::StatementFailure failure("TipoAttRendiconto");
    EXPECT_THROW(AggiornaTabellaDirettiva(), kl::ProgramEnded);
    EXPECT_TRUE(failure.fired());
    EXPECT_EQ(picture(), before);
}

TEST_F(DirectiveTableTest, TheMessagesOfTheFirstRows) {
    struct Case {
        const char* field;
        QString message;
    };
    const QString gestibili = "Errore in aggiornamento tabella direttive gestibili, ";
    const Case cases[] = {
        {"Decentrato", gestibili +
                           "aggiunta del campo di controllo 'chiusura necessaria o meno per l'accesso al "
                           "rendiconto finale'." +
                           kTail},
        {"Descrizione", gestibili + "aumento del campo 'Descrizione'." + kTail},
        {"StrutturaProgetto", gestibili + "aggiunta del campo di controllo 'struttura a progetto'." + kTail},
        {"RAmmesso", gestibili + "aggiunta del campo di controllo 'direttiva ammessa al rendiconto finale'." + kTail},
        {"Autocertificato", gestibili + "aggiunta del campo di controllo 'Rendiconto Certificato'." + kTail},
        {"RilevaAssunzioni", gestibili + "aggiunta del campo di controllo 'Rilevazione Numero Assunzioni'." + kTail},
        {"TotContrConsuntivo",
         "Errore in aggiornamento tabella Direttiva, aggiunta del campo TOT_CONTR_CONSUNTIVO." + kTail},
        {"TotContrRiconosciuto",
         "Errore in aggiornamento tabella Direttiva, aggiunta del campo TOT_CONTR_RICONOSCIUTO." + kTail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        dialogs.expectMessageContaining(QString(c.field) == "Descrizione" ? "Errore: 3035 - " : "AddField - Errore");
        dialogs.expectMessage(c.message).withTitle("KL5500");
        // The first statement naming the field: its addition; for the
        // widening, the first change of the catalogue once Decentrato is there.
        const bool widening = QString(c.field) == "Descrizione";
        if (widening) sql("ALTER TABLE Direttiva ADD COLUMN Decentrato TEXT(1)");
        kl::db::StatementFailure failure(widening ? QString("__kl_fields") : QString(c.field));
        EXPECT_THROW(AggiornaTabellaDirettiva(), kl::ProgramEnded);
        EXPECT_TRUE(failure.fired());
        dialogs.verify();
    }
}
