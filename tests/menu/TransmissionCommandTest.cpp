// The transmission command's checks, on the fixture dossier with the
// stand-in of the region's services.

#include "CommandChainFixture.h"

#include "core/Globals.h"
#include "menu/TransmissionCommand.h"
#include "platform/db/StatementFailure.h"
#include "support/fixtures/DatabaseListing.h"

namespace transmission_command_test {

using Caso = CasoCatena<class TransmissionCommandTest>;

using kl::test::ScriptedReply;

const QString kCoerenza = QStringLiteral(
    "Non è possibile effettuare la trasmissione per il periodo 3/2009.\r\nNon vi è coerenza tra il quadrimestre e "
    "l'anno solare selezionati e l'anno gestione della pratica (2009).\r\nPer maggiori dettagli consultare il "
    "paragrafo 'CONTROLLO DI COERENZA' nella sezione \r\n'IMPOSTAZIONE CRITERI' della guida in linea.");
const QString kConferma = QStringLiteral(
    "Per poter effettuare la trasmissione è necessario procedere ad\r\nuna serie di verifiche sui dati presenti negli "
    "archivi centrali.\r\n(prima di proseguire verificare che la connessione ad internet sia attiva).\r\nProcedere?");
const QString kIncompletiChiusura = QStringLiteral(
    "Per la pratica 2009/1234, nella dichiarazione di spesa sul periodo C - 2009\r\ni dati di Contributo Pubblico e "
    "privato non sono completi.\r\nE' necessario verificarli/completarli accedendo alla sezione 'Calcolo del "
    "maturato pubblico'.\r\nNon è possibile procedere all'invio.");
const QString kGiaTrasmesso = QStringLiteral(
    "Per la pratica 2009/1234 il periodo 1 - 2009\r\nrisulta già essere presente sugli archivi centrali.\r\nNon è "
    "possibile procedere ad un nuovo invio.");
const QString kScaricoFallito = QStringLiteral(
    "A causa di una anomalia non è possibile effettuare la verifica sulle spese approvate.\r\nPotrebbe trattarsi di "
    "un problema temporaneo di connessione.\r\nE' opportuno riprovare tra qualche minuto.\r\nSe il problema "
    "persiste, contattare l'assistenza tecnica riportano questo messaggio.");
const QString kSpese = QStringLiteral(
    "Per la pratica 2009/1234 la situazione delle spese \r\nnon risulta aggiornata.\r\nE' necessario riscaricare la "
    "pratica dal menù principale.\r\nIn questo modo l'appplicativo effettuerà, se possibile, la correzione\r\n"
    "automatica e fornirà (in ogni caso) indicazioni su come procedere.\r\nNon è possibile procedere con l'invio.");
const QString kNonDichiarato = QStringLiteral(
    "Per poter trasmettere e stampare l'Autocertificazione Spese / Chiusura occorre effettuare la Dichiarazione "
    "Costi / Chiusura per tutte le attività formative della pratica selezionata.");
const QString kRicevuteDomanda = kRicevuteManuali + "Procedere comunque?";
const QString kCommittenti = QStringLiteral(
    "La dichiarazione periodo selezionato non è stato gestito con la versione aggiornata dell'applicativo.\r\n"
    "Mancano i dati degli allievi a livello di committente.");
const QString kFineCorsoObbligo =
    QStringLiteral("Per tutte le attività della pratica risulta essere avvenuta la comunicazione di Fine Corso.");
const QString kFineCorsoLibero =
    QStringLiteral("Controllo fine corso superato. E' possibile procedere con gli altri controlli.");
const QString kAnnoCorrente =
    QStringLiteral("L'anno solare della dichiarazione di chiusura deve corrispondere all'annualità corrente (2010).");
const QString kCorrezione = QStringLiteral(
    "La dichiarazione di chiusura è stata inserita su un anno solare non corretto (2009).\r\nScegliendo 'Sì' verrà "
    "effettuato l'aggiornamento automatico dell'anno solare (2010).\r\nProcedere con la correzione automatica?");
const QString kCorretto = QStringLiteral(
    "L'operazione di aggiornamento è stata effettuata.\r\nE' stato impostato come Anno Solare (anche nella "
    "Impostazione Criteri) il 2010.");

const QStringList kDatiControllati = QStringList{"nota"} + kAttesa + QStringList{"fineAttesa"};

// The fixture dossier ready for the transmission of period 1 of 2009: every
// activity declared at 0 euro, no quote share in the receipts database, and
// the central services answering that the period is not there, that the
// dossier is the operator's, and with every approved expense.
class TransmissionCommandTest : public CommandChainFixture {
public:
    void SetUp() override {
        g_StrutturaProgetto = "N";
        dichiarato(2009, 1);
        sqlReceipts("DELETE * FROM GiustifCorsi");
        services.script(percorso("DPS_INVIATE"), ScriptedReply::text("PERIODO NON TRASMESSO"));
        services.script(percorso("CTRLCAMBIOCODICE"), ScriptedReply::text("OK"));
        datiPratica();
    }
    // The answer to the question before the central checks, the first
    // message of every run that gets that far.
    void conferma(kl::Answer risposta = kl::Answer::Yes) {
        dialogs.expectMessage(kConferma)
            .withTitle("Controllo trasmissione")
            .withButtons(kl::Buttons::YesNo)
            .withIcon(kl::Icon::Information)
            .answer(risposta);
    }
    void esegui() { ComandoInvia(finestra, finestre()); }
    void ricevuteDiverse() { sql("UPDATE Spese_Sostenute SET Euro = 100 WHERE IdAttivita = 1002"); }
    void chiusura(const QByteArray& annoCentrale) {
        g_Quadrimestre = "C";
        g_QuadrimestreNum = 99;
        dichiarato(2009, 99);
        services.script(percorso("NO_FINE_CORSO"),
                        ScriptedReply::container({kl::test::ContainerFile{"SenzaFineCorso.txt", {}}}));
        services.rescript(percorso("DATASISTEMA"), ScriptedReply::record({"2009/1234", "01/02/2010",
                                                                          "lunedì 03/01/" + annoCentrale, "x", "40"}));
    }
    int richiesteDi(const QString& chiave) const { return richieste(chiave).size(); }
};

// How each refusal and question of the chain is shown.
QHash<QString, CommandChainFixture::Aspetto> aspetti() {
    using kl::Icon;
    return {{kScaricoFallito, {"Impossibile procedere con i controlli sulle spese.", Icon::Information}},
            {kSpese, {"Controllo spese", Icon::Information}},
            {kNonDichiarato, {"Operazione non effettuabile.", Icon::Critical}},
            {kNonGestito, {"Stampa non effettuabile", Icon::Exclamation}},
            {kRicevuteObbligo, {"Operazione non effettuabile", Icon::Exclamation}},
            {kRicevuteDomanda, {"Possibile anomalia dati. Operazione effettuabile su conferma."}},
            {kCommittenti, {"Stampa non effettuabile", Icon::Exclamation}},
            {kFineCorsoObbligo, {"Controllo superato", Icon::Information}},
            {kFineCorsoLibero, {"Controllo fine corso.", Icon::Information}},
            {kAvvisoData, {"Data di sistema", Icon::Information}},
            {kAnnoCorrente, {"Verifica coerenza Anno Solare/Anno Corrente", Icon::Information}},
            {kCorrezione, {"DPS di chiusura - Correzione dell'anno solare selezionato."}}};
}

class TransmissionCaseTest : public TransmissionCommandTest,
                             public ::testing::WithParamInterface<CasoCatena<TransmissionCommandTest>> {};

TEST_P(TransmissionCaseTest, EndsAsTheChainSays) {
    conferma();
    GetParam().prepara(*this);
    for (const QString& m : GetParam().messaggi) dialogs.expectMessage(m);
    esegui();
    dialogs.verify();
    EXPECT_EQ(eventi, GetParam().eventi);
    controllaAspetto(aspetti());
}

INSTANTIATE_TEST_SUITE_P(
    Chain, TransmissionCaseTest,
    ::testing::Values(
        Caso{"AllPassedOpensTheTransmission",
             [](TransmissionCommandTest&) {},
             {},
             kDatiControllati + QStringList{"apri"}},
        Caso{"OperatorChanged",
             [](TransmissionCommandTest& t) {
                 t.services.rescript(t.percorso("CTRLCAMBIOCODICE"), ScriptedReply::text("KO"));
                 t.dialogs.expectMessageContaining("assegnata ad un altro operatore")
                     .withTitle("KL5500 - Controllo Cambio Codice Operatore");
             },
             {},
             {"nota"}},
        Caso{"DossierDataRefused",
             [](TransmissionCommandTest& t) {
                 t.services.rescript(t.percorso("DATIPRATICHE"), ScriptedReply::refusal("pratica sconosciuta"));
                 t.dialogs.expectMessageContaining("pratica sconosciuta");
             },
             {kScaricoFallito},
             {"nota"}},
        Caso{"AnApprovedExpenseNoLongerThere",
             [](TransmissionCommandTest& t) { t.datiPratica("1001.2.1"); },
             {kSpese},
             {"nota"}},
        Caso{"AnActivityNotDeclared",
             [](TransmissionCommandTest& t) { t.sql("DELETE * FROM Spese_Sostenute WHERE IdAttivita = 1003"); },
             {kNonDichiarato},
             {"nota"}},
        Caso{"TheDeclarationsReadFailingIsToldAndNothingElse",
             [](TransmissionCommandTest& t) {
                 // A directive table not brought up to date: the reported types' list is empty.
                 g_TipoAttRendiconto = " )";
                 t.dialogs.expectMessageContaining("General (Tutti_Gestiti) - ")
                     .withTitle("Contattare il V.M.T.")
                     .withIcon(kl::Icon::Critical);
             },
             {},
             {"nota"}},
        Caso{"AboveMaturatoAnsweredNo",
             [](TransmissionCommandTest& t) {
                 t.sql("UPDATE Spese_Sostenute SET Euro = 0.01 WHERE IdAttivita = 1001");
                 t.proseguiAnomalie = false;
             },
             {},
             QStringList{"nota"} + kAttesa + QStringList{"anomalie"}},
        Caso{"LaterPeriodTransmittedAndThisOneNeverPrinted",
             [](TransmissionCommandTest& t) { t.trasmesso("2009", "2"); },
             {kNonGestito},
             kDatiControllati},
        Caso{"LaterPeriodTransmittedAndThisOnePrintedSkipsTheReceipts",
             [](TransmissionCommandTest& t) {
                 t.trasmesso("2009", "2");
                 t.stampato("2009", "1");
                 t.ricevuteDiverse();
             },
             {},
             kDatiControllati + QStringList{"apri"}},
        Caso{"APrintRowOfAnotherDossierDoesNotCount",
             [](TransmissionCommandTest& t) {
                 t.trasmesso("2009", "2");
                 t.sql(
                     "INSERT INTO Stampati (GrupOpe, Operatore, AnnoSolare, Quadrimestre, CodDiret, AnnGest, "
                     "NumPratica, DataStampa) VALUES ('A', 417, '2009', '1', 60, '2009', '2009/9999', "
                     "'01/02/2010')");
             },
             {kNonGestito},
             kDatiControllati},
        Caso{"ReceiptsDifferAndAreMandatory",
             [](TransmissionCommandTest& t) { t.ricevuteDiverse(); },
             {kRicevuteObbligo},
             kDatiControllati},
        Caso{"ReceiptsDifferNotMandatoryAnsweredNo",
             [](TransmissionCommandTest& t) {
                 t.ricevuteDiverse();
                 t.sql("UPDATE Direttiva SET ObbligoGiustificativi = 'N'");
                 t.dialogs.expectMessage(kRicevuteDomanda)
                     .withTitle("Possibile anomalia dati. Operazione effettuabile su conferma.")
                     .answer(kl::Answer::No);
             },
             {},
             kDatiControllati},
        Caso{"ReceiptsDifferNotMandatoryAnsweredYes",
             [](TransmissionCommandTest& t) {
                 t.ricevuteDiverse();
                 t.sql("UPDATE Direttiva SET ObbligoGiustificativi = 'N'");
                 t.dialogs.expectMessage(kRicevuteDomanda).answer(kl::Answer::Yes);
             },
             {},
             kDatiControllati + QStringList{"apri"}},
        Caso{"ClientCompanyDossierWithoutRowsForThePeriod",
             [](TransmissionCommandTest& t) { t.sql("UPDATE Direttiva SET GestioneCommittenti = 'S'"); },
             {kCommittenti},
             kDatiControllati},
        Caso{"ClosingOnTheCentralYear",
             [](TransmissionCommandTest& t) {
                 t.chiusura("2009");
                 t.dialogs.expectMessage(kFineCorsoObbligo).withTitle("Controllo superato");
             },
             {kAvvisoData},
             kDatiControllati + QStringList{"apri"}},
        Caso{"ClosingWithoutTheNoticeObligation",
             [](TransmissionCommandTest& t) {
                 t.chiusura("2009");
                 t.sql("UPDATE Direttiva SET ObbligoFineCorso = 'N'");
                 t.dialogs.expectMessage(kFineCorsoLibero).withTitle("Controllo fine corso.");
             },
             {kAvvisoData},
             kDatiControllati + QStringList{"apri"}},
        Caso{"ClosingWithAnActivityWithoutTheNotice",
             [](TransmissionCommandTest& t) {
                 t.chiusura("2009");
                 t.services.rescript(t.percorso("NO_FINE_CORSO"),
                                     ScriptedReply::container(
                                         {kl::test::ContainerFile{"SenzaFineCorso.txt", {"#1001#"}}}));
                 t.dialogs.expectMessageContaining("Per le seguenti attività non risulta essere pervenuta");
             },
             {},
             kDatiControllati},
        Caso{"ClosingOnAnotherYearAnsweredNoTransmitsOnTheOldYear",
             [](TransmissionCommandTest& t) {
                 t.chiusura("2010");
                 t.dialogs.expectMessage(kFineCorsoObbligo);
                 t.dialogs.expectMessage(kAvvisoData);
                 t.dialogs.expectMessage(kAnnoCorrente).withTitle("Verifica coerenza Anno Solare/Anno Corrente");
                 t.dialogs.expectMessage(kCorrezione)
                     .withTitle("DPS di chiusura - Correzione dell'anno solare selezionato.")
                     .withButtons(kl::Buttons::YesNo)
                     .answer(kl::Answer::No);
             },
             {},
             kDatiControllati + QStringList{"apri"}}),
    NomeCaso<Caso>);

TEST_F(TransmissionCommandTest, RefusalsBeforeTheCentralChecksAskNothing) {
    conferma(kl::Answer::No);
    esegui();
    dialogs.verify();
    EXPECT_EQ(eventi, QStringList{"nota"});
    EXPECT_TRUE(services.requests().isEmpty());

    g_Quadrimestre = "3";
    g_QuadrimestreNum = 3;
    dialogs.expectMessage(kCoerenza).withTitle("Controllo coerenza periodo").withIcon(kl::Icon::Information);
    esegui();
    dialogs.verify();
    EXPECT_TRUE(services.requests().isEmpty());
}

// The refusal that the period is on the central archives when the service
// answers anything but "not transmitted"; a failed call has told its own
// failure and ends there.
TEST_F(TransmissionCommandTest, ThePeriodAlreadyCentralOnlyWhenTheServiceSaysSo) {
    for (const char* risposta : {"PERIODO GIA TRASMESSO", "periodo non trasmesso"}) {
        services.rescript(percorso("DPS_INVIATE"), ScriptedReply::text(risposta));
        conferma();
        dialogs.expectMessage(kGiaTrasmesso).withTitle(kl::applicationTitle());
        esegui();
        dialogs.verify();
        EXPECT_EQ(richiesteDi("CTRLCAMBIOCODICE"), 0) << risposta;
    }

    services.rescript(percorso("DPS_INVIATE"), ScriptedReply::refusal("servizio non disponibile"));
    conferma();
    dialogs.expectMessageContaining("servizio non disponibile").withTitle("Errore restituito dal Server");
    esegui();
    dialogs.verify();

    services.rescript(percorso("DPS_INVIATE"), ScriptedReply::text(""));
    conferma();
    dialogs.expectMessageContaining("Non è stato possibile verificare se i dati della dichiarazione di spesa");
    esegui();
    dialogs.verify();
    EXPECT_EQ(richiesteDi("CTRLCAMBIOCODICE"), 0);
    EXPECT_EQ(eventi, QStringList({"nota", "nota", "nota", "nota"}));
}

TEST_F(TransmissionCommandTest, TheClosingYearCorrectionMovesTheDeclarationAndNeverTransmits) {
    chiusura("2010");
    conferma();
    dialogs.expectMessage(kFineCorsoObbligo);
    dialogs.expectMessage(kAvvisoData);
    dialogs.expectMessage(kAnnoCorrente);
    dialogs.expectMessage(kCorrezione).answer(kl::Answer::Yes);
    dialogs.expectMessage(kCorretto).withTitle("Aggiornamento anno solare su DPS chiusura.");
    esegui();
    dialogs.verify();
    EXPECT_EQ(eventi, kDatiControllati);
    EXPECT_EQ(g_AnnoSolare, "2010");
    EXPECT_EQ(rows("SELECT AnnoSolare FROM Impostazioni"), QStringList{"2010"});
    EXPECT_EQ(number("SELECT Count(*) FROM Spese_Sostenute WHERE Quadrimestre = 99 AND AnnoSolare = 2010"), 3);
}

// A move that fails puts the database back: no confirmation, and the
// working context stays on the year the declaration is still on.
TEST_F(TransmissionCommandTest, AFailedMoveIsNotReportedAsDone) {
    chiusura("2010");
    conferma();
    dialogs.expectMessage(kFineCorsoObbligo);
    dialogs.expectMessage(kAvvisoData);
    dialogs.expectMessage(kAnnoCorrente);
    dialogs.expectMessage(kCorrezione).answer(kl::Answer::Yes);
    dialogs.expectMessageContaining("L'operazione di allineamento non è andata a buon fine");
    {
        kl::db::StatementFailure guasto("UPDATE \"Spese_Sostenute\"");
        esegui();
        EXPECT_TRUE(guasto.fired());
    }
    dialogs.verify();
    EXPECT_EQ(eventi, kDatiControllati);
    EXPECT_EQ(g_AnnoSolare, "2009");
    EXPECT_EQ(rows("SELECT AnnoSolare FROM Impostazioni"), QStringList{"2009"});
}

TEST_F(TransmissionCommandTest, IncompleteClosingSharesAreRecomputedAndTheCommandStillStops) {
    chiusura("2009");
    sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
    sql("INSERT INTO AziendeCorsiDichiarazioni (IdAttivita, AnnoSolare, Quadrimestre, AzIpAddress, AzCodice, "
        "AzCompSubCodice, ContribPubblico, ContribPrivato, CostoTotale) VALUES (1001, '2009', 99, '10.0.0.1', 7, 0, "
        "Null, Null, 0)");
    conferma();
    dialogs.expectMessageContaining("Per le seguenti attività i dati di maturato non sono completi.");
    // The recomputation runs, and finds no approved client company to share among.
    dialogs.expectMessageContaining("nessuna azienda committente trovata per l'attività formativa con Id=1001")
        .withTitle("Ricalcolo Quote Pubbliche e Private a Consuntivo");
    dialogs.expectMessage(kIncompletiChiusura);
    esegui();
    dialogs.verify();
    EXPECT_EQ(eventi, QStringList{"nota"});
    EXPECT_TRUE(services.requests().isEmpty());
}

}  // namespace transmission_command_test
