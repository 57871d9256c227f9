#include "r1print/gate/DefinitiveGate.h"

#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/ProgramFolder.h"
#include "core/ReceiptsConnection.h"
#include "platform/base/AppError.h"
#include "platform/base/TextFile.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "printchecks/PrintChecksFixture.h"
#include "r1print/control/R1PrintGlobals.h"
#include "receipts/ReceiptsLink.h"
#include "services/ServiceCallFixture.h"
#include "transmission/TransmissionGlobals.h"

#include <QFile>
#include <QStringList>

namespace {

// The print-and-send window with scripted central services: it records
// what the gate asked, and its downloads leave the files its real calls
// leave.
class FinestraFinta : public FinestraCancello {
public:
    kl::HttpTransfer& trasferimento() override { return servizi.trasferimento(); }
    StatoTrasferimento statoTrasferimento() override { return servizi.statoTrasferimento(); }
    void mostraAttesa(bool visibile) override { servizi.mostraAttesa(visibile); }

    bool ControllaCambioCodiceOperatore() override { return registra("codice", codice); }
    bool ConsentiInvioRendiconto() override { return registra("stato", stato); }
    bool ScaricaDatiPratiche() override {
        if (scaricaSpese) kl::textfile::writeAll(kl::inProgramFolder("kl_spese.txt"), spese);
        return registra("spese", scaricaSpese);
    }
    bool ScaricaPartnerEdelegheVX7310() override {
        chiamate << "partner";
        if (erroreInatteso) kl::raiseError(3021);
        kl::textfile::writeAll(kl::inProgramFolder("CorsiPartner.txt"), "");
        kl::textfile::writeAll(kl::inProgramFolder("CorsiVociDelega.txt"), "");
        return true;
    }
    QString VerificaRichiestaSblocco() override {
        chiamate << "sblocco";
        return sblocco;
    }
    bool AnnullaRichiestaSblocco() override { return registra("annulla", annulla); }
    bool MostraScaricoTabelleDecodifica() override { return registra("tabelle", scaricaTabelle); }
    void MostraInvio() override { chiamate << "Invia"; }

    bool registra(const char* nome, bool esito) {
        chiamate << nome;
        return esito;
    }

    FinestraDiProva servizi;
    QStringList chiamate;
    bool codice = true, stato = true, scaricaSpese = true, annulla = true, erroreInatteso = false,
         scaricaTabelle = true;
    QString sblocco = "Richiesta non presente";
    QString spese;  // kl_spese.txt as downloaded
};

// The fixture dossier ready for the definitive print: every receipt paid,
// the consuntivo amounts matching the quote shares they have.
class DefinitiveGateTest : public PrintChecksFixture {
protected:
    void SetUp() override {
        buildDossier();
        sql("UPDATE Direttiva SET GestioneCommittenti = 'N', ObbligoChiusura = 'N', TipoCreaOperazione = 'M', "
            "TotContrConsuntivo = 'N'");
        sql("UPDATE Rendiconti SET RelazioneAttivita = 'Attività svolte come da progetto.', TotaleAnticipi = 0");
        sql("DELETE * FROM Consuntivi");
        sql("DELETE * FROM Riconosciuti");
        sqlReceipts("UPDATE Direttiva SET FlagForfaitCIF = 'N'");
        sqlReceipts("UPDATE ElencoGiustif SET DataQuietanza = #03/31/2009#");
        // Every approved expense of the dossier comes back from the region.
        const auto rs = snapshotLocale(
            "SELECT IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa, IdCorsoPrincipale FROM "
            "Corsi_Spese_Approvate");
        for (; !rs->eof(); rs->moveNext()) {
            QStringList campi;
            for (int i = 0; i < 5; ++i) campi << CampoInStringa(rs->field(i), "str");
            campi << "10"
                  << "0"
                  << "100"
                  << "10"
                  << "E";
            finestra.spese += "#" + campi.join("#,#") + "#\r\n";
        }
        rs->close();
        ChiudiConnessioneVX7310();
        g_TabDecodificaAggiornate = true;
        g_InvioDaStTrasm = false;
        g_TipoStampa.clear();
    }
    ~DefinitiveGateTest() override {
        g_Decentrato.clear();
        g_TabDecodificaAggiornate = false;
        g_InvioDaStTrasm = false;
        g_TipoStampa.clear();
    }
    void expectSpese() {
        dialogs.expectMessageContaining(
            "Per poter procedere deve essere effettuata una verifica sulle spese approvate.");
    }
    void expectCompletezza() { dialogs.expectMessageContaining("Verrà ora effettuata una serie di controlli"); }
    // Another process may open the receipts database exclusively.
    void expectReleased() {
        EXPECT_FALSE(g_cnVX7310);
        EXPECT_FALSE(g_dbVX7310);
        ApriConnessioneVX7310("ESCLUSIVO");
        ChiudiConnessioneVX7310();
    }

    FinestraFinta finestra;
};

TEST_F(DefinitiveGateTest, ACompleteReportReachesTheSendWindowAfterEveryCheck) {
    expectSpese();
    expectCompletezza();
    StampaDefinitivaETrasmissione(finestra);
    dialogs.verify();
    EXPECT_EQ(finestra.chiamate, (QStringList{"codice", "stato", "spese", "partner", "sblocco", "Invia"}));
    EXPECT_EQ(g_TipoStampa, "Definitiva");
    EXPECT_TRUE(g_InvioDaStTrasm);
    expectReleased();
}

// A dossier of either layout, current or older form, goes on to the checks
// (here, under a directive that requires them, up to its closing
// declarations, which the fixture has not made; otherwise through them to
// the send window).
TEST_F(DefinitiveGateTest, EveryFormsDossierGoesOnToTheChecks) {
    const struct {
        const char* layout;
        const char* obbligoChiusura;
    } casi[] = {{"P", "S"}, {"P", "N"}, {"M", "N"}, {"M", "S"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.layout) + c.obbligoChiusura);
        finestra.chiamate.clear();
        g_Decentrato = c.layout;
        sql(QString("UPDATE Direttiva SET ObbligoChiusura = '%1'").arg(c.obbligoChiusura));
        const bool chiusura = QString(c.obbligoChiusura) == "S";
        expectSpese();
        expectCompletezza();
        if (chiusura)
            dialogs.expectMessageContaining("Non risultano essere state gestite tutte le dichiarazioni di chiusura.");
        StampaDefinitivaETrasmissione(finestra);
        dialogs.verify();
        const QStringList controlli{"codice", "stato", "spese", "partner", "sblocco"};
        EXPECT_EQ(finestra.chiamate, chiusura ? controlli : controlli + QStringList{"Invia"});
        EXPECT_EQ(g_TipoStampa, "Definitiva");
        g_TipoStampa.clear();
        expectReleased();
    }
}

// A transmitted report goes from the central state straight to the send
// window, whatever that state says.
TEST_F(DefinitiveGateTest, ATransmittedReportGoesStraightToTheSendWindow) {
    g_RendicontoTrasmesso = true;
    g_TabDecodificaAggiornate = false;
    finestra.stato = false;
    g_InvioDaStTrasm = true;
    StampaDefinitivaETrasmissione(finestra);
    dialogs.verify();
    EXPECT_EQ(finestra.chiamate, (QStringList{"codice", "stato", "Invia"}));
    EXPECT_FALSE(g_InvioDaStTrasm);
    EXPECT_EQ(g_TipoStampa, "Definitiva");
    expectReleased();
}

TEST_F(DefinitiveGateTest, RefusalsEndTheGateWithTheirMessages) {
    // The operator code refused: nothing more is asked.
    finestra.codice = false;
    g_InvioDaStTrasm = true;
    StampaDefinitivaETrasmissione(finestra);
    EXPECT_EQ(finestra.chiamate, QStringList{"codice"});
    EXPECT_FALSE(g_InvioDaStTrasm);
    expectReleased();

    // The dossier's data cannot be downloaded.
    finestra.chiamate.clear();
    finestra.codice = true;
    finestra.scaricaSpese = false;
    expectSpese();
    dialogs
        .expectMessage(
            "A causa di una anomalia non è possibile effettuare la verifica sulle spese approvate.\r\nPotrebbe "
            "trattarsi di un problema temporaneo di connessione.\r\nE' opportuno riprovare tra qualche minuto.\r\nSe "
            "il problema persiste, contattare l'assistenza tecnica riportano questo messaggio.")
        .withTitle("Impossibile procedere con i controlli sulle spese.")
        .withIcon(kl::Icon::Information);
    StampaDefinitivaETrasmissione(finestra);
    dialogs.verify();
    EXPECT_EQ(finestra.chiamate, (QStringList{"codice", "stato", "spese"}));
    EXPECT_EQ(g_TipoStampa, "");
    expectReleased();
}

// The pending unlock request: No ends quietly, Yes cancels it and goes on,
// a check that cannot be made ends with its box and hides the wait panel.
TEST_F(DefinitiveGateTest, APendingUnlockRequest) {
    const char* domanda =
        "Per la pratica selezionata risulta essere stata inviata la Richiesta di sblocco del Rendiconto";
    for (const kl::Answer risposta : {kl::Answer::No, kl::Answer::Yes}) {
        finestra.chiamate.clear();
        finestra.sblocco = "Richiesta di sblocco del Rendiconto";
        expectSpese();
        dialogs.expectMessageContaining(domanda).withTitle("Verifica presenza richieste di sblocco").answer(risposta);
        if (risposta == kl::Answer::Yes) {
            dialogs.expectMessage("La richiesta di sblocco è stata annullata correttamente.");
            expectCompletezza();
        }
        StampaDefinitivaETrasmissione(finestra);
        dialogs.verify();
        EXPECT_EQ(finestra.chiamate.contains("Invia"), risposta == kl::Answer::Yes);
        EXPECT_EQ(finestra.chiamate.contains("annulla"), risposta == kl::Answer::Yes);
    }
    finestra.chiamate.clear();
    finestra.servizi.attesa.clear();
    finestra.sblocco = "Controllo non effettuabile";
    expectSpese();
    dialogs
        .expectMessageContaining(
            "La verifica sulla possibilità di inviare i dati del rendiconto non è andata a buon "
            "fine.")
        .withTitle("Verifica richieste di Sblocco.");
    StampaDefinitivaETrasmissione(finestra);
    dialogs.verify();
    EXPECT_FALSE(finestra.chiamate.contains("Invia"));
    EXPECT_EQ(finestra.servizi.attesa, QStringList{"nascondi"});
    expectReleased();
}

// The decoding tables are refreshed on the first pass of the run only.
TEST_F(DefinitiveGateTest, TheDecodingRefreshRunsOncePerRun) {
    g_TabDecodificaAggiornate = false;
    expectSpese();
    dialogs.expectMessageContaining("l'aggiornamento delle TABELLE di DECODIFICA.");
    dialogs.expectMessage("Aggiornamento tabelle di decodifica effettuato.");
    expectCompletezza();
    StampaDefinitivaETrasmissione(finestra);
    dialogs.verify();
    EXPECT_TRUE(g_TabDecodificaAggiornate);
    EXPECT_EQ(finestra.chiamate.count("tabelle"), 1);
    finestra.chiamate.clear();
    expectSpese();
    expectCompletezza();
    StampaDefinitivaETrasmissione(finestra);
    dialogs.verify();
    EXPECT_FALSE(finestra.chiamate.contains("tabelle"));

    // Both flag files: the refresh fails and the gate stops, the flag stays.
    g_TabDecodificaAggiornate = false;
    kl::textfile::writeAll(kl::inProgramFolder("installa.tab"), "");
    kl::textfile::writeAll(kl::inProgramFolder("aggiorna.tab"), "");
    finestra.chiamate.clear();
    expectSpese();
    dialogs.expectMessageContaining("l'aggiornamento delle TABELLE di DECODIFICA.");
    dialogs.expectMessageContaining("Rilevata presenza di entrambi i files INSTALLA.TAB e AGGIORNA.TAB.");
    dialogs.expectMessageContaining("L'aggiornamento delle tabelle di decodifica non è andato a buon fine,");
    StampaDefinitivaETrasmissione(finestra);
    dialogs.verify();
    EXPECT_FALSE(g_TabDecodificaAggiornate);
    EXPECT_FALSE(finestra.chiamate.contains("Invia"));

    // A download that failed (its window has said so) brings no table: the
    // update is not called done, and the checks do not run on the old ones.
    QFile::remove(kl::inProgramFolder("installa.tab"));
    QFile::remove(kl::inProgramFolder("aggiorna.tab"));
    finestra.scaricaTabelle = false;
    finestra.chiamate.clear();
    expectSpese();
    dialogs.expectMessageContaining("l'aggiornamento delle TABELLE di DECODIFICA.");
    dialogs.expectMessageContaining("L'aggiornamento delle tabelle di decodifica non è andato a buon fine,");
    StampaDefinitivaETrasmissione(finestra);
    dialogs.verify();
    EXPECT_FALSE(g_TabDecodificaAggiornate);
    EXPECT_EQ(finestra.chiamate.count("tabelle"), 1);
    EXPECT_FALSE(finestra.chiamate.contains("Invia"));
}

// An unexpected error in the middle of the gate reaches the caller with
// the receipts database released.
TEST_F(DefinitiveGateTest, AnUnexpectedErrorLeavesTheReceiptsDatabaseFree) {
    finestra.erroreInatteso = true;
    expectSpese();
    EXPECT_THROW(StampaDefinitivaETrasmissione(finestra), kl::AppError);
    dialogs.verify();
    expectReleased();
}

}  // namespace
