// The older P form's print driver on a project-structured dossier, with
// and without macro-courses: the sections and the section-1 pages in their
// order, where each section key enters and ends, each empty section's
// message and skip, the "DEBUG" notice, the blocking pauses, and the
// expected value of the dossier when one activity has none.

#include "ProgettoRendicontiPFixture.h"

#include "r1print/DriverLog.h"
#include "r1print/EmptySections.h"

#include "r1print/oldp/ModelloRendicontiP.h"

#include "r1print/control/R1PrintGlobals.h"

#include "core/Globals.h"
#include "platform/print/PdfPrintDevice.h"
#include "platform/ui/RunMode.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString& kTitoloDatiComplessivi = kTitoloDatiComplessiviP;

class ModelloRendicontiP : public ProgettoRendicontiP {
protected:
    void prepara(bool macrocorsi = true) {
        preparaProgetto(macrocorsi, log);
        sql("UPDATE Rendiconti SET RelazioneAttivita = 'Attività svolte come da convenzione.'");
        statoP.NumeroPagina = 40;
    }
    ~ModelloRendicontiP() override {
        g_SezioneDaStampare.clear();
        g_ModoEsecuzione.clear();
    }
    void stampa(const QString& sezione = QString()) {
        g_SezioneDaStampare = sezione;
        log.eventi.clear();
        log.lavoriAllInizio.clear();
        log.attese = 0;
        device->clear();
        StampaModelloR1(statoP);
    }
    // The jobs printed under a status line (0 when it was not shown).
    size_t lavoriSotto(const QString& stato) const {
        const auto lavori = log.lavoriPerStato();
        const auto it = lavori.find(stato);
        return it == lavori.end() ? 0 : it->second;
    }
    int jobWith(const QString& testo) const {
        for (int j = 0; j < int(device->endedJobs().size()); ++j)
            if (find(page(j), testo)) return j;
        return -1;
    }

    // A whole run: every section in the model's order, section 1 with the
    // pages of the project's activities in `codici`'s order.
    void giroIntero(const QStringList& codici) {
        stampa();
        EXPECT_EQ(log.stati(),
                  QStringList({passiR1::frontespizio, passiR1::sez1Riconosciuto, passiR1::sez1InterventiRiconosciuto,
                               passiR1::datiComplessivi, passiR1::sez2, passiR1::sez34, passiR1::sez5A, passiR1::sez5B,
                               passiR1::sez5C, passiR1::fine}));
        // Each page read its activity off the list the driver kept on it.
        EXPECT_EQ(lavoriSotto(passiR1::sez1Riconosciuto), size_t(codici.size()));
        EXPECT_EQ(codes().mid(0, codici.size()), codici);
        // The overall data open their section.
        EXPECT_EQ(jobWith(kTitoloDatiComplessivi),
                  int(log.lavoriAllInizio.at(log.stati().indexOf(passiR1::datiComplessivi))));
        for (const QString& sezione : {passiR1::frontespizio, passiR1::datiComplessivi, passiR1::sez2, passiR1::sez34,
                                       passiR1::sez5A, passiR1::sez5B, passiR1::sez5C})
            EXPECT_GE(lavoriSotto(sezione), 1u) << sezione.toStdString();
        // The bar follows the one project; every section ends with a
        // blocking pause of one second (no naps the window answers in).
        const QString eventi = log.eventi.join(QLatin1Char('|'));
        EXPECT_TRUE(eventi.contains("0|" + passiR1::sez1Riconosciuto + "|0|100|pausa 1000|0|")) << eventi.toStdString();
        EXPECT_EQ(eventi.count(QStringLiteral("pausa 1000")), 9) << eventi.toStdString();
        EXPECT_EQ(log.attese, 9);
        EXPECT_TRUE(eventi.endsWith(passiR1::fine + "|0")) << eventi.toStdString();
        // The page numbers run from 1 across the sections; the lists and
        // the totals are closed.
        EXPECT_EQ(statoP.NumeroPagina, static_cast<int>(device->endedJobs().size()) + 1);
        EXPECT_FALSE(statoP.RsProgetti);
        EXPECT_FALSE(statoP.RsMacrocorsi);
        EXPECT_FALSE(statoP.RsCorsiComponenti);
        EXPECT_FALSE(statoP.RsTotAllievi);
        EXPECT_TRUE(dialogs.shown().empty());
    }

    // The log, counting every wait the clock is asked for.
    struct LogConAttese : DriverLog {
        using DriverLog::DriverLog;
        void sleep(qint64 ms) override {
            ++attese;
            DriverLog::sleep(ms);
        }
        int attese = 0;
    } log{*device};
    kl::ScopedClock logClock{log};
};

TEST_F(ModelloRendicontiP, WithMacroCoursesEachMacroCourseFollowsItsCoursesAndTheProjectComesLast) {
    prepara(true);
    giroIntero({"C - 7 - 2009 - 1 - Casaro", "C - 7 - 2009 - 2 - Pastaio",
                "M - 6 - 2009 - 0 - Trasformazione alimentare", "P - 5 - 2009 - 0 - Filiera agroalimentare"});
}

TEST_F(ModelloRendicontiP, WithoutMacroCoursesTheProjectFollowsItsCourses) {
    prepara(false);
    giroIntero(
        {"C - 7 - 2009 - 1 - Casaro", "C - 7 - 2009 - 2 - Pastaio", "P - 5 - 2009 - 0 - Filiera agroalimentare"});
}

TEST_F(ModelloRendicontiP, EachSectionKeyEntersAndEndsWhereItShould) {
    prepara();
    const struct {
        const char* sezione;
        QStringList stati;
    } casi[] = {
        {"Frontespizio", {passiR1::frontespizio, passiR1::fine}},
        {"Sez1",
         {passiR1::sez1Riconosciuto, passiR1::sez1InterventiRiconosciuto, passiR1::datiComplessivi, passiR1::fine}},
        {"Sez2", {passiR1::sez2, passiR1::fine}},
        {"Sez34", {passiR1::sez34, passiR1::fine}},
        {"Sez5a", {passiR1::sez5A, passiR1::fine}},
        {"Sez5b", {passiR1::sez5B, passiR1::fine}},
        {"NonRend", {passiR1::sez5C, passiR1::fine}},
        {"Sconosciuta", {passiR1::frontespizio, passiR1::fine}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.sezione);
        stampa(QString::fromLatin1(c.sezione));
        EXPECT_EQ(log.stati(), c.stati);
        EXPECT_GE(lavoriSotto(c.stati.first()), 1u);
        EXPECT_EQ(statoP.NumeroPagina, static_cast<int>(device->endedJobs().size()) + 1);
    }
    // A section alone ends without the pause after it.
    stampa(QStringLiteral("Sez34"));
    EXPECT_FALSE(log.eventi.join('|').contains(QStringLiteral("pausa")));
    // The unknown key printed the front page only.
    stampa(QStringLiteral("Sconosciuta"));
    EXPECT_EQ(device->endedJobs().size(), 1u);
    // The income statement prints nothing here and leaves the status line.
    stampa(QStringLiteral("ContoEconomico"));
    EXPECT_TRUE(log.eventi.isEmpty());
    EXPECT_TRUE(device->endedJobs().empty());
    EXPECT_EQ(statoP.NumeroPagina, 1);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ModelloRendicontiP, AnEmptySectionAloneSaysSoAndAWholeRunLeavesItOut) {
    prepara();
    stampaSezioniVuote(
        dialogs,
        {
            {"Sez5a", "Stampa Sez.5-A",
             "Nessun allievo è ancora stato associato a nessuna delle attività della pratica selezionata",
             "DELETE FROM AllieviIscrizioni"},
            {"Sez5b", "Stampa Sez.5-B",
             "Nessun docente è ancora stato associato a nessuna delle attività della pratica selezionata",
             "DELETE FROM DocentiCorsi"},
            {"NonRend", "Stampa Sez.5C", "Non sono presenti attività non rendicontate",
             "UPDATE Corsi SET Rendicontato = 'S'"},
            {"Sez2", "Stampa Sez.2", "Non è ancora stata gestita la sez2 da rendiconto", "DELETE FROM Rendiconti"},
            {"Sez1", "Stampa Sez.1", "Nessuna attività rendicontata in Sez.1 - Dati di Consuntivo",
             "UPDATE Corsi SET Rendicontato = 'N' WHERE TipoAttivita = 'P'"},
        },
        [this](const char* svuota) { sql(svuota); },
        [this](const QString& sezione) {
            stampa(sezione);
            EXPECT_TRUE(device->endedJobs().empty());
            EXPECT_EQ(log.stati().last(), passiR1::fine);
        });
    // A whole run, now with every list empty, no project reported and no
    // final-report row: straight from section 1 to section 2 (no
    // interventions, no overall data), section 2 left out, no message.
    const size_t mostrati = dialogs.shown().size();
    stampa();
    EXPECT_EQ(log.stati(), QStringList({passiR1::frontespizio, passiR1::sez1Riconosciuto, passiR1::sez2, passiR1::sez34,
                                        passiR1::sez5A, passiR1::sez5B, passiR1::sez5C, passiR1::fine}));
    EXPECT_EQ(lavoriSotto(passiR1::sez1Riconosciuto), 0u);
    EXPECT_EQ(lavoriSotto(passiR1::sez2), 0u);
    EXPECT_EQ(lavoriSotto(passiR1::sez34), 1u);
    EXPECT_EQ(dialogs.shown().size(), mostrati);
}

TEST_F(ModelloRendicontiP, TheDebugRunModeOpensWithItsNoticeAndGoesOn) {
    prepara();
    g_ModoEsecuzione = QStringLiteral("DEBUG");
    dialogs.expectMessage(QStringLiteral("Salviamo l'Amazzonia (questo messaggio serve solo in Run Time)."));
    stampa(QStringLiteral("Frontespizio"));
    dialogs.verify();
    EXPECT_EQ(log.stati(), QStringList({passiR1::frontespizio, passiR1::fine}));
    EXPECT_EQ(device->endedJobs().size(), 1u);
}

TEST_F(ModelloRendicontiP, TheDossiersExpectedValueIsMinusOneFromTheFirstActivityWithoutOne) {
    // A macro-course read first, not reported, without approved items: it
    // has no expected value.
    dossier
        .addActivity({.idAttivita = 2050,
                      .tipoAttivita = QStringLiteral("M"),
                      .progrAttivita = 4,
                      .idCorsoPrincipale = kProgetto,
                      .denCorso = QStringLiteral("Senza preventivo")})
        .local.set("Rendicontato", "N");
    prepara();
    // One expected value over the other macro-course's approved items.
    sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 10");
    sql("UPDATE Centri_di_Costo_Spese SET Concorre_Valore_Atteso = 'N'");
    statoP.apriTotaliDatiComplessivi();
    EXPECT_EQ(statoP.TotValoreAttesoPreventivo, -1);  // the later value not added to it
    statoP.chiudiTotali();
    stampa(QStringLiteral("Sez1"));
    ASSERT_GE(jobWith(kTitoloDatiComplessivi), 0);
    EXPECT_TRUE(find(page(jobWith(kTitoloDatiComplessivi)), QStringLiteral("Diverso per centro di costo")));
    // Without it, the other's value, printed as a number.
    sql("UPDATE Corsi SET TipoAttivita = 'C' WHERE IdAttivita = 2050");
    statoP.apriTotaliDatiComplessivi();
    EXPECT_EQ(statoP.TotValoreAttesoPreventivo, 10);
    statoP.chiudiTotali();
    stampa(QStringLiteral("Sez1"));
    EXPECT_TRUE(find(page(jobWith(kTitoloDatiComplessivi)), QStringLiteral(" 10 ")));
}

// Under the course structure section 1 prints the reported principal
// courses' pages, no project's; 5-C lists the final report's activity
// types only, so neither a project nor a macro-course not reported.
TEST_F(ModelloRendicontiP, TheCourseStructureAndTheActivitiesNotReported) {
    dossier
        .addActivity({.idAttivita = 2300,
                      .tipoAttivita = QStringLiteral("M"),
                      .progrAttivita = 11,
                      .idCorsoPrincipale = kProgetto,
                      .denCorso = QStringLiteral("Macrocorso sospeso")})
        .local.set("Rendicontato", "N");
    dossier
        .addActivity({.idAttivita = 2301,
                      .tipoAttivita = QStringLiteral("P"),
                      .progrAttivita = 12,
                      .denCorso = QStringLiteral("Progetto sospeso")})
        .local.set("Rendicontato", "N");
    prepara();
    g_StrutturaProgetto = QStringLiteral("N");
    stampa(QStringLiteral("Sez1"));
    EXPECT_GE(lavoriSotto(passiR1::sez1Riconosciuto), 1u);
    ASSERT_FALSE(device->endedJobs().empty());
    EXPECT_TRUE(jobText(0).contains(QStringLiteral("Operatore della ristorazione")));
    for (int job = 0; job < int(device->endedJobs().size()); ++job)
        EXPECT_FALSE(jobText(job).contains(QStringLiteral("Filiera agroalimentare"))) << job;
    stampa(QStringLiteral("NonRend"));
    ASSERT_EQ(device->endedJobs().size(), 1u);
    EXPECT_TRUE(find(page(0), QStringLiteral("Addetto alla panificazione")));
    EXPECT_FALSE(find(page(0), QStringLiteral("Macrocorso sospeso")));
    EXPECT_FALSE(find(page(0), QStringLiteral("Progetto sospeso")));
}

// Section 5-C alone lists the activities not reported whatever the
// directive's structure: no structure check, no end of the program.
TEST_F(ModelloRendicontiP, Section5CAloneUnderAnUnhandledStructurePrintsItsList) {
    prepara();
    g_StrutturaProgetto = QStringLiteral("X");
    stampa(QStringLiteral("NonRend"));
    ASSERT_EQ(device->endedJobs().size(), 1u);
    EXPECT_TRUE(find(page(0), QStringLiteral("Addetto alla panificazione")));
}

// A whole definitive run of the dossier with its client companies and a
// reduction, to PDF: one sheet per job the recording printer counts.
TEST_F(ModelloRendicontiP, AWholeRunAsPdf) {
    dossier.addRecognisedClientCompaniesSample();
    prepara();
    recognisedCompaniesWithReduction();
    stampa();
    const size_t lavori = device->endedJobs().size();
    const QString pdf = QDir(program.folder()).filePath("modello.pdf");
    {
        auto file = std::make_shared<kl::PdfPrintDevice>(pdf);
        kl::ScopedPrinter toPdf(file);
        StampaModelloR1(statoP);
        file->finish();
        EXPECT_EQ(file->pageCount(), static_cast<int>(lavori));
    }
    EXPECT_GT(QFile(pdf).size(), 20000);
    if (qEnvironmentVariableIsSet("KL_KEEP_OLDP_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_OLDP_PDF") + QStringLiteral("/modello.pdf"));
}

}  // namespace
