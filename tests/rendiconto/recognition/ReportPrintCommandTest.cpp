// The print command of the release-of-balance report: its questions, the
// check of earlier prints here and on the central archive, the mode, and
// each mode's exchange with the central services, as one outcome table.

#include "PrintCommandFakes.h"
#include "ReleaseOfBalanceFixture.h"

#include "core/Globals.h"
#include "platform/base/Clock.h"
#include "platform/db/Database.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/print/RecordingPrintDevice.h"
#include "rendiconto/recognition/ReportPrintCommand.h"
#include "support/PrintDoneMessage.h"

#include <QDir>
#include <QFile>

namespace {

using kl::test::ScriptedReply;

const QString kConferma =
    "La stampa del Verbale di Svincolo Saldo deve essere effettuata\r\nesclusivamente dal Revisore e non puo' essere "
    "annullata.\r\nProcedere con la stampa del Verbale di Svincolo Saldo?\r\n\r\n(E' necessario che la connessione "
    "ad internet sia attiva).";
const QString kModo = "E' possibile scegliere la modalità di stampa:";
const QString kGiaQui = "La stampa del verbale di svincolo saldo risulta essere già stata prodotta in precedenza.";
const QString kEffettuata = "Stampa Verbale di Svincolo Saldo effettuata.";

class ReportPrintCommandTest : public ReleaseOfBalanceFixture {
protected:
    void SetUp() override {
        prepara();
        preparaReport();
        services.script(QUrl(program.setting("CONNESSIONE", "BRINA")).path(),
                        ScriptedReply::text("RISPOSTA: OK;12345678901"));
        centrale("", "");
        services.script(percorso("SCRIVIDATAVERBALE"), ScriptedReply::text("OK"));
        services.script(percorso("LEGGIDATAVERBALE"), ScriptedReply::text("21/05/2010"));
        services.script(percorso("STAMPAVERBALE"), ScriptedReply::pdf("%PDF-1.4\n%%EOF"));
        services.script(percorso("RATASALDO"),
                        ScriptedReply::text("0#\r\n" +
                                            kl::test::replyContainer({{"Pratica_Rata.txt",
                                                                       {"#2009/1234#,#2009#,#A#,#1#,#40#,#6000#,#6000#,"
                                                                        "#15/03/2010#,##,##"}}})));
    }
    // The archive's check data: its reference date 20/05/2010 and an
    // earlier print's date.
    void centrale(const QByteArray& riferimento, const QByteArray& precedente) {
        services.rescript(percorso("CTRLDATIVERBALE"),
                          ScriptedReply::record({riferimento.isEmpty() ? "20/05/2010" : riferimento, precedente, "25",
                                                 "18", "45000.5", "", "", "", ""}));
    }
    // The services called, but the identity, by their INI keys.
    QStringList chiamati() const {
        QStringList chiavi;
        for (const auto& req : services.requests())
            for (const char* k :
                 {"CTRLDATIVERBALE", "SCRIVIDATAVERBALE", "LEGGIDATAVERBALE", "STAMPAVERBALE", "RATASALDO"})
                if (req.servicePath == percorso(k).toLatin1()) chiavi << k;
        return chiavi;
    }
    void confermato() {
        dialogs.expectMessage(kConferma).withTitle("Conferma Stampa Verbale Svincolo Saldo").answer(kl::Answer::Yes);
    }
    void modo(const QString& risposta) { dialogs.expectInputBox(kModo).answer(risposta); }
    void stampaQuiPrima() {
        sql("INSERT INTO VerbaleSvincoloSaldo (NumPratica, AnnoGestione, DataStampa, DenCorso) VALUES ('2009/1234', "
            "'2009', #04/30/2010#, 'Stampato prima')");
    }
    QString dataRiga() {
        return rows("SELECT Format(DataStampa, 'dd/mm/yyyy') FROM VerbaleSvincoloSaldo").value(0, "nessuna");
    }

    ComandiStampaProva strumenti;
    kl::ManualClock orologio;
    kl::ScopedClock orologioDiProva{orologio};
    std::shared_ptr<kl::RecordingPrintDevice> device = std::make_shared<kl::RecordingPrintDevice>();
    kl::ScopedPrinter stampante{device};
    FinestraStampaProva f;
};

TEST_F(ReportPrintCommandTest, TheReportFileModeRecordsThePrintCentrallyBeforePrinting) {
    confermato();
    modo("c");
    dialogs.expectMessage(kEffettuata);
    ComandoStampaVerbale(f);
    dialogs.verify();
    EXPECT_EQ(chiamati(), (QStringList{"CTRLDATIVERBALE", "RATASALDO", "SCRIVIDATAVERBALE", "LEGGIDATAVERBALE"}));
    EXPECT_EQ(dataRiga(), "21/05/2010");
    EXPECT_EQ(device->endedJobs().size(), 1u);
    EXPECT_TRUE(device->textStrings().contains("VERBALE DI SVINCOLO SALDO"));
    EXPECT_EQ(f.eventi.count("niente comandi"), 1);
    EXPECT_TRUE(f.eventi.contains("comandi"));
}

TEST_F(ReportPrintCommandTest, ALocalRowGivesACopyWithoutAnyRecordingCall) {
    stampaQuiPrima();
    centrale("20/05/2010", "01/01/2010");  // never warned with a local row
    confermato();
    dialogs
        .expectMessage(kGiaQui +
                       "\r\nProcedere comunque?\r\n(In questo caso è consigliata la stampa nella "
                       "modalità Crystal Report).")
        .withTitle("Stampa verbale di svincolo saldo")
        .answer(kl::Answer::Yes);
    modo("C");
    dialogs.expectMessage("Il Verbale di Svincolo Saldo risulta già essere stato stampato, effettuarne una copia?")
        .answer(kl::Answer::Yes);
    dialogs.expectMessage(kEffettuata);
    ComandoStampaVerbale(f);
    dialogs.verify();
    EXPECT_EQ(chiamati(), QStringList{"CTRLDATIVERBALE"});
    EXPECT_TRUE(device->textStrings().contains("Stampato prima"));

    // The copy declined, or the repeat declined: nothing printed.
    device->clear();
    confermato();
    dialogs.expectMessageContaining(kGiaQui).answer(kl::Answer::Yes);
    modo("C");
    dialogs.expectMessageContaining("effettuarne una copia?").answer(kl::Answer::No);
    ComandoStampaVerbale(f);
    confermato();
    dialogs.expectMessageContaining(kGiaQui).answer(kl::Answer::No);
    ComandoStampaVerbale(f);
    dialogs.verify();
    EXPECT_TRUE(device->endedJobs().empty());
}

// On a machine without a printer the copy's question comes before the
// print dialog, as every print's own question does: declined, no dialog;
// accepted, the dialog proposes the report's file in the program folder.
TEST_F(ReportPrintCommandTest, TheCopysQuestionComesBeforeThePrintDialog) {
    class NessunaStampante : public kl::RecordingPrintDevice {
    public:
        bool available() const override { return false; }
    };
    kl::ScopedPrinter nessuna(std::make_shared<NessunaStampante>());
    stampaQuiPrima();
    const QString pdf = QDir(program.folder()).filePath("copia.pdf");
    for (const bool copia : {false, true}) {
        SCOPED_TRACE(copia);
        confermato();
        dialogs.expectMessageContaining(kGiaQui).answer(kl::Answer::Yes);
        modo("C");
        dialogs.expectMessageContaining("effettuarne una copia?").answer(copia ? kl::Answer::Yes : kl::Answer::No);
        if (copia) {
            dialogs.expectPrinter().answer(pdf);
            // Into the file the dialog chose, which the closing message names.
            dialogs.expectMessage(kl::test::printedInto(pdf));
        }
        ComandoStampaVerbale(f);
        dialogs.verify();
    }
    QStringList proposti;
    for (const auto& r : dialogs.shown())
        if (r.kind == ScriptedDialogs::Kind::Printer) proposti << r.defaultText;
    EXPECT_EQ(proposti, QStringList{QDir(program.folder()).filePath("Verbale di svincolo saldo.pdf")});
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(chiamati(), (QStringList{"CTRLDATIVERBALE", "CTRLDATIVERBALE"}));
}

TEST_F(ReportPrintCommandTest, TheQuestionsAndChecksBeforeTheModeEndItAndAModeOutOfTheListIsTold) {
    const QString anomalia =
        "Si è verificato un errore durante le operazioni di verifica.\r\nNon è possibile procedere.\r\nE' possibile "
        "ritentare l'operazione. Se il problema persiste contattare l'assistenza riportando questo messaggio";
    // Declined at once.
    dialogs.expectMessage(kConferma).answer(kl::Answer::No);
    ComandoStampaVerbale(f);
    EXPECT_TRUE(services.requests().isEmpty());
    // A print recorded centrally only, on another date: warned, declined.
    centrale("20/05/2010", "10/05/2010");
    confermato();
    dialogs
        .expectMessage(
            "La stampa del verbale risulta essere già stata prodotta in data 10/05/2010\r\ne questo "
            "potrebbe rappresentare una anomalia.\r\nProcedere comunque?")
        .answer(kl::Answer::No);
    ComandoStampaVerbale(f);
    // The same date as the reference: no warning; a mode other than P or C
    // prints nothing, and says so.
    centrale("20/05/2010", "20/05/2010");
    const struct {
        const char* risposta;
        const char* detto;
    } modi[] = {{"", "Stampa annullata."},
                {"x", "Modalità di stampa 'X' non prevista (digitare 'P' oppure 'C'): stampa annullata."},
                {" C", "Modalità di stampa ' C' non prevista (digitare 'P' oppure 'C'): stampa annullata."}};
    for (const auto& m : modi) {
        confermato();
        modo(m.risposta);
        dialogs.expectMessage(m.detto).withTitle("Stampa verbale di svincolo saldo").withIcon(kl::Icon::Information);
        ComandoStampaVerbale(f);
    }
    // The archive's check fails.
    centrale("", "");
    services.rescript(percorso("CTRLDATIVERBALE"), ScriptedReply::record({"20/05/2010", "", "", "18"}));
    confermato();
    dialogs.expectMessage(anomalia).withTitle("Anomalia durante la verifica dei dati.");
    ComandoStampaVerbale(f);
    // A directive with reportable trainees warns first.
    sql("UPDATE Direttiva SET ObbligoAllieviRendicontabili = 'S'");
    confermato();
    dialogs.expectMessageContaining("DGR42 del 28/07/2008").withTitle("Pratica con gestione allievi rendicontabili.");
    dialogs.expectMessage(anomalia);
    ComandoStampaVerbale(f);
    dialogs.verify();
    EXPECT_EQ(dataRiga(), "nessuna");
    EXPECT_TRUE(device->endedJobs().empty());
    EXPECT_EQ(chiamati().count("SCRIVIDATAVERBALE"), 0);
}

TEST_F(ReportPrintCommandTest, AFailedRecordingOrReadBackPrintsNothing) {
    const struct {
        const char* caso;
        const char* chiave;
        ScriptedReply risposta;
        const char* messaggio;
    } casi[] = {
        {"recording refused", "SCRIVIDATAVERBALE", ScriptedReply::refusal("stampa non consentita"),
         "stampa non consentita"},
        {"recording error page", "SCRIVIDATAVERBALE", ScriptedReply::serverErrorPage(),
         "Si è verificato un errore sul server"},
        {"date not readable", "LEGGIDATAVERBALE", ScriptedReply::text("mai"),
         "Si è verificato un errore nello sarico dei dati."},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.caso);
        services.rescript(percorso(k.chiave), k.risposta);
        sql("DELETE * FROM Pratica_Rata");
        f.eventi.clear();
        confermato();
        modo("C");
        dialogs.expectMessageContaining(k.messaggio);
        ComandoStampaVerbale(f);
        dialogs.verify();
        EXPECT_EQ(dataRiga(), "nessuna");
        EXPECT_TRUE(device->endedJobs().empty());
        EXPECT_EQ(f.eventi.last(), "nascondi");
        EXPECT_TRUE(f.eventi.contains("comandi"));
        services.rescript(percorso("SCRIVIDATAVERBALE"), ScriptedReply::text("OK"));
    }
}

TEST_F(ReportPrintCommandTest, ThePdfModeStoresTheRowWithTheDateReadBack) {
    confermato();
    modo("p");
    dialogs.expectPrinter().answer("Ufficio");
    dialogs.expectMessage("Stampa effettuata.");
    ComandoStampaVerbale(f);
    dialogs.verify();
    EXPECT_EQ(chiamati(), (QStringList{"CTRLDATIVERBALE", "STAMPAVERBALE", "RATASALDO", "LEGGIDATAVERBALE"}));
    EXPECT_EQ(dataRiga(), "21/05/2010");
    EXPECT_TRUE(device->endedJobs().empty());  // the PDF went to the print command

    // With the row stored, the PDF prints again and nothing is read back.
    services.clearRequests();
    confermato();
    dialogs.expectMessageContaining(kGiaQui).answer(kl::Answer::Yes);
    modo("P");
    dialogs.expectPrinter().answer("Ufficio");
    dialogs.expectMessage("Stampa effettuata.");
    ComandoStampaVerbale(f);
    dialogs.verify();
    EXPECT_EQ(chiamati(), (QStringList{"CTRLDATIVERBALE", "STAMPAVERBALE", "RATASALDO"}));
}

// A report whose file cannot be written has not been printed: nothing is
// read back or stored, and the next print is a first one again, with no
// question on an earlier print, and is stored once its file is written.
TEST_F(ReportPrintCommandTest, ThePdfModeIntoAFileThatCannotBeWrittenRecordsNothing) {
    const QString verbale = "SELECT * FROM VerbaleSvincoloSaldo";
    const QStringList prima = rows(verbale);
    const QString manca = QDir(program.folder()).filePath("manca");
    const QString pdf = QDir(manca).filePath("verbale.pdf");
    confermato();
    modo("P");
    dialogs.expectPrinter().answer(pdf);
    dialogs.expectMessage(
        "Stampa PDF - Si è verificato il seguente errore:\r\n\r\n482 - Errore della stampante: "
        "impossibile scrivere " +
        QDir::toNativeSeparators(pdf) + ": la cartella " + QDir::toNativeSeparators(manca) +
        " non esiste. Ripetere la stampa e scegliere un altro file.");
    ComandoStampaVerbale(f);
    dialogs.verify();
    EXPECT_EQ(chiamati(), (QStringList{"CTRLDATIVERBALE", "STAMPAVERBALE", "RATASALDO"}));
    EXPECT_EQ(rows(verbale), prima);

    services.clearRequests();
    const QString scritto = QDir(program.folder()).filePath("verbale.pdf");
    confermato();
    modo("P");
    dialogs.expectPrinter().answer(scritto);
    dialogs.expectMessage(kl::test::printedInto(scritto));
    ComandoStampaVerbale(f);
    dialogs.verify();
    EXPECT_TRUE(QFile::exists(scritto));
    EXPECT_EQ(chiamati(), (QStringList{"CTRLDATIVERBALE", "STAMPAVERBALE", "RATASALDO", "LEGGIDATAVERBALE"}));
    EXPECT_EQ(dataRiga(), "21/05/2010");
}

}  // namespace
