// The older P form's print driver on a project-structured dossier, with
// and without macro-courses: the sections and the section-1 pages in their
// order, where each section key enters and ends, each empty section's
// message and skip, the "DEBUG" notice, the blocking pauses, and the
// expected value of the dossier when one activity has none.

#include "r1print/p/PProjectFixture.h"

#include "r1print/DriverLog.h"

#include "r1print/oldp/DatiStampa.h"
#include "r1print/oldp/ModelloRendicontiP.h"
#include "r1print/oldp/StatoRendicontiP.h"

#include "r1print/control/R1PrintGlobals.h"

#include "core/Globals.h"

#include <gtest/gtest.h>

namespace {

const QString kGiroFront = QStringLiteral("Stampa FRONTESPIZIO in corso ...");
const QString kGiroSez1 = QStringLiteral("Stampa SEZ.1 CONSUNTIVO/RICONOSCIUTO ATT.FORM. in corso ...");
const QString kGiroSez1H = QStringLiteral("Stampa SEZ.1 CONSUNTIVO/RICONOSCIUTO INT.HAND. in corso ...");
const QString kGiroDati = QStringLiteral("Stampa DATI COMPLESSIVI CONVENZIONE in corso ...");
const QString kGiroSez2 = QStringLiteral("Stampa SEZ.2 in corso ...");
const QString kGiroSez34 = QStringLiteral("Stampa SEZ.3-4 in corso ...");
const QString kGiroSez5A = QStringLiteral("Stampa SEZ. 5-A ELENCO ALLIEVI in corso ...");
const QString kGiroSez5B = QStringLiteral("Stampa della Sez. 5-B ELENCO DOCENTI in corso ...");
const QString kGiroSez5C = QStringLiteral("Stampa della Sez. 5-C ATTIVITA' NON RENDICONTATE in corso ...");
const QString kGiroFine = QStringLiteral("Stampa MOD. R/1 eseguita.");
const QString kGiroTitoloDati = QStringLiteral("DATI COMPLESSIVI DELLA CONVENZIONE / ATTO DI ADESIONE");

class ModelloRendicontiP : public PSez1MacroCoursePage {
protected:
    void prepara(bool macrocorsi = true) {
        prepare(macrocorsi);
        sql("UPDATE Rendiconti SET RelazioneAttivita = 'Attività svolte come da convenzione.'");
        CaricaDatiStampa(statoP);
        statoP.DescrizioneTipoStampa = QStringLiteral("ORIGINALE");
        statoP.StampaBozza = false;
        statoP.avanzamento = &log;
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
        EXPECT_EQ(log.stati(), QStringList({kGiroFront, kGiroSez1, kGiroSez1H, kGiroDati, kGiroSez2, kGiroSez34,
                                            kGiroSez5A, kGiroSez5B, kGiroSez5C, kGiroFine}));
        // Each page read its activity off the list the driver kept on it.
        EXPECT_EQ(lavoriSotto(kGiroSez1), size_t(codici.size()));
        EXPECT_EQ(codes().mid(0, codici.size()), codici);
        // The overall data open their section.
        EXPECT_EQ(jobWith(kGiroTitoloDati), int(log.lavoriAllInizio.at(log.stati().indexOf(kGiroDati))));
        for (const QString& sezione :
             {kGiroFront, kGiroDati, kGiroSez2, kGiroSez34, kGiroSez5A, kGiroSez5B, kGiroSez5C})
            EXPECT_GE(lavoriSotto(sezione), 1u) << sezione.toStdString();
        // The bar follows the one project; every section ends with a
        // blocking pause of one second (no naps the window answers in).
        const QString eventi = log.eventi.join(QLatin1Char('|'));
        EXPECT_TRUE(eventi.contains("0|" + kGiroSez1 + "|0|100|pausa 1000|0|")) << eventi.toStdString();
        EXPECT_EQ(eventi.count(QStringLiteral("pausa 1000")), 9) << eventi.toStdString();
        EXPECT_TRUE(eventi.endsWith(kGiroFine + "|0")) << eventi.toStdString();
        // The page numbers run from 1 across the sections; the lists and
        // the totals are closed.
        EXPECT_EQ(statoP.NumeroPagina, static_cast<int>(device->endedJobs().size()) + 1);
        EXPECT_FALSE(statoP.RsProgetti);
        EXPECT_FALSE(statoP.RsMacrocorsi);
        EXPECT_FALSE(statoP.RsCorsiComponenti);
        EXPECT_FALSE(statoP.RsTotAllievi);
        EXPECT_TRUE(dialogs.shown().empty());
    }

    StatoRendicontiP statoP;
    DriverLog log{*device};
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
        {"Frontespizio", {kGiroFront, kGiroFine}}, {"Sez1", {kGiroSez1, kGiroSez1H, kGiroDati, kGiroFine}},
        {"Sez2", {kGiroSez2, kGiroFine}},          {"Sez34", {kGiroSez34, kGiroFine}},
        {"Sez5a", {kGiroSez5A, kGiroFine}},        {"Sez5b", {kGiroSez5B, kGiroFine}},
        {"NonRend", {kGiroSez5C, kGiroFine}},      {"Sconosciuta", {kGiroFront, kGiroFine}},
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
    const struct {
        const char* sezione;
        const char* svuota;
        const char* titolo;
        const char* testo;
    } casi[] = {
        {"Sez5a", "DELETE FROM AllieviIscrizioni", "Stampa Sez.5-A",
         "Nessun allievo è ancora stato associato a nessuna delle attività della pratica selezionata"},
        {"Sez5b", "DELETE FROM DocentiCorsi", "Stampa Sez.5-B",
         "Nessun docente è ancora stato associato a nessuna delle attività della pratica selezionata"},
        {"NonRend", "UPDATE Corsi SET Rendicontato = 'S'", "Stampa Sez.5C",
         "Non sono presenti attività non rendicontate"},
        {"Sez2", "DELETE FROM Rendiconti", "Stampa Sez.2", "Non è ancora stata gestita la sez2 da rendiconto"},
        {"Sez1", "UPDATE Corsi SET Rendicontato = 'N' WHERE TipoAttivita = 'P'", "Stampa Sez.1",
         "Nessuna attività rendicontata in Sez.1 - Dati di Consuntivo"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.sezione);
        sql(c.svuota);
        dialogs.expectMessage(QString::fromUtf8(c.testo))
            .withTitle(QString::fromUtf8(c.titolo))
            .withIcon(kl::Icon::Information);
        stampa(QString::fromLatin1(c.sezione));
        dialogs.verify();
        EXPECT_TRUE(device->endedJobs().empty());
        EXPECT_EQ(log.stati().last(), kGiroFine);
    }
    // A whole run, now with every list empty, no project reported and no
    // final-report row: straight from section 1 to section 2 (no
    // interventions, no overall data), section 2 left out, no message.
    const size_t mostrati = dialogs.shown().size();
    stampa();
    EXPECT_EQ(log.stati(), QStringList({kGiroFront, kGiroSez1, kGiroSez2, kGiroSez34, kGiroSez5A, kGiroSez5B,
                                        kGiroSez5C, kGiroFine}));
    EXPECT_EQ(lavoriSotto(kGiroSez1), 0u);
    EXPECT_EQ(lavoriSotto(kGiroSez2), 0u);
    EXPECT_EQ(lavoriSotto(kGiroSez34), 1u);
    EXPECT_EQ(dialogs.shown().size(), mostrati);
}

TEST_F(ModelloRendicontiP, TheDebugRunModeOpensWithItsNoticeAndGoesOn) {
    prepara();
    g_ModoEsecuzione = QStringLiteral("DEBUG");
    dialogs.expectMessage(QStringLiteral("Salviamo l'Amazzonia (questo messaggio serve solo in Run Time)."));
    stampa(QStringLiteral("Frontespizio"));
    dialogs.verify();
    EXPECT_EQ(log.stati(), QStringList({kGiroFront, kGiroFine}));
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
    ASSERT_GE(jobWith(kGiroTitoloDati), 0);
    EXPECT_TRUE(find(page(jobWith(kGiroTitoloDati)), QStringLiteral("Diverso per centro di costo")));
    // Without it, the other's value, printed as a number.
    sql("UPDATE Corsi SET TipoAttivita = 'C' WHERE IdAttivita = 2050");
    statoP.apriTotaliDatiComplessivi();
    EXPECT_EQ(statoP.TotValoreAttesoPreventivo, 10);
    statoP.chiudiTotali();
    stampa(QStringLiteral("Sez1"));
    EXPECT_TRUE(find(page(jobWith(kGiroTitoloDati)), QStringLiteral(" 10 ")));
}

}  // namespace
