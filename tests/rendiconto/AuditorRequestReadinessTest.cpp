// The auditor request's readiness chain against the stand-in of the
// region's services, and its own checks: section-1 decisions, unpaid
// receipts, the attendance recomputation and the change list.

#include "RendDownloadFixture.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/MessageLines.h"
#include "core/ReceiptsConnection.h"
#include "platform/base/TextFile.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/RunMode.h"
#include "receipts/ReceiptsLink.h"
#include "rendiconto/AttendanceRecalculation.h"
#include "rendiconto/AuditorRequestReadiness.h"
#include "rendiconto/RendicontoGlobals.h"
#include "services/VersionCheck.h"
#include "support/fixtures/OtherWorkstation.h"

namespace {

using namespace persone;
using kl::test::ScriptedReply;

const QString kChiusura = righeMessaggio({"Si precisa  che, una volta prodotta la stampa del consuntivo,",
                                          " non potrà piu' essere modificato alcun dato relativo al consuntivo.",
                                          "Verificare pertanto i dati relativi al frontespiszio ed alle",
                                          " sezioni 1, 2, 3, 4, 5a, 5b e 5c (rilevazione giustificativi)"});

// The fixture dossier with its whole final report ready for the print,
// every service answering as it should, the decoding tables already updated
// in this run and every receipt paid.
class ReadinessTest : public RendDownloadFixture {
protected:
    void SetUp() override {
        dossier.addFinalReportSample();
        dossier.addTrainee(kBianchi, 1002);
        dossier.addTeacher(kVerdi, 1002, 80, 45.00, 1);
        costruisci();
        sql("UPDATE Corsi SET CodiceAzione = 1");
        sql("UPDATE AllieviIscrizioni SET Uditore = True, PhaisingOut = 'S', CostoOrario = 5");
        sql("UPDATE Direttiva SET GestioneCommittenti = 'N', ObbligoChiusura = 'N', TotContrConsuntivo = 'N', "
            "ObbligoFineCorso = 'N'");
        sql("UPDATE Rendiconti SET RelazioneAttivita = 'Attività svolte come da progetto.', TotaleAnticipi = 0");
        sqlReceipts("UPDATE ElencoGiustif SET DataQuietanza = #03/31/2009#");
        g_StrutturaProgetto = "N";
        g_Autocertificato = "S";
        g_TabDecodificaAggiornate = true;
        services.script(path("CONNESSIONE", "CTRLCAMBIOCODICE"), ScriptedReply::text("OK"));
        services.script(path("CONNESSIONE", "BRINA"), ScriptedReply::text("RISPOSTA: OK;12345678901"));
        services.script(path("CONNESSIONE", "DATIPRATICHE"), ScriptedReply::text(contenitore({speseApprovate()})));
        services.script(path("CONNESSIONE", "SCARICOPRATICAVX7310"),
                        ScriptedReply::text(contenitore({{"CorsiPartner.txt", {}}, {"CorsiVociDelega.txt", {}}})));
    }
    ~ReadinessTest() override {
        g_StrutturaProgetto.clear();
        g_ModoEsecuzione.clear();
        g_RendicontoTrasmesso = g_ConsuntivoTrasmesso = g_ConsuntivoStampato = g_RevisoreRichiesto = false;
        g_TabDecodificaAggiornate = false;
    }

    // kl_spese.txt holding every approved expense of the dossier.
    FileScaricato speseApprovate() {
        FileScaricato spese{"kl_spese.txt", {}};
        const auto rs = snapshotLocale(
            "SELECT IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa, IdCorsoPrincipale FROM "
            "Corsi_Spese_Approvate");
        for (; !rs->eof(); rs->moveNext()) {
            QStringList campi;
            for (int i = 0; i < 5; ++i) campi << CampoInStringa(rs->field(i), "str");
            spese.second << (campi << "10"
                                   << "0"
                                   << "100"
                                   << "10"
                                   << "E");
        }
        return spese;
    }
    bool catena() {
        return RichiestaRevisoreConsentita(rend, [this] {
            ++finestreTabelle;
            return scaricaTabelle;
        });
    }
    int richiesteA(const QString& chiave) {
        int n = 0;
        for (const auto& r : services.requests())
            n += QString::fromLatin1(r.servicePath) == path("CONNESSIONE", chiave);
        return n;
    }
    // The messages of steps 9 and 17 and the coherence check's opening.
    void expectFinoAlleSpese() {
        dialogs.expectMessageContaining("deve essere effettuata una verifica sulle spese approvate.");
    }
    void expectFinoAPartner() {
        expectFinoAlleSpese();
        dialogs.expectMessage(
            "E' necessario effettuare un controllo sulle eventuali variazioni dei Partner e delle Deleghe.");
    }
    void expectCoerenza() { dialogs.expectMessageContaining("Verrà ora effettuata una serie di controlli"); }

    int finestreTabelle = 0;
    bool scaricaTabelle = true;
};

TEST_F(ReadinessTest, ACoherentDossierWithoutEndOfCourseObligationReachesTheWindow) {
    expectFinoAPartner();
    expectCoerenza();
    dialogs.expectMessage(kChiusura).withIcon(kl::Icon::None).withTitle(kl::applicationTitle());
    EXPECT_TRUE(catena());
    dialogs.verify();
    EXPECT_EQ(finestreTabelle, 0);
    // The receipts database was let go at the end.
    EXPECT_EQ(g_dbVX7310, nullptr);
    EXPECT_EQ(g_cnVX7310, nullptr);
}

// Refusals by the dossier's state, before any service is asked.
TEST_F(ReadinessTest, RefusalsByDirectiveRunModeAndTransmission) {
    g_Autocertificato = "N";
    g_ModoEsecuzione = "FUNZIONARIO";
    dialogs.expectMessage("La pratica selezionata non prevede la richiesta del revisore.").withIcon(kl::Icon::None);
    EXPECT_FALSE(catena());

    g_Autocertificato = "S";
    g_RendicontoTrasmesso = true;
    dialogs.expectMessage("La modalità 'FUNZIONARIO' non prevede l'accesso a questa sezione.")
        .withTitle("Modalità funzionario")
        .withIcon(kl::Icon::Information);
    EXPECT_FALSE(catena());

    g_ModoEsecuzione.clear();
    g_ConsuntivoTrasmesso = true;
    dialogs.expectMessage(
        "Per la pratica 2009/1234 è già avvenuta la Stampa del modello R1 in originale.\r\nNon è possibile nè "
        "necessario effettuare questa trasmissione.");
    EXPECT_FALSE(catena());

    g_RendicontoTrasmesso = false;
    dialogs
        .expectMessage(
            "Per la pratica 2009/1234 sono già avvenute sia la stampa che la trasmissione dei dati di "
            "consuntivo.\r\nProcedere comunque?")
        .withTitle("Richiesta già effettuata")
        .withButtons(kl::Buttons::YesNo)
        .answer(kl::Answer::No);
    EXPECT_FALSE(catena());
    dialogs.verify();
    EXPECT_TRUE(services.requests().isEmpty());
}

// A consuntivo printed in definitive form opens the window right after the
// operator-code check, with no download and no other check.
TEST_F(ReadinessTest, APrintedConsuntivoJumpsToTheWindow) {
    g_ConsuntivoStampato = true;
    g_RevisoreRichiesto = true;
    EXPECT_TRUE(catena());
    dialogs.verify();
    ASSERT_EQ(services.requests().size(), 1);
    EXPECT_EQ(QString::fromLatin1(services.requests()[0].servicePath), path("CONNESSIONE", "CTRLCAMBIOCODICE"));
}

TEST_F(ReadinessTest, AnOperatorCodeRefusedStops) {
    services.rescript(path("CONNESSIONE", "CTRLCAMBIOCODICE"), ScriptedReply::text("KO"));
    dialogs.expectMessageContaining("assegnata ad un altro operatore.");
    EXPECT_FALSE(catena());
    dialogs.verify();
    EXPECT_EQ(services.requests().size(), 1);
}

// An auditor request already sent is told and the chain goes on; a failed
// expense download then stops it.
TEST_F(ReadinessTest, AFailedExpenseDownloadStops) {
    g_RevisoreRichiesto = true;
    services.rescript(path("CONNESSIONE", "DATIPRATICHE"), ScriptedReply::text("ERRORE: pratica non trovata"));
    dialogs.expectMessage(
        "Per la pratica 2009/1234 la Richiesta del Revisore è già stata inviata,\r\nnon è possibile effettuare nuove "
        "trasmissioni.\r\nEventuali variazioni dovranno essere comunicate direttamente al funzionario competente.");
    expectFinoAlleSpese();
    dialogs.expectMessageContaining("ERRORE: pratica non trovata");
    dialogs
        .expectMessage(
            righeMessaggio({"A causa di una anomalia non è possibile effettuare la verifica sulle spese approvate.",
                            "Potrebbe trattarsi di un problema temporaneo di connessione.",
                            "E' opportuno riprovare tra qualche minuto.",
                            "Se il problema persiste, contattare l'assistenza tecnica riportano questo messaggio."}))
        .withTitle("Impossibile procedere con i controlli sulle spese.")
        .withIcon(kl::Icon::Information);
    EXPECT_FALSE(catena());
    dialogs.verify();
}

TEST_F(ReadinessTest, SectionOneAndUnpaidReceipts) {
    sql("UPDATE Corsi SET Rendicontato = '' WHERE IdAttivita = 1003");
    expectFinoAlleSpese();
    dialogs
        .expectMessage(
            "Richiesta non permessa: Prima di richiedere un revisore è necessario compilare completamente la sezione "
            "relativa ai dati di consuntivo.")
        .withTitle("KL5500 - Richiesta Revisore.");
    EXPECT_FALSE(catena());
    dialogs.verify();

    // Only the flat-rate CIF share unpaid: no question; a receipt unpaid:
    // the question, and No stops.
    sql("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita = 1003");
    EXPECT_TRUE(VerificaAttivitaRendicontate(g_NumPratica));
    sqlReceipts("UPDATE ElencoGiustif SET DataQuietanza = NULL WHERE ProgrGiustificativo = '000000'");
    EXPECT_TRUE(VerificaGiustificativiQuietanzati());
    // The check lets its connection go: the test opens its own again.
    ApriConnessioneVX7310("MULTIUTENZA");
    sqlReceipts("UPDATE ElencoGiustif SET DataQuietanza = NULL WHERE ProgrGiustificativo = '000002'");
    EXPECT_FALSE(VerificaGiustificativiQuietanzati());
    EXPECT_EQ(g_cnVX7310, nullptr);
    expectFinoAlleSpese();
    dialogs.expectMessageContaining("Attenzione: è stata rilevata la presenza di giustificativi non quietanzati.")
        .withTitle("Controllo quietanza giustificativi.")
        .withButtons(kl::Buttons::YesNo)
        .answer(kl::Answer::No);
    EXPECT_FALSE(catena());
    dialogs.verify();
}

// The decoding tables are brought up to date once per program run.
TEST_F(ReadinessTest, DecodingTablesOncePerRun) {
    g_TabDecodificaAggiornate = false;
    expectFinoAlleSpese();
    dialogs.expectMessageContaining("l'aggiornamento delle TABELLE di DECODIFICA.");
    dialogs.expectMessage("Aggiornamento tabelle di decodifica effettuato.");
    dialogs.expectMessageContaining("Partner e delle Deleghe.");
    expectCoerenza();
    dialogs.expectMessage(kChiusura);
    EXPECT_TRUE(catena());
    EXPECT_TRUE(g_TabDecodificaAggiornate);
    EXPECT_EQ(finestreTabelle, 1);
    expectFinoAPartner();
    expectCoerenza();
    dialogs.expectMessage(kChiusura);
    EXPECT_TRUE(catena());
    EXPECT_EQ(finestreTabelle, 1);
    dialogs.verify();
}

// Another workstation on the receipts database stops the chain at the
// exclusive opening.
TEST_F(ReadinessTest, TheReceiptsDatabaseHeldElsewhereStops) {
    kl::test::OtherWorkstation altra(g_PathMdbVX7310, program.receiptsPassword());
    expectFinoAPartner();
    dialogs.expectMessageContaining("Attenzione: altri utenti sono connessi alla base dati di VX7310.")
        .withTitle("VX7310 - Elaborazione Dati.");
    EXPECT_FALSE(catena());
    dialogs.verify();
    EXPECT_EQ(richiesteA("SCARICOPRATICAVX7310"), 0);
}

// A failed partner download leaves the receipts database closed, so that a
// new request can hold it again.
TEST_F(ReadinessTest, AFailedPartnerDownloadClosesTheReceiptsDatabase) {
    services.rescript(path("CONNESSIONE", "SCARICOPRATICAVX7310"), ScriptedReply::text("ERRORE: servizio fermo"));
    expectFinoAPartner();
    dialogs.expectMessageContaining("ERRORE: servizio fermo");
    dialogs
        .expectMessage(righeMessaggio(
            {"A causa di una anomalia non è possibile effettuare la verifica sulle eventuali variazioni dei Partner e "
             "delle Deleghe.",
             "Potrebbe trattarsi di un problema temporaneo di connessione.",
             "E' opportuno riprovare tra qualche minuto.",
             "Se il problema persiste, contattare l'assistenza tecnica riportano questo messaggio."}))
        .withTitle("Impossibile procedere con i controlli sulle spese.");
    EXPECT_FALSE(catena());
    dialogs.verify();
    EXPECT_EQ(g_dbVX7310, nullptr);
    EXPECT_TRUE(VerificaAperturaDB());
}

// With the end-of-course obligation the trainees are downloaded again; a
// failed download stops before the closing notice.
TEST_F(ReadinessTest, AFailedTraineeRefreshStops) {
    sql("UPDATE Direttiva SET ObbligoFineCorso = 'S'");
    services.script(path("CONNESSIONE", "RENDICONTO"), ScriptedReply::text("ERRORE: archivio non disponibile"));
    services.script(path("CONNESSIONE", "VERSIONE"),
                    ScriptedReply::fields({"0.0.1", TestoVersioneApplicativo().toLatin1()}));
    expectFinoAPartner();
    expectCoerenza();
    dialogs.expectMessageContaining("Verrà ora effettuato l'aggiornamento degli allievi iscritti")
        .withTitle("Controllo iscrizioni");
    dialogs.expectMessageContaining("Attivazione collegamento con Internet.");
    expectVersioneAggiornata();
    dialogs.expectMessageContaining("ERRORE: archivio non disponibile");
    dialogs
        .expectMessage(righeMessaggio(
            {"A causa di un errore non è stato possibile verificare se i dati delle frequenze sono aggiornati.",
             "E' possibile ritentare l'operazione, se il problema persiste è necessario contattare l'assistenza ",
             "riportando questo messaggio."}))
        .withTitle("Verifica allievi non effettuabile");
    EXPECT_FALSE(catena());
    dialogs.verify();
}

// With the end-of-course obligation the refreshed enrolments and the
// recomputed hours are listed and saved in the change file.
TEST_F(ReadinessTest, TheTraineeRefreshListsTheChangesInTheChangeFile) {
    sql("UPDATE Direttiva SET ObbligoFineCorso = 'S'");
    folder.writeText("ElencoVariazioneAllievi.txt", "vecchio\r\n");
    QList<FileScaricato> rendiconto = fileRendiconto();
    rendiconto.removeAt(9);
    servizi(contenitore(rendiconto));
    expectFinoAPartner();
    expectCoerenza();
    dialogs.expectMessageContaining("Verrà ora effettuato l'aggiornamento degli allievi iscritti");
    dialogs.expectMessageContaining("Attivazione collegamento con Internet.");
    expectVersioneAggiornata();
    dialogs.expectMessageContaining("E' stato effettuato il ricalcolo delle ore di presenza")
        .withTitle("Calcolo ore presenza");
    dialogs
        .expectMessageContaining(
            "I dati delle iscrizioni sono stati aggiornati, sono state rilevate alcune variazioni.")
        .withTitle("Situazione allievi variata");
    dialogs.expectMessage(kChiusura);
    EXPECT_TRUE(catena());
    dialogs.verify();
    const QStringList righe = folder.readText("ElencoVariazioneAllievi.txt").split("\r\n");
    EXPECT_FALSE(righe.contains("vecchio"));
    EXPECT_TRUE(folder.readText("ElencoVariazioneAllievi.txt")
                    .startsWith(g_ElencoAllieviNuovi + "\r\n" + g_ElencoIscrizioniVariate + "\r\n"));
    EXPECT_TRUE(folder.readText("ElencoVariazioneAllievi.txt").contains("ore presenza variate: "));
}

// The attendance of an ordinary activity: capped at the consuntivo hours,
// a negative value stored; withdrawn trainees and those without absences
// keep theirs.
class AttendanceTest : public RendFixture {
protected:
    void SetUp() override {
        dossier.addTrainee(kRossi, 1001);
        dossier.addTrainee(kRosa, 1001);
        dossier.addTrainee(kBianchi, 1001);
        dossier.addTrainee(kVerde, 1001);
        build();
        sql("UPDATE Corsi SET FineCorso = True, RendOre = 100 WHERE IdAttivita = 1001");
        sql("UPDATE AllieviIscrizioni SET OrePresenza = 7");
    }
    void iscrizione(const Person& p, const QString& valori) {
        sql("UPDATE AllieviIscrizioni SET " + valori + " WHERE CodFiscale = '" + p.codFiscale + "'");
    }
    QString presenza(const Person& p) {
        return CampoInStringa(primoValoreONull("SELECT OrePresenza FROM AllieviIscrizioni WHERE CodFiscale = '" +
                                               p.codFiscale + "'"),
                              "str");
    }
};

TEST_F(AttendanceTest, CappedNegativeAndUntouched) {
    iscrizione(kRossi, "OreRiduzione = 0, OreAssenzaAnnue = 10, OreCredForm = 20");    // 110 -> 100
    iscrizione(kRosa, "OreRiduzione = 5, OreAssenzaAnnue = 20, OreCredForm = 5");      // 80
    iscrizione(kBianchi, "OreRiduzione = 50, OreAssenzaAnnue = 90, OreCredForm = 0");  // -40
    iscrizione(kVerde, "Ritirato = True, OreRiduzione = 0, OreAssenzaAnnue = 0, OreCredForm = 0");
    EXPECT_EQ(RicalcolaOrePresenzaPratica(contesto, true), "");
    EXPECT_EQ(presenza(kRossi), "100");
    EXPECT_EQ(presenza(kRosa), "80");
    EXPECT_EQ(presenza(kBianchi), "-40");
    EXPECT_EQ(presenza(kVerde), "7");
}

// A Null reduction, or hours past 16 bits, is an error that leaves every
// hour as it was.
TEST_F(AttendanceTest, AnErrorChangesNothing) {
    iscrizione(kRossi, "OreRiduzione = 0, OreAssenzaAnnue = 10, OreCredForm = 0");
    iscrizione(kRosa, "OreRiduzione = NULL, OreAssenzaAnnue = 10, OreCredForm = 0");
    EXPECT_THROW(RicalcolaOrePresenzaPratica(contesto, true), kl::AppError);
    EXPECT_EQ(presenza(kRossi), "7");
    iscrizione(kRosa, "OreRiduzione = 0, OreAssenzaAnnue = -32000, OreCredForm = 1000");
    EXPECT_THROW(RicalcolaOrePresenzaPratica(contesto, true), kl::AppError);
    EXPECT_EQ(presenza(kRossi), "7");
}

// Directive 13: the first merged module met gives every enrolment of the
// trainee in the principal's modules the same hours, uncapped, and ends the
// walk without a change list.
TEST_F(AttendanceTest, Directive13ModulesShareTheirHours) {
    g_CodDiret = 13;
    sql("UPDATE Corsi SET FineCorso = True, RendOre = 40 WHERE IdAttivita = 1002");
    iscrizione(kRossi, "OreModulo = 60, OreAssenzaAnnue = 10, OreCredForm = 0, OreRiduzione = 0");
    sql("INSERT INTO AllieviIscrizioni (IdAttivita, CodFiscale, Ritirato, OreModulo, OreAssenzaAnnue, OreCredForm, "
        "OreRiduzione, OrePresenza) VALUES (1002, '" +
        kRossi.codFiscale + "', False, 140, 5, 3, 2, 7)");
    contesto.ElencoOrePresenzaVariate = "prima\r\n";
    dialogs
        .expectMessage(
            "E' stato effettuato il calcolo automatico delle ore di presenza per gli allievi iscritti ai moduli.")
        .withIcon(kl::Icon::None);
    EXPECT_EQ(RicalcolaOrePresenzaPratica(contesto, false), "");
    dialogs.verify();
    // (200 - 2) - (15 - 3) = 186 on both modules, above either module's hours.
    EXPECT_EQ(CampoInStringa(primoValoreONull("SELECT Count(*) FROM AllieviIscrizioni WHERE CodFiscale = '" +
                                              kRossi.codFiscale + "' AND OrePresenza = 186"),
                             "str"),
              "2");
    EXPECT_EQ(contesto.ElencoOrePresenzaVariate, "prima\r\n");
}

// The change list replaces an earlier one and holds three CR LF lines.
TEST_F(AttendanceTest, TheChangeFileHasThreeLines) {
    folder.writeText("ElencoVariazioneAllievi.txt", "vecchio\r\nvecchio\r\nvecchio\r\nvecchio\r\n");
    const QString percorso = ScriviElencoVariazioneAllievi("nuovo: A\r\n", "", "ore presenza variate: 1001\r\n");
    EXPECT_EQ(percorso, folder.path() + "/ElencoVariazioneAllievi.txt");
    EXPECT_EQ(folder.readText("ElencoVariazioneAllievi.txt"), "nuovo: A\r\n\r\n\r\nore presenza variate: 1001\r\n\r\n");
}

}  // namespace
