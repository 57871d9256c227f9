// The R/1 print driver on the sample dossier: where each section choice
// enters and ends, the messages of empty sections, the run-mode shortcuts,
// the overall-data totals by structure and directive, and the sequence of
// status lines, progress and pauses of a whole print.

#include "r1print/DriverLog.h"
#include "r1print/R1Fixture.h"

#include "r1print/control/R1PrintGlobals.h"
#include "r1print/current/R1PrintDriver.h"
#include "r1print/current/R1SectionRows.h"
#include "r1print/kit/R1HeaderData.h"

#include "core/Globals.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "platform/ui/RunMode.h"
#include "support/ProgramEndReset.h"
#include "support/StructureStopMessage.h"

#include <gtest/gtest.h>

#include <map>

namespace {

namespace fx = kl::test::fixture;

const QString kFront = QStringLiteral("Stampa FRONTESPIZIO in corso ...");
const QString kSez1 = QStringLiteral("Stampa SEZ.1 CONSUNTIVO ATTIVITA' FORM. in corso ...");
const QString kSez1H = QStringLiteral("Stampa SEZ.1 CONSUNTIVO INTERVENTI HAND. in corso ...");
const QString kDati = QStringLiteral("Stampa DATI COMPLESSIVI CONVENZIONE in corso ...");
const QString kSez2 = QStringLiteral("Stampa SEZ.2 in corso ...");
const QString kSez34 = QStringLiteral("Stampa SEZ.3-4 in corso ...");
const QString kSez5A = QStringLiteral("Stampa SEZ. 5-A ELENCO ALLIEVI in corso ...");
const QString kSez5B = QStringLiteral("Stampa della Sez. 5-B ELENCO DOCENTI in corso ...");
const QString kSez5C = QStringLiteral("Stampa della Sez. 5-C ATTIVITA' NON RENDICONTATE in corso ...");
const QString kCheck = QStringLiteral("Stampa Chek List in corso ...");
const QString kFine = QStringLiteral("Stampa MOD. R/1 eseguita.");

class R1PrintDriver : public R1Fixture {
protected:
    // The sample dossier built, with a section-2 text and its header data.
    void prepara() {
        buildR1();
        sql("UPDATE Rendiconti SET RelazioneAttivita = 'Attività svolte come da convenzione.'");
        CaricaDatiIntestazioneR1(stato);
        stato.avanzamento = &log;
        stato.NumPagina = 40;
    }
    ~R1PrintDriver() override {
        g_TipoStampa.clear();
        kl::setRawCommandLine(QString());
    }
    void stampa() {
        log.eventi.clear();
        log.lavoriAllInizio.clear();
        device->clear();
        StampaModelloR1(stato);
    }

    DriverLog log{*device};
    kl::ScopedClock logClock{log};
};

TEST_F(R1PrintDriver, EachSectionChoiceEntersAndEndsWhereItShould) {
    prepara();
    const struct {
        const char* sezione;
        QStringList stati;
    } casi[] = {
        {"", {kFront, kSez1, kSez1H, kDati, kSez2, kSez34, kSez5A, kSez5B, kSez5C, kFine}},
        {"Frontespizio", {kFront, kFine}},
        {"Sez1", {kSez1, kSez1H, kDati, kFine}},
        {"Sez2", {kSez2, kFine}},
        {"Sez34", {kSez34, kFine}},
        {"Sez5a", {kSez5A, kFine}},
        {"Sez5b", {kSez5B, kFine}},
        {"NonRend", {kSez5C, kFine}},
        {"sez1", {kFront, kFine}},  // compared exactly: unknown, the front page only
        {"ContoEconomico", {}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.sezione);
        g_SezioneDaStampare = QString::fromUtf8(caso.sezione);
        stampa();
        EXPECT_EQ(log.stati(), caso.stati);
        // Every section named printed at least one page; pages numbered
        // from 1 on every run.
        for (const auto& [riga, lavori] : log.lavoriPerStato()) {
            if (riga != kFine) {
                EXPECT_GE(lavori, 1U) << riga.toStdString();
            }
        }
        EXPECT_EQ(stato.NumPagina, static_cast<int>(device->endedJobs().size()) + 1);
        if (!caso.stati.isEmpty()) {
            EXPECT_EQ(log.eventi.last(), "0");
        }
        EXPECT_TRUE(dialogs.shown().empty());
    }
}

TEST_F(R1PrintDriver, AWholePrintPausesBetweenSectionsAndTheBarFollowsTheRows) {
    // Three principal courses: the bar follows the row being printed.
    for (int id : {1011, 1012}) addActivity(id, "C").set("Rendicontato", "S").set("ProgrAccorp", 0);
    prepara();
    stampa();
    // (The page routines move the bar too: the front page, overall data,
    // section 2 and sections 3-4 to 50 after their first page, the 5-A to 5-C
    // lists to 0 when they start, the client-company summary to 50.)
    const QStringList atteso = {kFront,       "0",    "50",  "100",        "pausa 1000",  // front page
                                "0",          kSez1,  "0",   "33",         "66",         "100",
                                "pausa 1000", "0",                                                      // activities
                                kSez1H,       "0",    "100", "pausa 1000", "0",                         // interventions
                                kDati,        "50",   "100", "pausa 1000",                              // overall data
                                "0",          kSez2,  "50",  "100",        "pausa 1000",                // 2
                                "0",          kSez34, "50",  "100",        "pausa 1000",                // 3-4
                                "0",          kSez5A, "0",   "50",         "100",        "pausa 1000",  // 5-A
                                "0",          kSez5B, "0",   "100",        "pausa 1000",                // 5-B
                                "0",          kSez5C, "0",   "100",        "pausa 1000",                // 5-C
                                kFine,        "0"};
    EXPECT_EQ(log.eventi, atteso);
    EXPECT_EQ(stato.NumRigheSez5A, 2);
    EXPECT_FALSE(stato.rsStampa);
    EXPECT_FALSE(stato.rsOreRiconosciute);
    EXPECT_FALSE(stato.rsAllieviRendicontati);
    EXPECT_FALSE(stato.rsAllieviRiconosciuti);
    EXPECT_FALSE(stato.rsTotaliVA);
}

// One section emptied: alone it shows its message and ends; in a whole
// print it prints nothing, asks nothing and the print goes on.
struct SezioneVuota {
    const char* sezione;
    const char* svuota;
    const char* messaggio;
    const char* titolo;
    const QString* stato;
};

class R1PrintDriverEmpty : public R1PrintDriver, public ::testing::WithParamInterface<SezioneVuota> {};

TEST_P(R1PrintDriverEmpty, AloneItsMessageInAWholePrintNothing) {
    const SezioneVuota& caso = GetParam();
    prepara();
    sql(caso.svuota);
    g_SezioneDaStampare = caso.sezione;
    dialogs.expectMessage(caso.messaggio).withTitle(caso.titolo).withIcon(kl::Icon::Information);
    stampa();
    dialogs.verify();
    EXPECT_EQ(log.stati(), QStringList({*caso.stato, kFine}));
    EXPECT_TRUE(device->endedJobs().empty());

    g_SezioneDaStampare.clear();
    stampa();
    EXPECT_EQ(log.lavoriPerStato()[*caso.stato], 0U);
    EXPECT_EQ(log.stati().last(), kFine);
    const auto dopo = log.eventi.indexOf(*caso.stato);
    ASSERT_GE(dopo, 0);
    // No pause after an empty 5-A or 2: the next section follows at once.
    if (caso.stato == &kSez5A || caso.stato == &kSez2) {
        EXPECT_EQ(log.eventi.at(dopo + 1), "0");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sezioni, R1PrintDriverEmpty,
    ::testing::Values(
        SezioneVuota{"Sez1", "UPDATE Corsi SET Rendicontato = 'N' WHERE TipoAttivita = 'C'",
                     "Nessuna attività rendicontata in Sez.1 - Dati Di Consuntivo", "Stampa Sez.1", &kSez1},
        SezioneVuota{"Sez2", "DELETE FROM Rendiconti", "Non è ancora stata gestita la sez2 da rendiconto",
                     "Stampa Sez.2", &kSez2},
        SezioneVuota{"Sez5a", "DELETE FROM AllieviIscrizioni",
                     "Nessun allievo è ancora stato associato a nessuna delle attività della pratica selezionata",
                     "Stampa Sez.5-A", &kSez5A},
        SezioneVuota{"Sez5b", "DELETE FROM DocentiCorsi",
                     "Nessun docente è ancora stato associato a nessuna delle attività della pratica selezionata",
                     "Stampa Sez.5-B", &kSez5B},
        SezioneVuota{"NonRend", "UPDATE Corsi SET Rendicontato = 'S'", "Non sono presenti attività non rendicontate",
                     "Stampa Sez.5C", &kSez5C}));

TEST_F(R1PrintDriver, RunModeShortcuts) {
    prepara();
    // The "DEBUG" run mode asks first; Yes leaves everything untouched.
    g_ModoEsecuzione = QStringLiteral("DEBUG");
    dialogs.expectMessage("Vuoi stampare solo la sezione 5C?").withTitle("quote parte").answer(kl::Answer::Yes);
    stampa();
    dialogs.verify();
    EXPECT_TRUE(log.eventi.isEmpty());
    EXPECT_EQ(stato.NumPagina, 40);
    g_ModoEsecuzione.clear();

    // The command line exactly "DEBUG": the connection notice before the
    // section-1 rows, then the stop after the overall data.
    kl::setRawCommandLine(QStringLiteral("DEBUG"));
    dialogs.expectMessage("La connessione a VX7310 è aperta in modalità DAO ");
    dialogs.expectMessage("Stampo solo la sezione 1.");
    stampa();
    dialogs.verify();
    EXPECT_EQ(log.stati(), QStringList({kFront, kSez1, kSez1H, kDati}));
    EXPECT_EQ(log.eventi.last(), "pausa 1000");

    // A single "Sez2" then prints nothing at all.
    g_SezioneDaStampare = QStringLiteral("Sez2");
    dialogs.expectMessage("Stampo solo la sezione 1.");
    stampa();
    dialogs.verify();
    EXPECT_TRUE(log.eventi.isEmpty());
    EXPECT_TRUE(device->endedJobs().empty());

    // Another letter case is not the stop.
    kl::setRawCommandLine(QStringLiteral("debug"));
    stampa();
    EXPECT_EQ(log.stati(), QStringList({kSez2, kFine}));
}

TEST_F(R1PrintDriver, CheckListsFollowSection5CWithThePrintKind) {
    prepara();
    sql("UPDATE Direttiva SET CheckList = 'S'");
    g_SezioneDaStampare = QStringLiteral("NonRend");
    g_TipoStampa = QStringLiteral("Definitiva");
    // No operation of the dossier has a check list: the print of the lists
    // runs and prints nothing.
    stampa();
    EXPECT_EQ(log.stati(), QStringList({kSez5C, kCheck, kFine}));
    EXPECT_EQ(log.lavoriPerStato()[kCheck], 0U);
}

TEST_F(R1PrintDriver, AStructureOtherThanSAndNEndsTheProgram) {
    prepara();
    for (const char* sezione : {"Sez1", "NonRend"}) {
        SCOPED_TRACE(sezione);
        g_SezioneDaStampare = sezione;
        g_StrutturaProgetto = QStringLiteral("X");
        expectStrutturaNonGestita(dialogs);
        EXPECT_THROW(stampa(), kl::ProgramEnded);
        dialogs.verify();
        kl::test::forgetProgramEnd();
        EXPECT_TRUE(device->endedJobs().empty());
    }
}

// The hour totals of the overall-data page count the rows of the structure
// and directive; the other totals the dossier's reported rows.
TEST_F(R1PrintDriver, OverallTotalsByStructureAndDirective) {
    // Hours 1, 100, 1000, 2000 identify the rows each total counts.
    addActivity(1021, "P").set("Rendicontato", "S").set("Certificato", "S").set("RendOre", 1000).set("RiconOre", 10);
    addActivity(1022, "C").set("Rendicontato", "S").set("Certificato", "N").set("RendOre", 2000).set("RiconOre", 20);
    prepara();
    const auto somma = [](std::unique_ptr<kl::Recordset> rs) { return rs->field(0).numberValue(); };
    sql("UPDATE Corsi SET RendOre = 1, RiconOre = 1, Certificato = 'S' WHERE IdAttivita = 1001");
    sql("UPDATE Corsi SET RendOre = 100, RiconOre = 100, Rendicontato = 'S', Certificato = 'S' WHERE IdAttivita = "
        "1002");
    // Another operator's course under the same dossier number.
    sql("UPDATE Corsi SET GrupOpe = 'Z' WHERE IdAttivita = 1022");
    const struct {
        const char* struttura;
        int codDiret;
        bool l2p;
        double rendicontate, riconosciute;
    } casi[] = {
        {"S", fx::kCodDiret, false, 1 + 100 + 1000, 1 + 100 + 10},
        {"N", fx::kCodDiret, false, 1 + 100, 1 + 100},
        {"N", 13, false, 1, 1},
        {"N", fx::kCodDiret, true, 1 + 100 + 2000, 1 + 100},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(testing::Message() << caso.struttura << caso.codDiret << caso.l2p);
        g_StrutturaProgetto = caso.struttura;
        g_CodDiret = static_cast<quint8>(caso.codDiret);
        sql(caso.l2p ? "UPDATE Direttiva SET StrutturaDirettiva = 'L2', TipoCreaOperazione = 'P'"
                     : "UPDATE Direttiva SET TipoCreaOperazione = 'C'");
        const QString condizione = r1rows::condizioneOre();
        EXPECT_EQ(somma(r1rows::oreRendicontate(condizione)), caso.rendicontate);
        EXPECT_EQ(somma(r1rows::oreRiconosciute(condizione)), caso.riconosciute);
    }
    g_StrutturaProgetto = QStringLiteral("X");
    EXPECT_TRUE(r1rows::condizioneOre().isEmpty());
}

// The working context's texts are bound: a quote in them selects nothing
// and breaks no query.
TEST_F(R1PrintDriver, ContextTextsAreBoundValues) {
    prepara();
    g_NumPratica = QStringLiteral("X' OR 'a' = 'a");
    EXPECT_TRUE(r1rows::sez5A()->eof());
    EXPECT_TRUE(r1rows::sez5C()->eof());
    EXPECT_TRUE(r1rows::sez2()->eof());
    EXPECT_TRUE(r1rows::totaliVA()->field(0).isNull());
}

}  // namespace
