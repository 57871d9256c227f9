#include "../../../services/ServiceCallFixture.h"
#include "support/Regia.h"

#include "core/Globals.h"
#include "core/ProgramVersion.h"
#include "platform/ui/widgets/Forms.h"
#include "rendiconto/auditor/windows/RichiestaRevisore.h"
#include "support/ModalOpening.h"
#include "transmission/TransmissionGlobals.h"
#include "transmission/windows/frmInetRend.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <future>

namespace {

using kl::test::ScriptedReply;

class RichiestaRevisoreTest : public ServiceCallFixture {
protected:
    RichiestaRevisoreTest() {
        dossier = kl::test::FixtureDossier::sample();
        costruisci();
        g_ProvPratica = "TO";
    }
    ~RichiestaRevisoreTest() override {
        resetVersioneProgramma();
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static RichiestaRevisore& finestra() { return RichiestaRevisore::instance(); }
    template <class T>
    static T* controllo(const char* nome) {
        return finestra().control<T>(nome);
    }
    static QString testo(const char* nome) { return controllo<QLabel>(nome)->text(); }
};

TEST_F(RichiestaRevisoreTest, TheWindowShowsTheDossierAndKeepsThePermissionsOfTheProgram) {
    g_ConsentiStampaDefinitiva = true;
    g_ConsentiInvioDati = false;
    g_ConsentiInvioConsuntivo = true;
    EXPECT_EQ(finestra().windowTitle(), "Richiesta del Revisore  e  Invio dati di Consuntivo.");
    EXPECT_EQ(testo("lblNumPratica"), "2009/1234");
    EXPECT_EQ(testo("lblAnnoGestione"), "2009");
    EXPECT_EQ(testo("lblDirettiva"), "60");
    EXPECT_EQ(testo("LblInf2"), "");
    EXPECT_EQ(controllo<QPushButton>("CmdDataSistema")->text(), "Data Richiesta");
    EXPECT_EQ(controllo<QPushButton>("CmdDataSistema")->toolTip(),
              "effettua lo scarico della data di sistema del Server della Regione.");
    EXPECT_EQ(testo("Label8"), "Data richiesta revisore");
    EXPECT_EQ(testo("lblEsci"), "Annulla Trasmissione / Esci");
    QStringList gruppi;
    for (const QGroupBox* g : finestra().findChildren<QGroupBox*>()) gruppi << g->title();
    EXPECT_TRUE(gruppi.contains("Stampa BOZZA del Consuntivo"));
    EXPECT_TRUE(gruppi.contains("Trasmissione  e Stampa DEFINITIVA"));
    for (const char* comando : {"CmdStampa40Bozza", "CmdStampa40Def", "cmdSend", "cmdAiuto", "CmdEsci"})
        EXPECT_FALSE(controllo<QPushButton>(comando)->icon().isNull()) << comando;
    EXPECT_TRUE(g_ConsentiStampaDefinitiva && !g_ConsentiInvioDati && g_ConsentiInvioConsuntivo);
    // An empty masked box holds no date.
    EXPECT_EQ(finestra().dataRichiesta(), "");
    controllo<QLineEdit>("maskDataRichiesta")->setText("15/03/2010");
    EXPECT_EQ(finestra().dataRichiesta(), "15/03/2010");
    finestra().impostaDataRichiesta("4/3/2010");
    EXPECT_EQ(finestra().dataRichiesta(), "04/03/2010");
    controllo<QLineEdit>("maskDataRichiesta")->setText("12/0");
    EXPECT_EQ(finestra().dataRichiesta(), "12/0_/____");
}

TEST_F(RichiestaRevisoreTest, TheCentralStateFillsTheBoxAndTheStatusLineShowsTheTransfer) {
    const QString pagina = percorso("ESTRAIDATAREVISORE");
    services.script(pagina, ScriptedReply::record({"2009/1234", "", "15/03/2010", "A1", "39"}));
    finestra().ScaricaData();
    EXPECT_EQ(controllo<QLineEdit>("maskDataRichiesta")->text(), "15/03/2010");
    EXPECT_FALSE(controllo<QLineEdit>("maskDataRichiesta")->isEnabled());
    EXPECT_TRUE(g_ConsentiStampaDefinitiva && g_ConsentiInvioDati && g_ConsentiInvioConsuntivo);
    EXPECT_EQ(testo("LblInf2"), "") << "cleared once the reply is read";

    // A refused reply leaves the last stage of the transfer on show.
    services.script(percorso("DATASISTEMA"), ScriptedReply::refusal("pratica"));
    dialogs.expectMessageContaining("Si è verificato un errore in fase di scarico dei dati.");
    finestra().AggiornaConsentiInvio40();
    dialogs.verify();
    EXPECT_EQ(testo("LblInf2"), "... Downloading in corso ... ");

    services.rescript(pagina, ScriptedReply::record({"2009/1234", "", "15/03/2010", "", "39"}));
    dialogs.expectMessageContaining("non risulta essere stato trasmesso l'atto di adesione");
    finestra().ScaricaData();
    dialogs.verify();
    EXPECT_FALSE(controllo<QPushButton>("cmdSend")->isEnabled());
}

TEST_F(RichiestaRevisoreTest, TheWindowStaysWhileARequestWaits) {
    // The reply is held until the user has tried to close the window.
    std::promise<void> tentato;
    services.script(percorso("ESTRAIDATAREVISORE"), ScriptedReply::record({"2009/1234", "", "15/03/2010", "A1", "39"})
                                                        .heldUntil(tentato.get_future().share()));
    bool chiusa = true;
    Regia regia;
    regia.quando([this] { return !services.requests().isEmpty(); },
                 [&] {
                     chiusa = finestra().close();
                     tentato.set_value();
                 });
    finestra().ScaricaData();
    EXPECT_TRUE(regia.finita());
    EXPECT_FALSE(chiusa);
    ASSERT_TRUE(RichiestaRevisore::isLoaded());
    EXPECT_EQ(finestra().dataRichiesta(), "15/03/2010");
    EXPECT_TRUE(finestra().close());
    EXPECT_FALSE(RichiestaRevisore::isLoaded());
}

// While a command waits for a central reply the exit command neither closes
// the window nor asks anything, and no command starts again: the reply
// reaches the window that asked for it.
TEST_F(RichiestaRevisoreTest, TheExitWaitsForTheCommandThatIsRunning) {
    g_ConsuntivoStampato = true;
    g_ConsentiInvioConsuntivo = false;  // the exit asks nothing
    // The reply is held until the user has pressed both commands.
    std::promise<void> premuti;
    services.script(percorso("DATASISTEMA"), ScriptedReply::record({"2009/1234", "", "15/03/2010", "A1", "39"})
                                                 .heldUntil(premuti.get_future().share()));
    const QPointer<RichiestaRevisore> w(&finestra());
    Regia regia;
    regia.quando([this] { return !services.requests().isEmpty(); },
                 [w, &premuti] {
                     if (w) w->control<QPushButton>("CmdEsci")->click();
                     if (w) w->control<QPushButton>("CmdDataSistema")->click();
                     premuti.set_value();
                 });
    dialogs.expectMessageContaining("verrà eseguito lo scarico della data di sistema").answer(kl::Answer::Yes);
    w->control<QPushButton>("CmdDataSistema")->click();
    dialogs.verify();
    EXPECT_TRUE(regia.finita());
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->isUnloaded());
    EXPECT_EQ(w->dataRichiesta(), "15/03/2010");
    EXPECT_EQ(services.requests().size(), 1);
    g_ConsentiInvioConsuntivo = false;
    w->control<QPushButton>("CmdEsci")->click();
    EXPECT_TRUE(w->isUnloaded());
    g_ConsuntivoStampato = false;
    g_ConsentiStampaDefinitiva = g_ConsentiInvioDati = false;
}

// The version before a transmission, on the window's own transfer object:
// the lowest and latest versions against this one, the state letter, an
// empty reply and a refusal.
TEST_F(RichiestaRevisoreTest, TheVersionCheckBeforeATransmission) {
    impostaVersioneProgramma({2, 1, 10});
    const QString versione = "La presente versione dell'applicativo ( 2.1.10 ) ";
    struct Caso {
        ScriptedReply risposta;
        bool esito;
        QString messaggio;
        QString titolo;
    };
    const Caso casi[] = {
        {ScriptedReply::fields({"2.1.10", "2.1.10", "N"}), true, "", ""},
        {ScriptedReply::fields({"2.1.1", "2.1.2", "N"}), true,
         versione + "non è la più recente.\r\nSi consiglia di scaricare da Internet la nuova versione: 2.1.2\r\nLa "
                    "trasmissione avverrà comunque.",
         "Controllo Versione"},
        // As texts 2.1.10 sorts before 2.1.9.
        {ScriptedReply::fields({"2.1.9", "2.1.9", "N"}), false,
         versione + "non è autorizzata a trasmettere.\r\nScaricare da Internet la nuova versione: 2.1.9",
         "Controllo Versione"},
        {ScriptedReply::fields({"2.1.10", "2.1.10", "A", "Trasmissioni sospese"}), false, "Trasmissioni sospese",
         "Trasmissione"},
        {ScriptedReply::text(""), false,
         "Errore in risposta del server. La risposta non contiene alcuna informazione. Impossibile effettuare la "
         "trasmissione. Contattare il servizio di assistenza V.M.T. riportando questo messaggio.",
         "KL5500 - Controllo Versione"},
        {ScriptedReply::refusal("chiave"), false, "", "Errore restituito dal Server"},
    };
    for (const Caso& c : casi) {
        services.rescript(percorso("VERSIONE"), c.risposta);
        if (!c.titolo.isEmpty()) {
            if (c.messaggio.isEmpty())
                dialogs.expectMessageContaining("ERRORE: chiave").withTitle(c.titolo);
            else
                dialogs.expectMessage(c.messaggio).withTitle(c.titolo);
        }
        EXPECT_EQ(finestra().ControllaVersioneTrasmissione(), c.esito) << c.risposta.body.toStdString();
        dialogs.verify();
    }
}

// The consuntivo data go through the final report's send window, shown
// modally in the mode that sends only them.
TEST_F(RichiestaRevisoreTest, TheConsuntivoGoesThroughTheFinalReportSendWindow) {
    bool aperta = false;
    QString tipo;
    kl::test::allApertura<frmInetRend>(aperta, [&] { tipo = g_TipoInvioRend; });
    InvioConsuntivo(finestra());
    EXPECT_TRUE(aperta);
    EXPECT_EQ(tipo, "Solo Dati Consuntivo");
    EXPECT_EQ(g_TipoInvioRend, "");
    EXPECT_FALSE(frmInetRend::isLoaded());
}

// The commands answer their clicks: the draft asks first, the exit closes
// at once when nothing is left to send, and asks otherwise.
TEST_F(RichiestaRevisoreTest, TheCommandsAnswerTheirClicks) {
    dialogs.expectMessageContaining("bozza del Consuntivo").withTitle("Conferma Stampa").answer(kl::Answer::No);
    controllo<QPushButton>("CmdStampa40Bozza")->click();
    dialogs.verify();
    EXPECT_EQ(finestra().helpContext(), 6000);

    g_ConsuntivoStampato = true;
    g_ConsuntivoTrasmesso = false;
    g_ConsentiInvioConsuntivo = true;
    dialogs.expectMessageContaining("Uscire comunque?").answer(kl::Answer::No);
    controllo<QPushButton>("CmdEsci")->click();
    dialogs.verify();
    EXPECT_TRUE(RichiestaRevisore::isLoaded());
    g_ConsentiInvioConsuntivo = false;
    controllo<QPushButton>("CmdEsci")->click();
    EXPECT_FALSE(RichiestaRevisore::isLoaded());
    g_ConsuntivoStampato = false;
}

}  // namespace
