// The second-revision M-layout form's section driver on the fixture dossier:
// the section keys with the pages, status texts and pauses each gives, the
// empty-section messages, one activity chosen under structures "N" and "S",
// and the structure stop.

#include "RendicontiIIFixture.h"

#include "r1print/EmptySections.h"
#include "r1print/rev2/AperturaSenzaCheckListII.h"
#include "r1print/rev2/DatiIntestazioneII.h"
#include "r1print/rev2/ModelloR1II.h"

#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/EndProgram.h"
#include "platform/print/PdfPrintDevice.h"
#include "support/StructureStopMessage.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

namespace fx = kl::test::fixture;

const QString kFine = QStringLiteral("stato: Stampa MOD. R/1 eseguita.");

class ModelloR1II : public RendicontiIIFixture {
protected:
    void SetUp() override {
        dossier.addConfirmedClosingDeclarationsSample();
        buildRendicontiII();
    }
    ~ModelloR1II() override { g_SezioneDaStampare.clear(); }

    // One run as a press runs it; the pages printed.
    int run(const QString& sezione) {
        g_SezioneDaStampare = sezione;
        device->clear();
        progress.eventi.clear();
        CaricaDatiIntestazione(statoII);
        const qint64 prima = clock.elapsedMs();
        StampaModelloR1(statoII);
        pause = static_cast<int>((clock.elapsedMs() - prima) / 1000);
        return static_cast<int>(device->endedJobs().size());
    }
    QStringList stati() const { return progress.eventi.filter(QRegularExpression("^stato: ")); }

    int pause = 0;
};

TEST_F(ModelloR1II, EachSectionKeyPrintsItsStepsWithTheirTextsAndPauses) {
    const struct {
        const char* chiave;
        QStringList stati;  // status texts before the end's
        int pause;
    } casi[] = {
        {"Frontespizio", {"Stampa FRONTESPIZIO in corso ..."}, 1},
        {"Sez1",
         {"Stampa SEZ.1 CONSUNTIVO ATTIVITA' FORM. in corso ...",
          "Stampa SEZ.1 CONSUNTIVO INTERVENTI HAND. in corso ...", "Stampa DATI COMPLESSIVI CONVENZIONE in corso ..."},
         2},
        {"Sez2", {"Stampa SEZ.2 in corso ..."}, 0},
        {"Sez34", {"Stampa SEZ.3-4 in corso ..."}, 0},
        {"Sez5a", {"Stampa SEZ. 5-A ELENCO ALLIEVI in corso ..."}, 0},
        {"Sez5b", {"Stampa della Sez. 5-B ELENCO DOCENTI in corso ..."}, 0},
        {"NonRend", {"Stampa della Sez. 5-C ATTIVITA' NON RENDICONTATE in corso ..."}, 1},
        // Keys of other forms, or in another case: the front page.
        {"ContoEconomico", {"Stampa FRONTESPIZIO in corso ..."}, 1},
        {"sez5a", {"Stampa FRONTESPIZIO in corso ..."}, 1},
    };
    int somma = 0;
    QStringList tutti;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.chiave);
        const int pagine = run(QString::fromLatin1(c.chiave));
        EXPECT_GE(pagine, 1);
        QStringList attesi;
        for (const QString& t : c.stati) attesi << "stato: " + t;
        attesi << kFine;
        EXPECT_EQ(stati(), attesi);
        EXPECT_EQ(pause, c.pause);
        // The pages of a single section are numbered from 1.
        EXPECT_EQ(statoII.NumeroPagina, pagine + 1);
        EXPECT_FALSE(kl::printer().jobOpen());
        if (QString::fromLatin1(c.chiave) != "ContoEconomico" && QString::fromLatin1(c.chiave) != "sez5a") {
            somma += pagine;
            tutti << c.stati;
        }
    }
    // The whole form: every section in turn, the pages numbered on.
    const int pagine = run(QString());
    EXPECT_EQ(pagine, somma);
    QStringList attesi;
    for (const QString& t : tutti) attesi << "stato: " + t;
    attesi << kFine;
    EXPECT_EQ(stati(), attesi);
    EXPECT_EQ(pause, 9);
    EXPECT_EQ(statoII.NumeroPagina, pagine + 1);
    expectOnPaperWithoutOverlaps(*device);
}

TEST_F(ModelloR1II, EmptySectionsGiveTheirMessagesAloneAndAreSkippedInTheWholeForm) {
    sql("DELETE FROM AllieviIscrizioni");
    sql("DELETE FROM DocentiCorsi");
    sql("UPDATE Corsi SET Rendicontato = 'S' WHERE Rendicontato = 'N'");
    stampaSezioniVuote(
        dialogs,
        {
            {"Sez5a", "Stampa Sez.5-A",
             "Nessun allievo è ancora stato associato a nessuna delle attività della pratica selezionata"},
            {"Sez5b", "Stampa Sez.5-B",
             "Nessun docente è ancora stato associato a nessuna delle attività della pratica selezionata"},
            {"NonRend", "Stampa Sez.5C", "Non sono presenti attività non rendicontate"},
        },
        [this](const char* svuota) { sql(svuota); },
        [this](const QString& sezione) {
            EXPECT_EQ(run(sezione), 0);
            EXPECT_EQ(stati().last(), kFine);
        });
    // The whole form goes on without them, and without their pauses.
    const size_t mostrati = dialogs.shown().size();
    run(QString());
    EXPECT_EQ(dialogs.shown().size(), mostrati);
    EXPECT_EQ(pause, 6);
}

TEST_F(ModelloR1II, OneActivityChosenUnderEitherStructure) {
    // Structure "N": the merged course chosen prints no activity page, but
    // its own trainees.
    statoII.AttivitaScelta = fx::kCorsoAccorpato;
    dialogs.expectMessage("Nessuna attività rendicontata in Sez.1 - Dati Di Consuntivo")
        .withTitle("Stampa Sez.1")
        .withIcon(kl::Icon::Information);
    EXPECT_EQ(run(QStringLiteral("Sez1")), 0);
    dialogs.verify();
    // Its trainees alone: it has none, though the course has.
    dialogs.expectMessage("Nessun allievo è ancora stato associato a nessuna delle attività della pratica selezionata")
        .withTitle("Stampa Sez.5-A");
    EXPECT_EQ(run(QStringLiteral("Sez5a")), 0);
    dialogs.verify();
    // The course chosen prints its own pages.
    statoII.AttivitaScelta = fx::kCorso;
    EXPECT_GE(run(QStringLiteral("Sez1")), 3);
    EXPECT_TRUE(printed("SEZ. 1 - DATI ANALITICI SULLE ATTIVITA' EFFETTIVAMENTE SVOLTE"));
    const int allievi = run(QStringLiteral("Sez5a"));
    ASSERT_GE(allievi, 1);
    for (int j = 0; j < allievi; ++j) {
        for (const kl::TextItem& t : device->endedJobs().at(j).pages.at(0).texts()) {
            if (t.text.startsWith("Codice Attività : ")) {
                EXPECT_TRUE(t.text.startsWith("Codice Attività : 1 - 2009 - 0 - ")) << t.text.toStdString();
            }
        }
    }

    // Structure "S": the projects of the chosen entry's principal course;
    // a course with no principal prints none.
    g_StrutturaProgetto = QStringLiteral("S");
    sql("UPDATE Corsi SET IdCorsoPrincipale = Null WHERE IdAttivita = " + QString::number(fx::kCorso));
    dialogs.expectMessage("Nessuna attività rendicontata in Sez.1 - Dati Di Consuntivo").withTitle("Stampa Sez.1");
    EXPECT_EQ(run(QStringLiteral("Sez1")), 0);
    dialogs.verify();
    g_StrutturaProgetto = QStringLiteral("N");
}

TEST_F(ModelloR1II, OpensWithTheBarBeforeTheStatusAndPrintsNoCheckListsAfter5C) {
    expectAperturaESenzaCheckList(
        dialogs, progress.eventi, [this](const char* istruzione) { sql(istruzione); },
        [this](const QString& sezione) { return run(sezione); });
}

TEST_F(ModelloR1II, AStructureOtherThanSAndNEndsTheProgram) {
    g_StrutturaProgetto = QStringLiteral("X");
    expectStrutturaNonGestita(dialogs);
    g_SezioneDaStampare = QStringLiteral("Sez1");
    CaricaDatiIntestazione(statoII);
    EXPECT_THROW(StampaModelloR1(statoII), kl::ProgramEnded);
    dialogs.verify();
    g_StrutturaProgetto = QStringLiteral("N");
}

// A whole run to one PDF (kept with KL_KEEP_REV2_RUN_PDF for a look).
TEST_F(ModelloR1II, AWholeRunAsOnePdf) {
    const int pagine = run(QString());
    const QString pdf = QDir(program.folder()).filePath("rev2-modello.pdf");
    {
        auto file = std::make_shared<kl::PdfPrintDevice>(pdf);
        kl::ScopedPrinter toPdf(file);
        g_SezioneDaStampare.clear();
        CaricaDatiIntestazione(statoII);
        StampaModelloR1(statoII);
        file->finish();
        EXPECT_EQ(file->pageCount(), pagine);
    }
    EXPECT_GT(QFile(pdf).size(), 20000);
    if (qEnvironmentVariableIsSet("KL_KEEP_REV2_RUN_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_REV2_RUN_PDF"));
}

}  // namespace
