// The print command's checks, on the fixture dossier with the stand-in of
// the region's services.

#include "CommandChainFixture.h"

#include "core/Globals.h"
#include "menu/DeclarationSendChecks.h"
#include "menu/PrintCommand.h"
#include "platform/db/StatementFailure.h"
#include "support/fixtures/DatabaseListing.h"

namespace print_command_test {

using Caso = CasoCatena<class PrintCommandTest>;

using kl::test::ScriptedReply;

const QString kIncompleti = QStringLiteral(
    "Per la pratica 2009/1234, nella dichiarazione di spesa sul periodo 1 - 2009\r\ni dati di Contributo Pubblico e "
    "privato non sono completi.\r\nE' necessario verificarli/completarli accedendo alla sezione 'Calcolo del "
    "maturato pubblico'.\r\nNon è possibile procedere all'invio.");
const QString kCoerenza = QStringLiteral(
    "Non è possibile effettuare la stampa per il periodo 3/2009 in quanto non vi è coerenza \r\ntra il "
    "quadrimestre, l'anno solare e l'anno gestione della pratica (2009).\r\nPer maggiori dettagli consultare il "
    "paragrafo 'CONTROLLO DI COERENZA' nella sezione 'IMPOSTAZIONE CRITERI'\r\ndella guida in linea.");
const QString kNonDichiarato = QStringLiteral(
    "Per poter stampare l'Autocertificazione Spese / Chiusura occorre effettuare la Dichiarazione Costi / Chiusura "
    "per tutte le attività formative della pratica selezionata.");
const QString kRicevuteDomanda = kRicevuteManuali + "Procedere con la stampa?";
const QString kCommittenti = QStringLiteral(
    "La dichiarazione del periodo selezionato non è stata gestita con la versione aggiornata dell'applicativo.\r\n"
    "Mancano i dati degli allievi a livello di committente.");
const QString kAnnoDiverso = QStringLiteral(
    "L'anno solare della dichiarazione di spesa di chiusura ( 2009)\r\nnon coincide con l'anno corrente "
    "(2010).\r\nScegliendo 'Sì' è' possibile effettuare la correzione automatica.\r\nProcedere?");

// The fixture dossier ready for the print of period 1 of 2009: every
// activity declared at 0 euro (no maturato exceeded), no quote share in
// the receipts database (the amounts agree), no later period transmitted.
class PrintCommandTest : public CommandChainFixture {
public:
    void SetUp() override {
        g_StrutturaProgetto = "N";
        dichiarato(2009, 1);
        sqlReceipts("DELETE * FROM GiustifCorsi");
    }
    void esegui() { ComandoStampa(finestra, finestre()); }
    // The merged course, which no maturato check looks at, declares what the
    // receipts do not hold.
    void ricevuteDiverse() { sql("UPDATE Spese_Sostenute SET Euro = 100 WHERE IdAttivita = 1002"); }
    void committenti() { sql("UPDATE Direttiva SET GestioneCommittenti = 'S'"); }
    void rigaCommittente(const QString& contribPubblico) {
        sql("INSERT INTO AziendeCorsiDichiarazioni (IdAttivita, AnnoSolare, Quadrimestre, AzIpAddress, AzCodice, "
            "AzCompSubCodice, ContribPubblico, ContribPrivato, CostoTotale) VALUES (1001, '2009', 1, '10.0.0.1', 7, "
            "0, " +
            contribPubblico + ", 0, 0)");
    }
    void chiusura(const QByteArray& annoCentrale) {
        g_Quadrimestre = "C";
        g_QuadrimestreNum = 99;
        dichiarato(2009, 99);
        services.rescript(percorso("DATASISTEMA"), ScriptedReply::record({"2009/1234", "01/02/2010",
                                                                          "lunedì 03/01/" + annoCentrale, "x", "40"}));
    }
};

// How each refusal and question of the chain is shown.
QHash<QString, CommandChainFixture::Aspetto> aspetti() {
    using kl::Icon;
    const QString programma = kl::applicationTitle();
    return {{kIncompleti, {programma}},
            {kCoerenza, {programma}},
            {kNonDichiarato, {"Stampa Non Disponibile", Icon::Critical}},
            {kNonGestito, {"Stampa non effettuabile", Icon::Exclamation}},
            {kRicevuteObbligo, {"Stampa non effettuabile", Icon::Exclamation}},
            {kRicevuteDomanda, {"Possibile anomalia dati. Stampa effettuabile su conferma."}},
            {kCommittenti, {"Stampa non effettuabile", Icon::Exclamation}},
            {kAvvisoData, {"Data di sistema", Icon::Information}}};
}

class PrintCaseTest : public PrintCommandTest, public ::testing::WithParamInterface<CasoCatena<PrintCommandTest>> {};

TEST_P(PrintCaseTest, EndsAsTheChainSays) {
    GetParam().prepara(*this);
    for (const QString& m : GetParam().messaggi) dialogs.expectMessage(m);
    esegui();
    dialogs.verify();
    EXPECT_EQ(eventi, GetParam().eventi);
    controllaAspetto(aspetti());
}

INSTANTIATE_TEST_SUITE_P(
    Chain, PrintCaseTest,
    ::testing::Values(Caso{"AllPassedOpensThePrint",
                           [](PrintCommandTest&) {},
                           {},
                           QStringList{"nota"} + kAttesa + QStringList{"fineAttesa", "apri"}},
                      Caso{"ClientCompanySharesIncomplete",
                           [](PrintCommandTest& t) {
                               t.committenti();
                               t.rigaCommittente("Null");
                               t.dialogs.expectMessageContaining(
                                   "Per le seguenti attività i dati di maturato non sono completi.");
                           },
                           {kIncompleti},
                           {"nota"}},
                      Caso{"PeriodTransmittedPrintsAtOnceWhateverItsAmounts",
                           [](PrintCommandTest& t) {
                               t.trasmesso("2009", "1");
                               t.sql("UPDATE Spese_Sostenute SET Euro = 100");
                               t.sql("DELETE * FROM Spese_Sostenute WHERE IdAttivita = 1003");
                           },
                           {},
                           {"nota", "fineAttesa", "apri"}},
                      Caso{"IncoherentPeriod",
                           [](PrintCommandTest&) {
                               g_Quadrimestre = "3";
                               g_QuadrimestreNum = 3;
                           },
                           {kCoerenza},
                           {"nota"}},
                      Caso{"AnActivityNotDeclared",
                           [](PrintCommandTest& t) { t.sql("DELETE * FROM Spese_Sostenute WHERE IdAttivita = 1003"); },
                           {kNonDichiarato},
                           {"nota"}},
                      Caso{"TheDeclarationsReadFailingIsToldAndNothingElse",
                           [](PrintCommandTest& t) {
                               // A directive table not brought up to date: the reported types' list is empty.
                               g_TipoAttRendiconto = " )";
                               t.dialogs.expectMessageContaining("General (Tutti_Gestiti) - ")
                                   .withTitle("Contattare il V.M.T.")
                                   .withIcon(kl::Icon::Critical);
                           },
                           {},
                           {"nota"}},
                      Caso{"AboveMaturatoAnsweredNo",
                           [](PrintCommandTest& t) {
                               t.sql("UPDATE Spese_Sostenute SET Euro = 0.01 WHERE IdAttivita = 1001");
                               t.proseguiAnomalie = false;
                           },
                           {},
                           QStringList{"nota"} + kAttesa + QStringList{"anomalie"}},
                      Caso{"AboveMaturatoAnsweredYesGoesOn",
                           [](PrintCommandTest& t) {
                               t.sql("UPDATE Spese_Sostenute SET Euro = 0.01 WHERE IdAttivita = 1003");
                               t.sql("UPDATE Direttiva SET ObbligoGiustificativi = 'N'");
                               t.dialogs.expectMessage(kRicevuteDomanda).answer(kl::Answer::Yes);
                           },
                           {},
                           QStringList{"nota"} + kAttesa + QStringList{"anomalie", "fineAttesa", "apri"}},
                      Caso{"LaterPeriodTransmittedAndThisOneNeverPrinted",
                           [](PrintCommandTest& t) { t.trasmesso("2009", "C"); },
                           {kNonGestito},
                           QStringList{"nota"} + kAttesa + QStringList{"fineAttesa"}},
                      Caso{"LaterPeriodTransmittedAndAPrintRowWithoutDate",
                           [](PrintCommandTest& t) {
                               t.trasmesso("2010", "1");
                               t.stampato("2009", "1", "");
                           },
                           {kNonGestito},
                           QStringList{"nota"} + kAttesa + QStringList{"fineAttesa"}},
                      Caso{"LaterPeriodTransmittedAndThisOnePrintedSkipsTheReceipts",
                           [](PrintCommandTest& t) {
                               t.trasmesso("2009", "2");
                               t.stampato("2009", "1");
                               t.ricevuteDiverse();
                           },
                           {},
                           QStringList{"nota"} + kAttesa + QStringList{"fineAttesa", "apri"}},
                      Caso{"ReceiptsDifferAndAreMandatory",
                           [](PrintCommandTest& t) { t.ricevuteDiverse(); },
                           {kRicevuteObbligo},
                           QStringList{"nota"} + kAttesa + QStringList{"fineAttesa"}},
                      Caso{"ReceiptsDifferNotMandatoryAnsweredNo",
                           [](PrintCommandTest& t) {
                               t.ricevuteDiverse();
                               t.sql("UPDATE Direttiva SET ObbligoGiustificativi = 'N'");
                               t.dialogs.expectMessage(kRicevuteDomanda)
                                   .withTitle("Possibile anomalia dati. Stampa effettuabile su conferma.")
                                   .withButtons(kl::Buttons::YesNo)
                                   .answer(kl::Answer::No);
                           },
                           {},
                           QStringList{"nota"} + kAttesa + QStringList{"fineAttesa"}},
                      Caso{"ReceiptsDifferNotMandatoryAnsweredYes",
                           [](PrintCommandTest& t) {
                               t.ricevuteDiverse();
                               t.sql("UPDATE Direttiva SET ObbligoGiustificativi = 'N'");
                               t.dialogs.expectMessage(kRicevuteDomanda).answer(kl::Answer::Yes);
                           },
                           {},
                           QStringList{"nota"} + kAttesa + QStringList{"fineAttesa", "apri"}},
                      Caso{"ClientCompanyDossierWithoutRowsForThePeriod",
                           [](PrintCommandTest& t) { t.committenti(); },
                           {kCommittenti},
                           QStringList{"nota"} + kAttesa + QStringList{"fineAttesa"}},
                      Caso{"ClientCompanyDossierWithItsRows",
                           [](PrintCommandTest& t) {
                               t.committenti();
                               t.rigaCommittente("0");
                           },
                           {},
                           QStringList{"nota"} + kAttesa + QStringList{"fineAttesa", "apri"}},
                      Caso{"ClosingOnTheCentralYear",
                           [](PrintCommandTest& t) { t.chiusura("2009"); },
                           {kAvvisoData},
                           QStringList{"nota"} + kAttesa + QStringList{"fineAttesa", "apri"}},
                      Caso{"ClosingWithTheCentralCallFailing",
                           [](PrintCommandTest& t) {
                               t.chiusura("2009");
                               t.services.rescript(t.percorso("DATASISTEMA"),
                                                   ScriptedReply::text("data non disponibile"));
                               t.dialogs.expectMessage(kAvvisoData);
                               t.dialogs.expectMessageContaining("errore in fase di scarico della data di sistema");
                           },
                           {},
                           {"nota"}}),
    NomeCaso<Caso>);

TEST_F(PrintCommandTest, AnotherCentralYearOffersTheCorrectionAndEndsEitherWay) {
    chiusura("2010");
    const QStringList prima = rows("SELECT IdAttivita, AnnoSolare FROM Spese_Sostenute WHERE Quadrimestre = 99");
    dialogs.expectMessage(kAvvisoData);
    dialogs.expectMessage(kAnnoDiverso)
        .withTitle("Anno Solare non corretto")
        .withButtons(kl::Buttons::YesNo)
        .answer(kl::Answer::No);
    esegui();
    dialogs.verify();
    EXPECT_EQ(eventi, QStringList{"nota"});
    EXPECT_EQ(g_AnnoSolare, "2009");
    EXPECT_EQ(rows("SELECT IdAttivita, AnnoSolare FROM Spese_Sostenute WHERE Quadrimestre = 99"), prima);

    eventi.clear();
    dialogs.expectMessage(kAvvisoData);
    dialogs.expectMessage(kAnnoDiverso).answer(kl::Answer::Yes);
    esegui();
    dialogs.verify();
    EXPECT_EQ(eventi, QStringList{"nota"});
    EXPECT_EQ(g_AnnoSolare, "2010");
    EXPECT_EQ(rows("SELECT AnnoSolare FROM Impostazioni"), QStringList{"2010"});
    EXPECT_EQ(rows("SELECT IdAttivita, AnnoSolare FROM Spese_Sostenute WHERE Quadrimestre = 99 ORDER BY IdAttivita"),
              QStringList({"1001|2010", "1002|2010", "1003|2010"}));

    // Run again on the corrected year: the print opens.
    eventi.clear();
    dialogs.expectMessage(kAvvisoData);
    esegui();
    dialogs.verify();
    EXPECT_EQ(eventi, (QStringList{"nota"} + kAttesa + QStringList{"fineAttesa", "apri"}));
}

// A central date that is not a whole real dd/mm/yyyy is no year: the print
// command stops after the date's own message, offers no correction, and no
// table of either database changes.
TEST_F(PrintCommandTest, ACentralDateThatIsNotAWholeDateOffersNoCorrectionAndChangesNoTable) {
    chiusura("2010");
    const QString locale = kl::test::databasePicture(*g_dbKL5500);
    const QString ricevute = kl::test::databasePicture(*g_cnVX7310);
    for (const QByteArray data : {"31/12/09", "", "2010", "31-12-2010", "3l/12/2010"}) {
        SCOPED_TRACE(data.constData());
        services.rescript(percorso("DATASISTEMA"), ScriptedReply::record({"2009/1234", "01/02/2010", data, "x", "40"}));
        eventi.clear();
        dialogs.expectMessage(kAvvisoData);
        dialogs.expectMessage(messaggioDataNonLeggibile(QString::fromLatin1(data)))
            .withTitle("Richiesta non effettuabile")
            .withIcon(kl::Icon::Critical);
        esegui();
        dialogs.verify();
        EXPECT_EQ(eventi, QStringList{"nota"});
        EXPECT_EQ(g_AnnoSolare, "2009");
        EXPECT_EQ(kl::test::databasePicture(*g_dbKL5500), locale);
        EXPECT_EQ(kl::test::databasePicture(*g_cnVX7310), ricevute);
    }
    // A whole date of another year offers the correction as before.
    services.rescript(percorso("DATASISTEMA"),
                      ScriptedReply::record({"2009/1234", "01/02/2010", "31/12/2010", "x", "40"}));
    dialogs.expectMessage(kAvvisoData);
    dialogs.expectMessage(kAnnoDiverso).answer(kl::Answer::No);
    esegui();
    dialogs.verify();
    EXPECT_EQ(kl::test::databasePicture(*g_dbKL5500), locale);
}

// A move that fails puts the database back: the declaration is still on
// its year, and so is the working context.
TEST_F(PrintCommandTest, AFailedMoveLeavesTheWorkingContextOnTheDeclarationsYear) {
    chiusura("2010");
    dialogs.expectMessage(kAvvisoData);
    dialogs.expectMessage(kAnnoDiverso).answer(kl::Answer::Yes);
    dialogs.expectMessageContaining("L'operazione di allineamento non è andata a buon fine");
    {
        kl::db::StatementFailure guasto("UPDATE \"Spese_Sostenute\"");
        esegui();
        EXPECT_TRUE(guasto.fired());
    }
    dialogs.verify();
    EXPECT_EQ(g_AnnoSolare, "2009");
    EXPECT_EQ(rows("SELECT AnnoSolare FROM Impostazioni"), QStringList{"2009"});
    EXPECT_EQ(number("SELECT Count(*) FROM Spese_Sostenute WHERE Quadrimestre = 99 AND AnnoSolare = 2009"), 3);
}

TEST_F(PrintCommandTest, LaterPeriodsAreComparedAsText) {
    EXPECT_FALSE(EsistePeriodoSuccessivoTrasmessoStampa());
    trasmesso("2008", "3");
    trasmesso("2009", "1");
    EXPECT_FALSE(EsistePeriodoSuccessivoTrasmessoStampa());
    trasmesso("2009", "C");
    EXPECT_TRUE(EsistePeriodoSuccessivoTrasmessoStampa()) << "the closing declaration comes after its periods";
    g_Quadrimestre = "C";
    g_QuadrimestreNum = 99;
    trasmesso("2010", "1");
    EXPECT_FALSE(EsistePeriodoSuccessivoTrasmessoStampa()) << "nothing comes after the closing declaration";
}

}  // namespace print_command_test
