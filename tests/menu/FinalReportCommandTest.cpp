// The final-report command's checks, on the fixture dossier with the
// stand-in of the region's services.

#include "CommandChainFixture.h"

#include "core/Globals.h"
#include "menu/FinalReportCommand.h"
#include "platform/ui/RunMode.h"

namespace final_report_command_test {

using Caso = CasoCatena<class FinalReportCommandTest>;

using kl::test::ContainerFile;
using kl::test::ScriptedReply;

const QString kDirettive = QStringLiteral(
    "La tabella delle direttive non è aggiornata. Sarà possibile accedere a questa sezione solo dopo avere effettuato "
    "l'aggiornamento delle tabelle di decodifica.");
const QString kRiduzione = QStringLiteral(
    "ATTENZIONE: La pratica contiene attività per le quali, in base alla Nota Regionale del 30/03/2006 , è prevista la "
    "riduzione dei parametri di spesa approvati.\r\nLa pratica deve essere aggiornata in modo da ricalcolarli "
    "correttamente.");
const QString kAggiornaTabelle = QStringLiteral(
    "Deve essere effettuato l'aggiornamento delle tabelle di decodifica utilizzando l'opzione 'Aggiorna Base Dati'.");
const QString kChiusura = QStringLiteral(
    "La direttiva 60 - 2009 prevede l'obbligo della Comunicazione di Chiusura.\r\nPer la pratica 2009/1234 questa non "
    "risulta essere stata inviata.");
const QString kForza = QStringLiteral("Sei in modalità DEBUG, vuoi forzare l'avvenuta stampa e trasmissione?");
const QString kNessunaAttivita = QStringLiteral(
    "Nessuna attività non soppressa associata alla pratica selezionata. La fase di rendiconto finale non è "
    "disponibile.");
const QString kNonAmmesso =
    QStringLiteral("Per la pratica selezionata non è prevista la possibilità di rendicontazione finale");
const QString kRiscaricaVersione = QStringLiteral(
    "La pratica attualmente selezionata è stata scaricata prima dell'aggiornamento della procedura all'attuale Ver. "
    "6.4.9. Per accedere al rendiconto finale occorre prima riscaricare la pratica.");
const QString kBypass = QStringLiteral("Bypassare con alt + ctrl + pausa 'If ObbligoFineCorso Then', STOP?");
const QString kFineCorso = QStringLiteral(
    "Non è possibile accedere alla sezione del rendiconto. Occorre effettuare la comunicazione di fine corso di tutte "
    "le attività della pratica");
const QString kFineCorsoNonAggiornato = QStringLiteral(
    "La situazione dei corsi, relativamente al fine corso, non è aggiornata.\r\nUtilizzare la funzione di "
    "aggiornamento pratica presente all'interno della sezione rendiconto.");
const QString kCertificazione = QStringLiteral(
    "E' necessario compilare e stampare la certificazione di chiusura per la pratica selezionata prima di poterne "
    "effettuare il rendiconto");
const QString kOre = QStringLiteral(
    "La pratica attualmente selezionata è stata scaricata prima dell'aggiornamento della procedura all'attuale "
    "versione. Per accedere al rendiconto finale occorre prima riscaricare la pratica.");

// The fixture dossier fit for its final report: directive table complete,
// closing declaration complete, transmitted and printed in 2009, courses
// ended, layout "M".
class FinalReportCommandTest : public CommandChainFixture {
public:
    void SetUp() override {
        sql("UPDATE Direttiva SET TipoCreaOperazione = 'O'");
        sql("UPDATE Corsi SET FineCorso = True");
        dichiarato(2009, 99);
        trasmesso("2009", "C");
        stampato("2009", "C");
        g_RAmmesso = true;
        g_ProvPratica = "TO";
        g_Decentrato = "M";
        g_Versione = "Ver. 6.4.9";
    }
    void esegui() { ComandoRendiconto(finestra, finestre()); }
    void fineCorsoCentrale(const QList<QByteArray>& senzaFineCorso) {
        services.rescript(percorso("NO_FINE_CORSO"),
                          ScriptedReply::container({ContainerFile{"SenzaFineCorso.txt", senzaFineCorso}}));
    }
};

// How each refusal and question of the chain is shown.
QHash<QString, CommandChainFixture::Aspetto> aspetti() {
    using kl::Icon;
    const QString programma = kl::applicationTitle();
    return {{kDirettive, {programma}},
            {kRiduzione, {programma}},
            {kAggiornaTabelle, {programma}},
            {kChiusura, {"Accesso al Rendiconto non consentito", Icon::Information}},
            {kForza, {"Registra Stampa e TX."}},
            {kNessunaAttivita, {"Rendiconto non disponibile", Icon::Information}},
            {kNonAmmesso, {"RENDICONTO", Icon::Exclamation}},
            {kRiscaricaVersione, {"KL5500", Icon::Information}},
            {kBypass, {programma}},
            {kFineCorso, {programma}},
            {kFineCorsoNonAggiornato, {"Verifica fine corso.", Icon::Information}},
            {kCertificazione, {"RENDICONTO", Icon::Exclamation}},
            {kOre, {"KL5500", Icon::Information}}};
}

class FinalReportCaseTest : public FinalReportCommandTest, public ::testing::WithParamInterface<Caso> {};

TEST_P(FinalReportCaseTest, EndsAsTheChainSays) {
    GetParam().prepara(*this);
    for (const QString& m : GetParam().messaggi) dialogs.expectMessage(m);
    esegui();
    dialogs.verify();
    EXPECT_EQ(eventi, GetParam().eventi);
    controllaAspetto(aspetti());
}

INSTANTIATE_TEST_SUITE_P(
    Chain, FinalReportCaseTest,
    ::testing::Values(
        Caso{"AllPassedOpensTheWindow", [](FinalReportCommandTest&) {}, {}, {"apri"}},
        Caso{"DirectiveWithoutOperationKind",
             [](FinalReportCommandTest& t) {
                 t.sql("INSERT INTO Direttiva (CodDiret, AnnGest, TotContrConsuntivo) VALUES (61, '2009', 'S')");
             },
             {kDirettive},
             {}},
        Caso{"Directive33Of2006WithAnActivityToReduce",
             [](FinalReportCommandTest& t) {
                 t.sql("UPDATE Direttiva SET CodDiret = 33, AnnGest = '2006'");
                 t.sql("UPDATE Corsi SET DecurtazioneParametro = 'S', TipoRapporto = '' WHERE IdAttivita = 1002");
                 g_CodDiret = 33;
                 g_AnnGest = "2006";
             },
             {kRiduzione},
             {}},
        Caso{"AnotherDirectiveWithoutConsuntivoTotalsRunsTheDownload",
             [](FinalReportCommandTest& t) {
                 t.sql(
                     "INSERT INTO Direttiva (CodDiret, AnnGest, TipoCreaOperazione, TotContrConsuntivo) VALUES "
                     "(61, '2008', 'O', Null)");
             },
             {kAggiornaTabelle},
             {"scarica"}},
        Caso{"Directives14And19WithoutConsuntivoTotalsDoNotCount",
             [](FinalReportCommandTest& t) {
                 t.sql(
                     "INSERT INTO Direttiva (CodDiret, AnnGest, TipoCreaOperazione, TotContrConsuntivo) VALUES "
                     "(14, '2008', 'O', '')");
                 t.sql("INSERT INTO Direttiva (CodDiret, AnnGest, TipoCreaOperazione) VALUES (19, '2008', 'O')");
             },
             {},
             {"apri"}},
        Caso{"ClosingExpensesPresentButNotTransmitted",
             [](FinalReportCommandTest& t) { t.sql("DELETE * FROM Trasmessi"); },
             {kChiusura},
             {}},
        Caso{"AnActivityWithoutClosingExpenses",
             [](FinalReportCommandTest& t) { t.sql("DELETE * FROM Spese_Sostenute WHERE IdAttivita = 1003"); },
             {kChiusura},
             {}},
        Caso{"LowerCaseDebugAsksNothing",
             [](FinalReportCommandTest& t) {
                 t.sql("DELETE * FROM Trasmessi");
                 kl::setRawCommandLine("debug");
             },
             {kChiusura},
             {}},
        Caso{"DebugAnsweredNo",
             [](FinalReportCommandTest& t) {
                 t.sql("DELETE * FROM Trasmessi");
                 kl::setRawCommandLine("DEBUG");
                 t.dialogs.expectMessage(kChiusura);
                 t.dialogs.expectMessage(kForza)
                     .withTitle("Registra Stampa e TX.")
                     .withButtons(kl::Buttons::YesNo)
                     .answer(kl::Answer::No);
             },
             {},
             {}},
        Caso{"NoActivityOfTheOperator",
             [](FinalReportCommandTest& t) { t.sql("UPDATE Corsi SET Operatore = 418"); },
             {kNessunaAttivita},
             {}},
        Caso{"TransmittedFinalReportSkipsTheRest",
             [](FinalReportCommandTest& t) {
                 t.sql("UPDATE Corsi SET RendicontoTrasmesso = True");
                 t.sql("DELETE * FROM Stampati");
                 g_ProvPratica.clear();
                 g_RAmmesso = false;
             },
             {},
             {"apri"}},
        Caso{"FinalReportNotProvidedFor", [](FinalReportCommandTest&) { g_RAmmesso = false; }, {kNonAmmesso}, {}},
        Caso{"DossierOfAnOlderVersion",
             [](FinalReportCommandTest&) { g_ProvPratica.clear(); },
             {kRiscaricaVersione},
             {}},
        Caso{"CoursesWithoutNoticeCentrallyMissing",
             [](FinalReportCommandTest& t) {
                 t.sql("UPDATE Corsi SET FineCorso = False WHERE IdAttivita = 1001");
                 t.fineCorsoCentrale({"#1001#"});
                 t.dialogs.expectMessageContaining("Per le seguenti attività non risulta essere pervenuta");
             },
             {kFineCorso},
             {}},
        Caso{"CoursesWithoutNoticeLocallyOnlyAndAFinalReportOpenedBefore",
             [](FinalReportCommandTest& t) {
                 t.sql("UPDATE Corsi SET FineCorso = False WHERE IdAttivita = 1001");
                 t.sql(
                     "INSERT INTO Rendiconti (GrupOpe, Operatore, AnnGest, NumPratica) VALUES ('A', 417, '2009', "
                     "'2009/1234')");
                 t.fineCorsoCentrale({});
             },
             {kFineCorsoNonAggiornato},
             {"apri"}},
        Caso{"CoursesWithoutNoticeLocallyOnly",
             [](FinalReportCommandTest& t) {
                 t.sql("UPDATE Corsi SET FineCorso = False WHERE IdAttivita = 1001");
                 t.fineCorsoCentrale({});
             },
             {},
             {"apri"}},
        Caso{"NoticeNotRequiredAsksNoService",
             [](FinalReportCommandTest& t) {
                 t.sql("UPDATE Corsi SET FineCorso = False");
                 t.sql("UPDATE Direttiva SET ObbligoFineCorso = 'N'");
             },
             {},
             {"apri"}},
        Caso{"ClosingCertificationPrintedInAnotherYear",
             [](FinalReportCommandTest& t) { t.sql("UPDATE Stampati SET AnnoSolare = '2010'"); },
             {kCertificazione},
             {}},
        Caso{"LayoutPWithACourseWithoutHours",
             [](FinalReportCommandTest& t) {
                 g_Decentrato = "P";
                 t.sql("DELETE * FROM Stampati");
                 t.sql("UPDATE Corsi SET OreTeoria = 10, OrePratica = 10, OreStage = 10");
                 t.sql(
                     "UPDATE Corsi SET OreTeoria = Null, OrePratica = Null, OreStage = Null WHERE IdAttivita = "
                     "1002");
             },
             {kOre},
             {}},
        Caso{"LayoutPWithOnlyStageHoursMissing",
             [](FinalReportCommandTest& t) {
                 g_Decentrato = "P";
                 t.sql("DELETE * FROM Stampati");
                 t.sql("UPDATE Corsi SET OreTeoria = 10, OrePratica = 10, OreStage = Null");
             },
             {},
             {"apri"}},
        Caso{"AnyOtherLayoutEndsWithoutAWord", [](FinalReportCommandTest&) { g_Decentrato = "X"; }, {}, {}}),
    NomeCaso<Caso>);

TEST_F(FinalReportCommandTest, DebugAnsweredYesRecordsTheClosingDeclarationAndOpensAtOnce) {
    sql("DELETE * FROM Trasmessi");
    sql("DELETE * FROM Stampati");
    g_RAmmesso = false;  // a later check that would refuse
    kl::setRawCommandLine("DEBUG");
    dialogs.expectMessage(kChiusura).withTitle("Accesso al Rendiconto non consentito").withIcon(kl::Icon::Information);
    dialogs.expectMessage(kForza).answer(kl::Answer::Yes);
    esegui();
    dialogs.verify();
    EXPECT_EQ(eventi, QStringList{"apri"});
    EXPECT_EQ(rows("SELECT AnnoSolare, Quadrimestre, NumTrasm FROM Trasmessi"), QStringList{"2009|C|1"});
    EXPECT_EQ(rows("SELECT AnnoSolare, Quadrimestre FROM Stampati"), QStringList{"2009|C"});
    EXPECT_TRUE(services.requests().isEmpty());
}

TEST_F(FinalReportCommandTest, DebugShowsTheEndOfCourseNoticeThenGoesOn) {
    kl::setRawCommandLine("DEBUG");
    dialogs.expectMessage(kBypass).withButtons(kl::Buttons::Ok);
    esegui();
    dialogs.verify();
    EXPECT_EQ(eventi, QStringList{"apri"});
}

TEST_F(FinalReportCommandTest, Directive13EndsItsCoursesEvenWhenALaterCheckRefuses) {
    sql("UPDATE Direttiva SET CodDiret = 13");
    sql("UPDATE Corsi SET CodDiret = 13");
    sql("UPDATE Trasmessi SET CodDiret = 13");
    sql("UPDATE Stampati SET CodDiret = 13, AnnoSolare = '2010'");
    sql("UPDATE Corsi SET FineCorso = False");
    sql("UPDATE Direttiva SET ObbligoFineCorso = 'N'");
    g_CodDiret = 13;
    const QStringList prima = rows("SELECT IdAttivita, FineCorso FROM Corsi ORDER BY IdAttivita");
    dialogs.expectMessage(kCertificazione);
    esegui();
    dialogs.verify();
    EXPECT_TRUE(eventi.isEmpty());
    EXPECT_NE(rows("SELECT IdAttivita, FineCorso FROM Corsi ORDER BY IdAttivita"), prima);
    EXPECT_EQ(number("SELECT Count(*) FROM Corsi WHERE IdAttivita = 1001 AND FineCorso = True"), 1);
}

TEST_F(FinalReportCommandTest, DirectiveTableCheckCountsEmptyAndNullOperationKinds) {
    EXPECT_TRUE(VerificaTabellaDirettiva());
    sql("INSERT INTO Direttiva (CodDiret, AnnGest, TipoCreaOperazione) VALUES (61, '2009', '')");
    EXPECT_FALSE(VerificaTabellaDirettiva());
}

}  // namespace final_report_command_test
