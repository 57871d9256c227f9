// The second-revision P-layout form's print run on the fixture dossier: the
// section keys with the pages in order, status texts and pauses each gives,
// the empty-section messages and the whole form's skips (section 1 straight
// to section 2, no section 2 without its QryOperRend row), one activity
// chosen under structures "N" and "S" (a Null or failed principal printing
// no activity page), the structure stop, and a whole run as one PDF.

#include "StampaIIPFixture.h"

#include "r1print/EmptySections.h"
#include "r1print/rev2/AperturaSenzaCheckListII.h"
#include "r1print/rev2/p/DatiStampaIIP.h"
#include "r1print/rev2/p/ModelloR1IIP.h"

#include "core/Globals.h"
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
const QString kSez1Vuota = QStringLiteral("Nessuna attività rendicontata in Sez.1 - Dati di Consuntivo");

// The section each page belongs to, by the title it prints.
const std::pair<const char*, const char*> kTitoli[] = {
    {"RENDICONTO GENERALE", "front"},
    {"SEZ. 1 - DATI ANALITICI SULLE ATTIVITA' EFFETTIVAMENTE SVOLTE", "sez1"},
    {"SEZ. 1 - DATI ANALITICI SUGLI INTERVENTI EFFETTIVAMENTE SVOLTI", "interventi"},
    {"DATI COMPLESSIVI DELLA CONVENZIONE / ATTO DI ADESIONE", "complessivi"},
    {"SEZ. 2 - RELAZIONE FINALE (SINTETICA) SULLE ATTIVITA' SVOLTE", "sez2"},
    {"SEZ. 3 - ESTREMI PER IL VERSAMENTO", "sez34"},
    {"SEZ. 5-A (Allegato) ELENCO ALLIEVI", "5a"},
    {"SEZ. 5-A (Allegato) RIEPILOGO COMMITTENTI", "committenti"},
    {"SEZ. 5-B ELENCO DOCENTI (Anagrafica)", "5b"},
    {"Sez. 5-C (Allegato)  ELENCO ATTIVITA' NON RENDICONTATE", "5c"},
};

class ModelloR1IIP : public StampaIIPFixture {
protected:
    void SetUp() override {
        // The directive manages client companies: 5-A has its annex.
        dossier.addRecognisedClientCompaniesSample();
        dossier.addConfirmedClosingDeclarationsSample();
        buildIIP();
    }
    ~ModelloR1IIP() override {
        g_SezioneDaStampare.clear();
        g_StrutturaProgetto = QStringLiteral("N");
    }

    // One run as a press runs it; the pages printed.
    int run(const QString& sezione, std::optional<qint32> attivita = std::nullopt) {
        g_SezioneDaStampare = sezione;
        device->clear();
        progress.eventi.clear();
        CaricaDatiStampa(statoIIP);
        statoIIP.AttivitaScelta = attivita;
        const qint64 prima = clock.elapsedMs();
        StampaModelloR1(statoIIP);
        pause = static_cast<int>((clock.elapsedMs() - prima) / 1000);
        return static_cast<int>(device->endedJobs().size());
    }
    QStringList stati() const { return progress.eventi.filter(QRegularExpression("^stato: ")); }

    // The sections of the ended jobs in printing order, a section's
    // consecutive pages once.
    QStringList sezioni() const {
        QStringList viste;
        for (const auto& job : device->endedJobs()) {
            QString sezione = QStringLiteral("?");
            for (const kl::TextItem& t : job.pages.at(0).texts())
                for (const auto& [titolo, nome] : kTitoli)
                    if (t.text == QLatin1String(titolo)) sezione = QLatin1String(nome);
            if (viste.isEmpty() || viste.last() != sezione) viste << sezione;
        }
        return viste;
    }

    int pause = 0;
};

TEST_F(ModelloR1IIP, EachSectionKeyPrintsItsPagesInOrderWithTheirTextsAndPauses) {
    const struct {
        const char* chiave;
        QStringList sezioni;
        QStringList stati;  // status texts before the end's
        int pause;
    } casi[] = {
        {"Frontespizio", {"front"}, {"Stampa FRONTESPIZIO in corso ..."}, 1},
        {"Sez1",
         {"sez1", "interventi", "complessivi"},
         {"Stampa SEZ.1 CONSUNTIVO ATTIVITA' FORM. in corso ...",
          "Stampa SEZ.1 CONSUNTIVO INTERVENTI HAND. in corso ...", "Stampa DATI COMPLESSIVI CONVENZIONE in corso ..."},
         2},
        {"Sez2", {"sez2"}, {"Stampa SEZ.2 in corso ..."}, 0},
        {"Sez34", {"sez34"}, {"Stampa SEZ.3-4 in corso ..."}, 0},
        {"Sez5a", {"5a", "committenti"}, {"Stampa SEZ. 5-A ELENCO ALLIEVI in corso ..."}, 0},
        {"Sez5b", {"5b"}, {"Stampa della Sez. 5-B ELENCO DOCENTI in corso ..."}, 0},
        {"NonRend", {"5c"}, {"Stampa della Sez. 5-C ATTIVITA' NON RENDICONTATE in corso ..."}, 1},
        // Keys of other forms, or in another case: the front page.
        {"ContoEconomico", {"front"}, {"Stampa FRONTESPIZIO in corso ..."}, 1},
        {"sez1", {"front"}, {"Stampa FRONTESPIZIO in corso ..."}, 1},
    };
    int somma = 0;
    QStringList tutteLeSezioni, tutti;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.chiave);
        const int pagine = run(QString::fromLatin1(c.chiave));
        EXPECT_EQ(sezioni(), c.sezioni);
        QStringList attesi;
        for (const QString& t : c.stati) attesi << "stato: " + t;
        attesi << kFine;
        EXPECT_EQ(stati(), attesi);
        EXPECT_EQ(pause, c.pause);
        // The pages of a single section are numbered from 1.
        EXPECT_EQ(statoIIP.NumPagina, pagine + 1);
        EXPECT_FALSE(kl::printer().jobOpen());
        EXPECT_FALSE(statoIIP.rsStampa);
        if (c.chiave != std::string("ContoEconomico") && c.chiave != std::string("sez1")) {
            somma += pagine;
            tutteLeSezioni << c.sezioni;
            tutti << c.stati;
        }
    }
    // The whole form: every section in turn, the pages numbered on, a pause
    // after each section but the last.
    const int pagine = run(QString());
    EXPECT_EQ(pagine, somma);
    EXPECT_EQ(sezioni(), tutteLeSezioni);
    QStringList attesi;
    for (const QString& t : tutti) attesi << "stato: " + t;
    attesi << kFine;
    EXPECT_EQ(stati(), attesi);
    EXPECT_EQ(pause, 9);
    EXPECT_EQ(statoIIP.NumPagina, pagine + 1);
    EXPECT_EQ(progress.eventi.last(), "barra: 0");
    expectOnPaperWithoutOverlaps(*device);
}

TEST_F(ModelloR1IIP, OpensWithTheBarBeforeTheStatusAndPrintsNoCheckListsAfter5C) {
    expectAperturaESenzaCheckList(
        dialogs, progress.eventi, [this](const char* istruzione) { sql(istruzione); },
        [this](const QString& sezione) { return run(sezione); });
}

TEST_F(ModelloR1IIP, EmptySectionsGiveTheirMessagesAloneAndAreSkippedInTheWholeForm) {
    sql("DELETE FROM AllieviIscrizioni");
    sql("DELETE FROM DocentiCorsi");
    sql("UPDATE Corsi SET Rendicontato = 'S' WHERE Rendicontato = 'N'");
    sql("DELETE FROM Rendiconti");
    stampaSezioniVuote(
        dialogs,
        {
            {"Sez2", "Stampa Sez.2", "Non è ancora stata gestita la sez2 da rendiconto"},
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
    // The whole form goes on without them and their pauses, section 2 left
    // out without its QryOperRend row.
    const size_t mostrati = dialogs.shown().size();
    run(QString());
    EXPECT_EQ(dialogs.shown().size(), mostrati);
    EXPECT_EQ(sezioni(), QStringList({"front", "sez1", "interventi", "complessivi", "sez34"}));
    EXPECT_EQ(pause, 5);
}

// Without a reported course the whole form goes straight to section 2: no
// intervention page, no overall data, no message; section 1 alone says so.
TEST_F(ModelloR1IIP, ASectionOneWithoutActivitiesGoesStraightToSectionTwo) {
    sql("UPDATE Corsi SET Rendicontato = 'N' WHERE TipoAttivita = 'C'");
    dialogs.expectMessage(kSez1Vuota).withTitle("Stampa Sez.1").withIcon(kl::Icon::Information);
    EXPECT_EQ(run(QStringLiteral("Sez1")), 0);
    dialogs.verify();
    EXPECT_EQ(stati(), QStringList({"stato: Stampa SEZ.1 CONSUNTIVO ATTIVITA' FORM. in corso ...", kFine}));

    const size_t mostrati = dialogs.shown().size();
    run(QString());
    EXPECT_EQ(dialogs.shown().size(), mostrati);
    EXPECT_EQ(sezioni().mid(0, 3), QStringList({"front", "sez2", "sez34"}));
    const QStringList visti = stati();
    EXPECT_EQ(visti.mid(0, 3), QStringList({"stato: Stampa FRONTESPIZIO in corso ...",
                                            "stato: Stampa SEZ.1 CONSUNTIVO ATTIVITA' FORM. in corso ...",
                                            "stato: Stampa SEZ.2 in corso ..."}));
    EXPECT_FALSE(visti.contains("stato: Stampa DATI COMPLESSIVI CONVENZIONE in corso ..."));
}

TEST_F(ModelloR1IIP, OneActivityChosenUnderEitherStructure) {
    // Structure "N": the course chosen prints its own pages and trainees;
    // the merged course chosen prints no activity page.
    EXPECT_GE(run(QStringLiteral("Sez1"), fx::kCorso), 2);
    EXPECT_EQ(sezioni(), QStringList({"sez1", "interventi", "complessivi"}));
    ASSERT_GE(run(QStringLiteral("Sez5a"), fx::kCorso), 1);
    for (const kl::RecordedText& t : texts())
        if (t.text.startsWith("Codice Attività : ")) {
            EXPECT_TRUE(t.text.startsWith("Codice Attività : 1 - 2009 - 0 - ")) << t.text.toStdString();
        }
    dialogs.expectMessage(kSez1Vuota).withTitle("Stampa Sez.1");
    EXPECT_EQ(run(QStringLiteral("Sez1"), fx::kCorsoAccorpato), 0);
    dialogs.verify();

    // Structure "S": the projects of the chosen entry's principal course.
    g_StrutturaProgetto = QStringLiteral("S");
    sql("UPDATE Corsi SET TipoAttivita = 'P' WHERE IdAttivita = " + QString::number(fx::kCorso));
    sql(QStringLiteral("UPDATE Corsi SET IdCorsoPrincipale = %1 WHERE IdAttivita IN (%1, %2)")
            .arg(fx::kCorso)
            .arg(fx::kCorsoAccorpato));
    EXPECT_GE(run(QStringLiteral("Sez1"), fx::kCorsoAccorpato), 2);
    EXPECT_EQ(sezioni(), QStringList({"sez1", "interventi", "complessivi"}));

    // A Null principal, and a key the lookup does not find (its message
    // first), print no activity page, not even that of a project whose
    // principal is 0.
    sql("UPDATE Corsi SET IdCorsoPrincipale = Null WHERE IdAttivita = " + QString::number(fx::kCorsoAccorpato));
    sql("UPDATE Corsi SET IdCorsoPrincipale = 0 WHERE IdAttivita = " + QString::number(fx::kCorso));
    dialogs.expectMessage(kSez1Vuota).withTitle("Stampa Sez.1");
    EXPECT_EQ(run(QStringLiteral("Sez1"), fx::kCorsoAccorpato), 0);
    dialogs.verify();
    dialogs.expectMessageContaining("").withTitle("Errore durante il recupero dell'IdCorsoPrincipale.");
    dialogs.expectMessage(kSez1Vuota).withTitle("Stampa Sez.1");
    EXPECT_EQ(run(QStringLiteral("Sez1"), 999999), 0);
    dialogs.verify();
    // In the whole form such a choice goes straight to section 2.
    run(QString(), fx::kCorsoAccorpato);
    EXPECT_EQ(sezioni().mid(0, 2), QStringList({"front", "sez2"}));
}

// Under structure "S" the whole form prints the project's pages and every
// section after them, in the same order.
TEST_F(ModelloR1IIP, TheWholeFormUnderStructureS) {
    g_StrutturaProgetto = QStringLiteral("S");
    sql("UPDATE Corsi SET TipoAttivita = 'P' WHERE IdAttivita = " + QString::number(fx::kCorso));
    const int pagine = run(QString());
    EXPECT_EQ(sezioni(), QStringList({"front", "sez1", "interventi", "complessivi", "sez2", "sez34", "5a",
                                      "committenti", "5b", "5c"}));
    EXPECT_EQ(statoIIP.NumPagina, pagine + 1);
    EXPECT_EQ(pause, 9);
    expectOnPaperWithoutOverlaps(*device);
}

// The determination of the working context is compared without its
// surrounding blanks.
TEST_F(ModelloR1IIP, TheDeterminaComparedWithoutItsBlanks) {
    g_NumDetermina = QStringLiteral("  ") + fx::kNumDetermina + QStringLiteral(" ");
    run(QStringLiteral("Sez1"));
    EXPECT_EQ(sezioni().value(0), "sez1");
    run(QStringLiteral("Sez5a"));
    EXPECT_EQ(sezioni().value(0), "5a");
    g_NumDetermina = fx::kNumDetermina;
}

TEST_F(ModelloR1IIP, AStructureOtherThanSAndNEndsTheProgram) {
    g_StrutturaProgetto = QStringLiteral("X");
    expectStrutturaNonGestita(dialogs);
    g_SezioneDaStampare = QStringLiteral("Sez1");
    CaricaDatiStampa(statoIIP);
    EXPECT_THROW(StampaModelloR1(statoIIP), kl::ProgramEnded);
    dialogs.verify();
    EXPECT_TRUE(device->endedJobs().empty());
}

// A whole run to one PDF (kept with KL_KEEP_REV2P_RUN_PDF for a look).
TEST_F(ModelloR1IIP, AWholeRunAsOnePdf) {
    const int pagine = run(QString());
    const QString pdf = QDir(program.folder()).filePath("rev2p-modello.pdf");
    {
        auto file = std::make_shared<kl::PdfPrintDevice>(pdf);
        kl::ScopedPrinter toPdf(file);
        g_SezioneDaStampare.clear();
        CaricaDatiStampa(statoIIP);
        StampaModelloR1(statoIIP);
        file->finish();
        EXPECT_EQ(file->pageCount(), pagine);
    }
    EXPECT_GT(QFile(pdf).size(), 20000);
    if (qEnvironmentVariableIsSet("KL_KEEP_REV2P_RUN_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_REV2P_RUN_PDF"));
}

}  // namespace
