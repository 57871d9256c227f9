#include "support/Regia.h"
#include "../CertificationData.h"
#include "../SendFixture.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "core/MessageLines.h"
#include "platform/base/Clock.h"
#include "platform/base/TextFile.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/print/RecordingPrintDevice.h"
#include "platform/ui/widgets/Forms.h"
#include "support/UnwritablePdf.h"
#include "transmission/TransmissionGlobals.h"
#include "transmission/windows/StCertSp.h"
#include "transmission/windows/frmInet.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <future>

namespace {

using kl::test::ContainerFile;
using kl::test::ScriptedReply;

const QString kCollegamento =
    righeMessaggio({"Attivazione collegamento con Internet.", "Procedere solo dopo aver aperto la connessione ",
                    "con il vostro Provider."});

// Period 1 (and the closing one) of 2009 declared, the reports in the
// program folder, the printer recording, directive structure "N".
class StCertSpTest : public SendFixture {
protected:
    StCertSpTest() {
        for (const int periodo : {1, 99})
            for (const QString& istruzione : dichiarazionePeriodo(periodo)) sql(istruzione);
        copiaReport(program.folder());
        g_PathMdb = g_dbKL5500->name();  // the reports' data file
        g_StrutturaProgetto = "N";
        g_DataDichiarazione.clear();
    }
    ~StCertSpTest() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_StrutturaProgetto.clear();
        g_PathMdb.clear();
        g_ParametriReport.clear();
        g_StampaInCorso = false;
    }
    static StCertSp& finestra() {
        StCertSp& f = StCertSp::instance();
        if (!f.isVisible()) f.showModeless();
        return f;
    }
    template <class T = QPushButton>
    static T* c(const char* nome) {
        return finestra().control<T>(nome);
    }
    static QString oggi() { return kl::clock().today().toString("dd/MM/yyyy"); }
    static void chiusura() {
        g_QuadrimestreNum = 99;
        g_Quadrimestre = "C";
    }
    void rispostaPeriodo(const QString& testo) {
        services.rescript(percorso("DPS_INVIATE"), ScriptedReply::text(testo.toLatin1()));
    }
    QStringList stampati() { return rows("SELECT Quadrimestre, DataStampa FROM Stampati"); }
    int richieste(const QString& chiave) {
        int n = 0;
        for (const auto& r : services.requests()) n += r.servicePath == percorso(chiave).toLatin1();
        return n;
    }

    std::shared_ptr<kl::RecordingPrintDevice> device = std::make_shared<kl::RecordingPrintDevice>();
    kl::ScopedPrinter printer{device};
};

TEST_F(StCertSpTest, LoadShowsThePeriodAndTheDateState) {
    EXPECT_EQ(finestra().windowTitle(), "Stampa Certificazione Spese");
    EXPECT_EQ(c<QLabel>("lblQuadrimestre")->text(), "1° quadrimestre");
    EXPECT_EQ(c<QLabel>("lblNumPratica")->text(), "2009/1234");
    EXPECT_EQ(c<QLabel>("lblDirettiva")->text(), "60");
    EXPECT_EQ(finestra().helpContext(), 4000);
    EXPECT_EQ(c<QLineEdit>("maskDataStampa")->text(), oggi());
    EXPECT_TRUE(c<QLineEdit>("maskDataStampa")->isEnabled());
    EXPECT_EQ(c<QLabel>("Label1")->text(),
              "Modificare la data di stampa nel caso in cui non corrisponda alla data reale. ");
    EXPECT_FALSE(finestra().control<QWidget>("Fra_Attesa")->isVisibleTo(&finestra()));
    finestra().unload();

    chiusura();
    sql("INSERT INTO Stampati (GrupOpe, Operatore, AnnoSolare, Quadrimestre, CodDiret, AnnGest, NumPratica, "
        "DataStampa) VALUES ('A', 417, '2009', 'C', 60, '2009', '2009/1234', '10/01/2010')");
    EXPECT_EQ(finestra().windowTitle(), "Stampa Certificazione di Chiusura");
    EXPECT_EQ(c<QLabel>("lblQuadrimestre")->text(), "CHIUSURA");
    EXPECT_EQ(c<QLineEdit>("maskDataStampa")->text(), "10/01/2010");
    EXPECT_FALSE(c<QLineEdit>("maskDataStampa")->isEnabled());
    EXPECT_EQ(c<QLabel>("Label1")->text(), "La data di stampa è quella che risulta essere stata inviata.");
}

// The roads of the definitive print of period 1 while no print is recorded,
// by the central archives' answer.
TEST_F(StCertSpTest, TheCentralArchivesGate) {
    const QString annullata =
        "Trasmissione annullata. Per poter effettuare la stampa della dichiarazione sarà necessario procedere alla "
        "trasmissione.";
    const QString giaPresente = righeMessaggio(
        {"Per la pratica 2009/1234 il periodo 1 - 2009", "risulta già essere presente sugli archivi centrali.",
         "E'possibile procedere ad una nuova stampa ma non ad una nuova trasmissione."});
    const QString nonVerificato =
        righeMessaggio({"Non è stato possibile verificare la presenza del periodo sugli archivi centrali.",
                        "La stampa definitiva non è stata eseguita: riprovare in un secondo momento."});
    const QString vuota =
        "Non è stato possibile verificare se i dati della dichiarazione di spesa del periodo sono presenti "
        "sull'archivio centrale.";
    struct Strada {
        const char* nome;
        QString risposta;
        std::function<void(ScriptedDialogs&)> dialoghi;
        bool inviaMostrata;
        bool stampata;
    };
    const Strada strade[] = {
        {"not transmitted, cancelled", "PERIODO NON TRASMESSO",
         [&](ScriptedDialogs& d) {
             d.expectMessage("Per poter procedere con la stampa è necessario effettuare la trasmissione.");
             d.expectMessage(kCollegamento).withTitle("Trasmissione dati").answer(kl::Answer::Cancel);
             d.expectMessage(annullata);
         },
         false, false},
        {"not transmitted, send window closed", "PERIODO NON TRASMESSO",
         [&](ScriptedDialogs& d) {
             d.expectMessage("Per poter procedere con la stampa è necessario effettuare la trasmissione.");
             d.expectMessage(kCollegamento).answer(kl::Answer::Ok);
             d.expectMessage("Stampa Effettuata.");
         },
         true, true},
        {"already transmitted", "PERIODO GIA TRASMESSO",
         [&](ScriptedDialogs& d) {
             d.expectMessage(giaPresente);
             d.expectMessage("Stampa Effettuata.");
         },
         false, true},
        {"query failed", "",
         [&](ScriptedDialogs& d) {
             d.expectMessage(vuota);
             d.expectMessage(nonVerificato).withTitle("Stampa");
         },
         false, false},
        {"neither answer", "periodo non trasmesso", [&](ScriptedDialogs& d) { d.expectMessage(nonVerificato); }, false,
         false},
    };
    for (const Strada& s : strade) {
        SCOPED_TRACE(s.nome);
        rispostaPeriodo(s.risposta);
        device->clear();
        bool inviaMostrata = false;
        Regia regia;
        if (s.inviaMostrata)
            regia.quando([] { return frmInet::isLoaded() && frmInet::instance().isVisible(); },
                         [&] {
                             inviaMostrata = true;
                             EXPECT_EQ(g_DataDichiarazione, oggi());
                             frmInet::instance().unload();
                         });
        s.dialoghi(dialogs);
        c("CmdConfer")->click();
        dialogs.verify();
        EXPECT_EQ(inviaMostrata, s.inviaMostrata);
        EXPECT_EQ(device->endedJobs().size(), s.stampata ? 2u : 0u);
        EXPECT_EQ(stampati(), s.stampata ? QStringList{"1|" + oggi()} : QStringList{});
        EXPECT_EQ(c("CmdAnnul")->text(), s.stampata ? "Esci" : "&Annulla");
        sql("DELETE FROM Stampati");
        finestra().unload();
    }
}

// While the definitive print waits for the central archives the window
// neither closes (its exit command, its title-bar button) nor starts the
// command again: the reply reaches the window that asked for it.
TEST_F(StCertSpTest, TheWindowStaysWhileTheDefinitivePrintWaits) {
    // The reply is held until the user has tried every command.
    std::promise<void> tentati;
    services.rescript(percorso("DPS_INVIATE"),
                      ScriptedReply::text("PERIODO GIA TRASMESSO").heldUntil(tentati.get_future().share()));
    const QPointer<StCertSp> w(&finestra());
    Regia regia;
    regia.quando([this] { return richieste("DPS_INVIATE") > 0; },
                 [w, &tentati] {
                     if (w) w->control<QPushButton>("CmdAnnul")->click();
                     if (w) w->close();
                     if (w) w->control<QPushButton>("CmdConfer")->click();
                     tentati.set_value();
                 });
    dialogs.expectMessageContaining("risulta già essere presente sugli archivi centrali.");
    dialogs.expectMessage("Stampa Effettuata.");
    w->control<QPushButton>("CmdConfer")->click();
    EXPECT_TRUE(regia.finita()) << "the commands were tried while the reply waited";
    dialogs.verify();
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->isUnloaded());
    EXPECT_EQ(richieste("DPS_INVIATE"), 1);
    EXPECT_EQ(stampati(), QStringList{"1|" + oggi()});
    w->control<QPushButton>("CmdAnnul")->click();
    EXPECT_TRUE(w->isUnloaded());
}

TEST_F(StCertSpTest, ARecordedPrintSkipsTheCentralQueryAndOnlyChangesTheDate) {
    sql("INSERT INTO Stampati (GrupOpe, Operatore, AnnoSolare, Quadrimestre, CodDiret, AnnGest, NumPratica, "
        "DataStampa) VALUES ('A', 417, '2009', '1', 60, '2009', '2009/1234', '10/04/2009')");
    dialogs.expectMessage("Stampa Effettuata.");
    c("CmdConfer")->click();
    dialogs.verify();
    EXPECT_EQ(richieste("DPS_INVIATE"), 0);
    EXPECT_EQ(device->endedJobs().size(), 2u);
    EXPECT_EQ(stampati(), QStringList{"1|10/04/2009"});
    EXPECT_EQ(g_DataDichiarazione, "10/04/2009");
}

TEST_F(StCertSpTest, AnInvalidDateStopsBeforeTheCentralQuery) {
    finestra();
    c<QLineEdit>("maskDataStampa")->setText("31/02/2009");
    dialogs.expectMessage("Inserire una data di stampa valida.");
    c("CmdConfer")->click();
    dialogs.verify();
    EXPECT_EQ(richieste("DPS_INVIATE"), 0);
    EXPECT_TRUE(device->endedJobs().empty());
    // A changed valid date is the one printed and recorded.
    rispostaPeriodo("PERIODO GIA TRASMESSO");
    c<QLineEdit>("maskDataStampa")->setText("05/01/2010");
    dialogs.expectMessageContaining("risulta già essere presente sugli archivi centrali.");
    dialogs.expectMessage("Stampa Effettuata.");
    c("CmdConfer")->click();
    dialogs.verify();
    EXPECT_EQ(stampati(), QStringList{"1|05/01/2010"});
}

// A definitive print whose PDF file cannot be written is the printer's
// error, told with the file and why: no "Stampa Effettuata.", and the new
// print date is not recorded.
TEST_F(StCertSpTest, ADefinitivePrintWhoseFileCannotBeWrittenRecordsNoDate) {
    const QStringList prima = stampati();
    const QString pdf = QDir(program.folder()).filePath("dichiarazione.pdf");
    kl::ScopedPrinter file(std::make_shared<kl::test::UnwritablePdf>(pdf));
    finestra();
    rispostaPeriodo("PERIODO GIA TRASMESSO");
    c<QLineEdit>("maskDataStampa")->setText("05/01/2010");
    dialogs.expectMessageContaining("risulta già essere presente sugli archivi centrali.");
    dialogs
        .expectMessage("482 - Errore della stampante: impossibile scrivere " + QDir::toNativeSeparators(pdf) +
                       ": al suo posto c'è una cartella. Ripetere la stampa e scegliere un altro file.")
        .withIcon(kl::Icon::Critical);
    c("CmdConfer")->click();
    dialogs.verify();
    EXPECT_EQ(stampati(), prima);
}

TEST_F(StCertSpTest, TheDateBoxTakesDigitsUnderItsMask) {
    QLineEdit* data = c<QLineEdit>("maskDataStampa");
    EXPECT_TRUE(data->inputMask().isEmpty());
    data->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(data->inputMask(), "99/99/9999;_");
    data->setText(QString());
    data->setCursorPosition(0);
    dialogs.expectMessage("Carattere non numerico").withTitle("Campo Numerico");
    QTest::keyClicks(data, "1a");
    QTest::keyClick(data, Qt::Key_Return);
    dialogs.verify();
    EXPECT_EQ(data->displayText(), "1_/__/____");
}

TEST_F(StCertSpTest, TheClosingPrintAsksForTheEndOfCourseNotices) {
    chiusura();
    rispostaPeriodo("PERIODO GIA TRASMESSO");
    const QString avviso =
        righeMessaggio({"Per poter procedere alla stampa della dichiarazione di spesa di chiusura DEFINITIVA ",
                        "è necessario verificare che per tutte le attività della pratica che lo prevedono ",
                        "sia stata effettuata la comunicazione di fine corso.",
                        "( è necessario che la connessione ad internet sia attiva )."});
    // The notice of the course is missing: nothing printed.
    services.script(percorso("NO_FINE_CORSO"),
                    ScriptedReply::container({ContainerFile{"SenzaFineCorso.txt", {"#1001#"}}}));
    dialogs.expectMessage(avviso).withTitle("Controllo fine corso").withIcon(kl::Icon::Information);
    dialogs.expectMessageContaining("Per le seguenti attività non risulta essere pervenuta tale comunicazione.");
    c("CmdConfer")->click();
    dialogs.verify();
    EXPECT_EQ(richieste("DPS_INVIATE"), 0);
    EXPECT_TRUE(device->endedJobs().empty());
    EXPECT_TRUE(stampati().isEmpty());

    // Every notice sent: the check passes, then the date and archives gates.
    services.rescript(percorso("NO_FINE_CORSO"), ScriptedReply::container({ContainerFile{"SenzaFineCorso.txt", {}}}));
    dialogs.expectMessage(avviso);
    dialogs
        .expectMessage(
            "La verifica è stata effettuata con successo. Verrà eseguita la stampa della dichiarazione di "
            "chiusura.")
        .withTitle("Controllo superato.");
    dialogs.expectMessage(righeMessaggio({"Per la pratica 2009/1234 il periodo C - 2009",
                                          "risulta già essere presente sugli archivi centrali.",
                                          "E'possibile procedere ad una nuova stampa ma non ad una nuova "
                                          "trasmissione."}));
    dialogs.expectMessage("Stampa Effettuata.");
    c("CmdConfer")->click();
    dialogs.verify();
    EXPECT_EQ(device->endedJobs().size(), 2u);
    EXPECT_EQ(stampati(), QStringList{"C|" + oggi()});
}

TEST_F(StCertSpTest, TheDraftRunsNoCheckAndRecordsNothing) {
    chiusura();
    dialogs.expectMessage("Stampa Bozza Effettuata.");
    c("cmdConferBozza")->click();
    dialogs.verify();
    EXPECT_TRUE(services.requests().isEmpty());
    EXPECT_EQ(device->endedJobs().size(), 2u);
    EXPECT_TRUE(stampati().isEmpty());
    EXPECT_EQ(c("CmdAnnul")->text(), "Esci");
    EXPECT_FALSE(finestra().control<QWidget>("Fra_Attesa")->isVisibleTo(&finestra()));
}

TEST_F(StCertSpTest, ThePrinterSetupChoosesThePrinterOfTheReports) {
    dialogs.expectPrinter();  // cancelled: the printer stays
    c("cmdImpostaStampante")->click();
    EXPECT_EQ(&kl::printer().device(), device.get());
    dialogs.expectPrinter().answer("Ufficio");
    c("cmdImpostaStampante")->click();
    dialogs.verify();
    EXPECT_NE(&kl::printer().device(), device.get());
}

TEST_F(StCertSpTest, TheMaturatiPrintWaitsForTheClosingCertification) {
    dialogs
        .expectMessage(
            "Per poter stampare l'elenco dei maturati pubblici rideterminati per le attività della "
            "pratica selezionata, è necessario compilare e stampare la certificazione di chiusura.")
        .withTitle("Stampa non disponibile");
    c("CmdStMaturati")->click();
    dialogs.verify();
    EXPECT_TRUE(device->endedJobs().empty());

    sql("INSERT INTO Stampati (GrupOpe, Operatore, AnnoSolare, Quadrimestre, CodDiret, AnnGest, NumPratica, "
        "DataStampa) VALUES ('A', 417, '2009', 'C', 60, '2009', '2009/1234', '10/01/2010')");
    sql("UPDATE Centri_di_Costo_Spese SET Cod_Conteggio = 2 WHERE Cod_Gruppo IN (2, 4)");
    g_IdAttivita = 1003;
    c("CmdStMaturati")->click();
    ASSERT_EQ(device->endedJobs().size(), 1u);
    EXPECT_TRUE(device->textStrings().contains("ELENCO DEI MATURATI PUBBLICI RIDETERMINATI"));
    EXPECT_EQ(g_IdAttivita, 1003);
}

}  // namespace
