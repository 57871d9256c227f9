#include "IndMailOperator.h"
#include "support/Regia.h"
#include "../DpsFixture.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/PeriodRegisters.h"
#include "core/ReceiptsConnection.h"
#include "platform/db/StatementFailure.h"
#include "platform/ini/SettingsStore.h"
#include "platform/ui/RunMode.h"
#include "platform/ui/widgets/Forms.h"
#include "receipts/ReceiptsLink.h"
#include "support/TempFolder.h"
#include "support/fixtures/OtherWorkstation.h"
#include "transmission/TransmissionGlobals.h"
#include "transmission/windows/IndMail.h"
#include "transmission/windows/Trasmis.h"
#include "transmission/windows/frmInet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QString kFileTrasmis = "KL5500_DPS_2-5-31_2009-1_2009-1234.A417";

class TrasmisTest : public DpsFixture {
protected:
    TrasmisTest() {
        apri();
        ChiudiDbVX7310();
        ChiudiConnessioneVX7310();
        kl::setSettingsFolder(impostazioni.path());
        g_DataDichiarazione = "vecchia";
    }
    ~TrasmisTest() override {
        g_EmailValida = true;  // IndMail closes without its question
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        kl::setSettingsFolder(QString());
        g_ChiamanteIndMail.clear();
        g_EmailValida = false;
        g_FileDPS.clear();
    }
    static Trasmis& finestra() {
        Trasmis& f = Trasmis::instance();
        if (!f.isVisible()) f.showModeless();
        return f;
    }
    template <class T = QPushButton>
    static T* c(const char* nome) {
        return finestra().control<T>(nome);
    }
    // The operator's side of IndMail: the address typed and confirmed.
    void confermaIndirizzo(const QString& indirizzo) {
        regia.quando(IndMailPronta, [indirizzo] { DigitaEConfermaIndirizzo(indirizzo); });
    }
    QString inTrasmissioni(const QString& nome) const { return program.folder() + "/Trasmissioni/" + nome; }
    QString cartella() const { return QDir::toNativeSeparators(program.folder() + "/Trasmissioni"); }

    TempFolder impostazioni;
    Regia regia;
};

TEST_F(TrasmisTest, CaptionsOfAPeriodAndOfTheClosingDeclaration) {
    EXPECT_EQ(finestra().windowTitle(), "Trasmissione dei dati di costo");
    EXPECT_EQ(c<QLabel>("Label5")->text(), "Invio dei dati di costo alla Regione Valdorna tramite INTERNET");
    EXPECT_EQ(c<QLabel>("lblQuadrimestre")->text(), "1° quadrimestre");
    EXPECT_EQ(c<QLabel>("lblNumPratica")->text(), "2009/1234");
    EXPECT_EQ(finestra().helpContext(), 6000);
    finestra().unload();
    g_QuadrimestreNum = 99;
    g_Quadrimestre = "C";
    EXPECT_EQ(finestra().windowTitle(), "Trasmissione dei dati di Chiusura");
    EXPECT_EQ(c<QLabel>("Label5")->text(), "Invio dei dati di Chiusura alla Regione Valdorna tramite INTERNET");
    EXPECT_EQ(c<QLabel>("lblQuadrimestre")->text(), "CHIUSURA");
}

TEST_F(TrasmisTest, TheCopyIsOfferedOnlyForAPrintedPeriodAndNothingInTheOfficialsMode) {
    EXPECT_FALSE(c("cmdSalva")->isEnabled());
    finestra().unload();
    RegistraDataStampa("10/04/2009");
    EXPECT_TRUE(c("cmdSalva")->isEnabled());
    EXPECT_FALSE(c("cmdSalva")->icon().isNull());

    g_ModoEsecuzione = "FUNZIONARIO";
    dialogs.expectMessage("In modalità 'Funzionario' non è possibile effettuare la trasmissione.")
        .withTitle("Trasmissione Dati");
    c("cmdSend")->click();
    dialogs.expectMessage("In modalità 'Funzionario' non è possibile effettuare il salvataggio.")
        .withTitle("Salvataggio Dati");
    c("cmdSalva")->click();
    dialogs.verify();
    EXPECT_FALSE(QDir(program.folder() + "/Trasmissioni").exists());
    EXPECT_EQ(g_DataDichiarazione, "vecchia");
}

TEST_F(TrasmisTest, SendConfirmsTheDateThenOpensTheSendWindow) {
    const QString data = "La data di stampa che sta per essere trasmessa è: 02/03/2026\r\nConfermare?";
    const QString collegamento =
        righeMessaggio({"Attivazione collegamento con Internet.", "Procedere solo dopo aver aperto la connessione ",
                        "con il vostro Provider."});
    // No print recorded: No ends the command before the connection prompt.
    dialogs.expectMessage(data).withTitle("Conferma data stampa").answer(kl::Answer::No);
    c("cmdSend")->click();
    EXPECT_EQ(g_DataDichiarazione, "vecchia");
    // Yes takes today's date; Cancel at the connection prompt ends.
    dialogs.expectMessage(data).answer(kl::Answer::Yes);
    dialogs.expectMessage(collegamento).withTitle("Trasmissione dati").answer(kl::Answer::Cancel);
    c("cmdSend")->click();
    EXPECT_EQ(g_DataDichiarazione, "02/03/2026");
    EXPECT_FALSE(frmInet::isLoaded());
    // A recorded print: no question, the recorded date travels.
    RegistraDataStampa("10/04/2009");
    bool inviaMostrata = false;
    regia.quando([] { return frmInet::isLoaded() && frmInet::instance().isVisible(); },
                 [&] {
                     inviaMostrata = true;
                     frmInet::instance().unload();
                 });
    dialogs.expectMessage(collegamento).answer(kl::Answer::Ok);
    c("cmdSend")->click();
    dialogs.verify();
    EXPECT_TRUE(inviaMostrata);
    EXPECT_TRUE(g_DataDichiarazione.isEmpty());
}

TEST_F(TrasmisTest, TheCopyWrittenThroughIndMailMovesIntoTrasmissioni) {
    RegistraDataStampa("10/04/2009");
    confermaIndirizzo("anna@esempio.it");
    dialogs.expectMessage("Copia effettuata nella cartella " + cartella())
        .withTitle("Copia del file " + kFileTrasmis)
        .withIcon(kl::Icon::Information);
    c("cmdSalva")->click();
    dialogs.verify();
    EXPECT_TRUE(regia.finita());
    QFile copia(inTrasmissioni(kFileTrasmis));
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    const QByteArray testo = copia.readAll();
    EXPECT_TRUE(testo.contains("#anna@esempio.it#"));
    EXPECT_TRUE(testo.contains("#20090410#")) << "the recorded print date";
    EXPECT_FALSE(programFileExists(kFileTrasmis));
    EXPECT_EQ(numTrasm(), 1);
    EXPECT_EQ(g_dbVX7310, nullptr);

    // Again: the copy of the same name is never replaced.
    confermaIndirizzo("anna@esempio.it");
    dialogs.expectMessage("Il file " + kFileTrasmis + " è già presente nella cartella " + cartella());
    c("cmdSalva")->click();
    dialogs.verify();
    EXPECT_TRUE(programFileExists(kFileTrasmis)) << "the new file stays in the program folder";
    ASSERT_TRUE(copia.seek(0));
    EXPECT_EQ(copia.readAll(), testo);
    EXPECT_EQ(numTrasm(), 2);
}

TEST_F(TrasmisTest, TheCopyStopsAtEachRefusal) {
    RegistraDataStampa("10/04/2009");
    // A later period transmitted: the folder made, nothing else.
    ContaTrasmissionePeriodo(2009, 2, "2009/1234");
    dialogs
        .expectMessage(righeMessaggio({"Risulta essere già stata effettuata la trasmissione per un periodo successivo.",
                                       "Impossibile procedere."}))
        .withTitle("Trasmissione/Salvataggio non effettuabili.")
        .withIcon(kl::Icon::Critical);
    c("cmdSalva")->click();
    dialogs.verify();
    EXPECT_TRUE(QDir(program.folder() + "/Trasmissioni").exists());
    sql("DELETE FROM Trasmessi");

    // Another user in the receipts database.
    {
        kl::test::OtherWorkstation altra(g_PathMdbVX7310, program.receiptsPassword());
        dialogs.expectMessageContaining("Attenzione: altri utenti sono connessi alla base dati di VX7310.");
        c("cmdSalva")->click();
        dialogs.verify();
    }

    // IndMail closed without an address.
    regia.quando([] { return IndMail::isLoaded() && IndMail::instance().isVisible(); },
                 [] { IndMail::instance().control<QPushButton>("Cmd_X")->click(); });
    dialogs.expectMessageContaining("E' indispensabile inserire  e confermare").answer(kl::Answer::No);
    dialogs
        .expectMessage(righeMessaggio({"E' necessario specificare un indirizzo di posta",
                                       "elettronica per poter procedere al salvataggio dei dati."}))
        .withTitle("Salvataggio Dati");
    c("cmdSalva")->click();
    dialogs.verify();
    EXPECT_EQ(g_dbVX7310, nullptr);
    EXPECT_EQ(numTrasm(), -1);
    EXPECT_TRUE(QDir(program.folder() + "/Trasmissioni").isEmpty());
}

// Transmitted periods that cannot be read are told, and nothing is saved
// nor sent.
TEST_F(TrasmisTest, PeriodsThatCannotBeReadStopTheSave) {
    RegistraDataStampa("10/04/2009");
    finestra();
    // Should the save go on, IndMail is closed without an address.
    regia.quando([] { return IndMail::isLoaded() && IndMail::instance().isVisible(); },
                 [] { IndMail::instance().control<QPushButton>("Cmd_X")->click(); });
    kl::db::StatementFailure guasto("Trasmessi");
    dialogs.expectMessage("Errore durante la verifica dei periodi trasmessi")
        .withTitle("EsistePeriodoSuccessivoTX")
        .withIcon(kl::Icon::None);
    c("cmdSalva")->click();
    dialogs.verify();
    EXPECT_TRUE(guasto.fired());
    EXPECT_FALSE(IndMail::isLoaded() && IndMail::instance().isVisible());
    EXPECT_EQ(g_dbVX7310, nullptr);
    EXPECT_EQ(numTrasm(), -1);
    EXPECT_TRUE(QDir(program.folder() + "/Trasmissioni").isEmpty());
}

}  // namespace
