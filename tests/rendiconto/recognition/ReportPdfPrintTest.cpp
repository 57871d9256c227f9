// The release-of-balance report printed as the central services' PDF: the
// print command's path (search path, then typed), the PDF kept as bytes,
// the job sent to the chosen printer and looked for in its queue, the
// time-out questions, then the instalments; a recording print command and
// queue lister stand in for the system's.

#include "PrintCommandFakes.h"
#include "ReleaseOfBalanceFixture.h"

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "core/cFileINI.h"
#include "platform/base/Clock.h"
#include "platform/base/TextFile.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/print/RecordingPrintDevice.h"
#include "platform/ui/RunMode.h"
#include "rendiconto/recognition/ReportPdfPrint.h"
#include "support/FileSizeLimit.h"
#include "support/PrintDoneMessage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {

using kl::test::ScriptedReply;

// A small PDF, with bytes no Windows-1252 text keeps and a "<H".
const char kPdfBytes[] = "%PDF-1.4\n%\x81\x8d\x8f\x90\x9d <Hx\n1 0 obj <<>> endobj\ntrailer <<>>\n%%EOF";
const QByteArray kPdf(kPdfBytes, sizeof kPdfBytes - 1);
const QString kNonAvviata =
    "Dopo %1 secondi la stampa appare ancora non avviata.\r\nAspettare altri 30 secondi?\r\n\r\n(NOTA: nonostante "
    "questo messaggio, la stampa potrebbe comunque essere stata prodotta: in questo caso cliccare su NO)";

class ReportPdfPrintTest : public ReleaseOfBalanceFixture {
protected:
    void SetUp() override {
        prepara();
        services.script(QUrl(program.setting("CONNESSIONE", "BRINA")).path(),
                        ScriptedReply::text("RISPOSTA: OK;12345678901"));
        services.script(percorso("STAMPAVERBALE"), ScriptedReply::pdf(kPdf));
        services.script(percorso("RATASALDO"),
                        ScriptedReply::text("0#\r\n" +
                                            kl::test::replyContainer({{"Pratica_Rata.txt",
                                                                       {"#2009/1234#,#2009#,#A#,#1#,#40#,#6000#,#6000#,"
                                                                        "#15/03/2010#,##,##"}}})));
    }
    ~ReportPdfPrintTest() override { g_ModoEsecuzione.clear(); }
    using Lavoro = ComandiStampaProva::Lavoro;
    void comandi(Lavoro lavoro, bool conLp = true, bool conLpq = true) { strumenti.installa(lavoro, conLp, conLpq); }
    QString percorsoIni() {
        g_cFileINI.setSezione("ACROBAT READER");
        return g_cFileINI.Leggi("pathACROBATexe", "?");
    }
    QList<kl::test::ReceivedRequest> richieste() const {
        QList<kl::test::ReceivedRequest> r;
        for (const auto& req : services.requests())
            if (!req.path.contains("brina")) r << req;
        return r;
    }
    bool pdfRimasto() const { return QFile::exists(kl::inProgramFolder("VerbaleSvincoloSaldo.pdf")); }

    ComandiStampaProva strumenti;
    kl::ManualClock orologio;
    kl::ScopedClock orologioDiProva{orologio};
    FinestraStampaProva f;
};

TEST_F(ReportPdfPrintTest, ThePdfIsPrintedAsItCameThenTheInstalmentsAreLoaded) {
    dialogs.expectPrinter().answer("Ufficio");
    dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa verbale di svincolo saldo");
    EXPECT_TRUE(StampaVerbaleSvincoloSaldoPDF(f));
    dialogs.verify();
    // The command found on the search path is kept for the next print.
    EXPECT_EQ(percorsoIni(), strumenti.filePath("lp"));
    QFile stampato(strumenti.filePath("registro.pdf"));
    ASSERT_TRUE(stampato.open(QIODevice::ReadOnly));
    EXPECT_EQ(stampato.readAll(), kPdf + "\r\n");
    EXPECT_EQ(kl::textfile::readAll(strumenti.filePath("registro.argomenti")).trimmed(),
              "-d Ufficio -t VerbaleSvincoloSaldo.pdf " + kl::inProgramFolder("VerbaleSvincoloSaldo.pdf"));
    EXPECT_FALSE(pdfRimasto());
    EXPECT_GE(orologio.elapsedMs(), 3000);  // the pause before the command
    EXPECT_EQ(rows("SELECT TipoRata & ProgrRata FROM Pratica_Rata"), QStringList{"A1"});
    const QList<kl::test::ReceivedRequest> r = richieste();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].servicePath.toStdString(), percorso("STAMPAVERBALE").toStdString());
    EXPECT_EQ(r[1].servicePath.toStdString(), percorso("RATASALDO").toStdString());
    for (const auto& req : r)
        EXPECT_EQ(req.query, "v_anno=2009&v_pratica1=2009/1234&brina_id=12345678901&gruppo=A&codice=417");
    EXPECT_EQ(f.eventi.first(), "niente comandi");
    EXPECT_TRUE(f.eventi.contains("comandi"));
    EXPECT_EQ(f.eventi.last(), "nascondi");
}

TEST_F(ReportPdfPrintTest, TheOfficialsReportComesFromItsOwnPageAndTheInstalmentsFromTheirs) {
    g_ModoEsecuzione = "FUNZIONARIO";
    const QString funzionario = percorso("STAMPAVERBALE").replace("StampaVerbale.jsp", "StampaVerbaleF.jsp");
    services.script(funzionario, ScriptedReply::pdf(kPdf));
    dialogs.expectMessage(
        "Modalità 'FUNZIONARIO': E' comunque possibile effettuare la stampa per l'operatore "
        "A-417\r\n e scaricare i dati della rata sulla pratica.");
    dialogs.expectPrinter().answer("Ufficio");
    dialogs.expectMessage("Stampa effettuata.");
    EXPECT_TRUE(StampaVerbaleSvincoloSaldoPDF(f));
    dialogs.verify();
    const QList<kl::test::ReceivedRequest> r = richieste();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].servicePath.toStdString(), funzionario.toStdString());
    EXPECT_EQ(r[1].servicePath.toStdString(), percorso("RATASALDO").toStdString());
}

TEST_F(ReportPdfPrintTest, TheJobIsFollowedByTheIdThePrintCommandGivesOrItsRefusalIsShown) {
    const QString file = kl::inProgramFolder("VerbaleSvincoloSaldo.pdf");
    const struct {
        const char* caso;
        Lavoro lavoro;
        QString stampante;  // empty: the dialog accepted with no printer named
        QString argomenti;
        QString messaggio;
        bool errore;
    } casi[] = {
        {"queued", Lavoro::Accodato, "Ufficio", "-d Ufficio -t VerbaleSvincoloSaldo.pdf " + file, "Stampa effettuata.",
         false},
        {"default destination", Lavoro::Accodato, "", "-t VerbaleSvincoloSaldo.pdf " + file, "Stampa effettuata.",
         false},
        {"refused", Lavoro::Rifiutato, "Ufficio", "-d Ufficio -t VerbaleSvincoloSaldo.pdf " + file,
         "Stampa PDF - Si è verificato il seguente errore:\r\n\r\nlp: The printer or class does not exist.", true},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.caso);
        comandi(k.lavoro);
        const qint64 inizio = orologio.elapsedMs();
        if (k.stampante.isEmpty())
            dialogs.expectPrinter().answer(kl::Answer::Ok);
        else
            dialogs.expectPrinter().answer(k.stampante);
        if (k.errore)
            dialogs.expectMessage(k.messaggio)
                .withTitle("Contattare il servizio di assistenza V.M.T. riportando questo messaggio")
                .withIcon(kl::Icon::Critical);
        else
            dialogs.expectMessage(k.messaggio).withTitle("Stampa verbale di svincolo saldo");
        // The instalments come either way; a refused job is no print.
        EXPECT_EQ(StampaVerbaleSvincoloSaldoPDF(f), !k.errore);
        EXPECT_EQ(rows("SELECT TipoRata & ProgrRata FROM Pratica_Rata"), QStringList{"A1"});
        dialogs.verify();
        EXPECT_EQ(kl::textfile::readAll(strumenti.filePath("registro.argomenti")).trimmed(), k.argomenti);
        EXPECT_LT(orologio.elapsedMs() - inizio, 30000) << "no time-out waited";
        EXPECT_FALSE(pdfRimasto());
    }
}

TEST_F(ReportPdfPrintTest, AMissingQueueListerIsToldBeforeAnyRequest) {
    comandi(Lavoro::Accodato, true, false);
    dialogs.expectMessageContaining("è necessario il programma lpq, che elenca la coda di stampa")
        .withTitle("Programma lpq non individuato!")
        .withIcon(kl::Icon::Critical);
    EXPECT_FALSE(StampaVerbaleSvincoloSaldoPDF(f));
    dialogs.verify();
    EXPECT_TRUE(richieste().isEmpty());
    EXPECT_EQ(f.eventi.last(), "nascondi");
}

TEST_F(ReportPdfPrintTest, AJobNeverQueuedIsAskedAboutEveryThirtySeconds) {
    // The queue holds an older job of the same document name: only the id
    // the print command gave counts.
    comandi(Lavoro::NonAccodato);
    dialogs.expectPrinter().answer("Ufficio");
    dialogs.expectMessage(kNonAvviata.arg(30)).withTitle("TIME-OUT stampa verbale").answer(kl::Answer::Yes);
    dialogs.expectMessage(kNonAvviata.arg(60)).withButtons(kl::Buttons::YesNo).answer(kl::Answer::No);
    dialogs.expectMessage("Se la stampa non è stata prodotta, individuare il problema e ritentare.")
        .withIcon(kl::Icon::Information);
    EXPECT_TRUE(StampaVerbaleSvincoloSaldoPDF(f));
    dialogs.verify();
    EXPECT_FALSE(pdfRimasto());
    EXPECT_GE(orologio.elapsedMs(), 63000);
    EXPECT_EQ(richieste().size(), 2);
}

TEST_F(ReportPdfPrintTest, ACancelledPrinterDialogPrintsNothingButTheInstalmentsStillCome) {
    dialogs.expectPrinter().answer("");
    dialogs.expectMessage("Stampa annullata.").withTitle("Stampa verbale di svincolo saldo");
    EXPECT_FALSE(StampaVerbaleSvincoloSaldoPDF(f)) << "no print to record";
    dialogs.verify();
    EXPECT_FALSE(pdfRimasto());
    EXPECT_FALSE(QFile::exists(strumenti.filePath("registro.argomenti")));
    EXPECT_EQ(rows("SELECT TipoRata & ProgrRata FROM Pratica_Rata"), QStringList{"A1"});
}

// On a machine without a printer the print dialog proposes the report's
// file in the program folder, as every print does; the PDF printed into it
// is the one the services sent.
TEST_F(ReportPdfPrintTest, WithoutAPrinterTheDialogProposesTheReportsFileInTheProgramFolder) {
    class NessunaStampante : public kl::RecordingPrintDevice {
    public:
        bool available() const override { return false; }
    };
    kl::ScopedPrinter nessuna(std::make_shared<NessunaStampante>());
    const QString proposto = QDir(program.folder()).filePath("Verbale di svincolo saldo.pdf");
    dialogs.expectPrinter().answer(proposto);
    dialogs.expectMessage(kl::test::printedInto(proposto)).withTitle("Stampa verbale di svincolo saldo");
    EXPECT_TRUE(StampaVerbaleSvincoloSaldoPDF(f));
    dialogs.verify();
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown().front().defaultText, proposto);
    QFile stampato(proposto);
    ASSERT_TRUE(stampato.open(QIODevice::ReadOnly));
    EXPECT_EQ(stampato.readAll(), kPdf + "\r\n");
}

// A file chosen in the dialog that cannot be written is told as every
// print's file is, with the file and the reason, and the report counts as
// not printed; the instalments still come.
TEST_F(ReportPdfPrintTest, AFileThatCannotBeWrittenIsToldWithItsReasonAndIsNoPrint) {
    const QString cartella = QDir(program.folder()).filePath("verbale.pdf");
    ASSERT_TRUE(QDir().mkpath(cartella));
    const QString manca = QDir(program.folder()).filePath("manca");
    const struct {
        const char* caso;
        QString file;
        QString motivo;
    } casi[] = {
        {"a folder that is not there", QDir(manca).filePath("verbale.pdf"),
         "la cartella " + QDir::toNativeSeparators(manca) + " non esiste"},
        {"a folder where it goes", cartella, "al suo posto c'è una cartella"},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.caso);
        dialogs.expectPrinter().answer(k.file);
        dialogs
            .expectMessage(
                "Stampa PDF - Si è verificato il seguente errore:\r\n\r\n482 - Errore della stampante: "
                "impossibile scrivere " +
                QDir::toNativeSeparators(k.file) + ": " + k.motivo + ". Ripetere la stampa e scegliere un altro file.")
            .withIcon(kl::Icon::Critical);
        EXPECT_FALSE(StampaVerbaleSvincoloSaldoPDF(f));
        dialogs.verify();
        EXPECT_FALSE(pdfRimasto());
        EXPECT_FALSE(QFileInfo::exists(QDir(manca).filePath("verbale.pdf")));
        EXPECT_EQ(rows("SELECT TipoRata & ProgrRata FROM Pratica_Rata"), QStringList{"A1"}) << "the instalments came";
    }
}

// A disk that fills while the dialog is up: the file chosen keeps what it
// held, the print is told as not done and is no print.
TEST_F(ReportPdfPrintTest, AFileOnAFullDiskIsToldAndIsNoPrint) {
    const QString scelto = QDir(program.folder()).filePath("verbale.pdf");
    const QByteArray prima(900, 'v');
    {
        QFile f(scelto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(prima), prima.size());
    }
    std::optional<kl::test::FileSizeLimit> pieno;
    dialogs.expectPrinter().answer(scelto).andDo([&] { pieno.emplace(16); });
    dialogs
        .expectMessage(
            "Stampa PDF - Si è verificato il seguente errore:\r\n\r\n482 - Errore della stampante: "
            "impossibile scrivere " +
            QDir::toNativeSeparators(scelto) +
            ": lo spazio sul disco è esaurito. Ripetere la stampa e scegliere un altro file.")
        .withIcon(kl::Icon::Critical)
        .andDo([&] { pieno.reset(); });
    EXPECT_FALSE(StampaVerbaleSvincoloSaldoPDF(f)) << "no print to record";
    dialogs.verify();
    QFile letto(scelto);
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
    EXPECT_EQ(letto.readAll(), prima);
}

// The received document itself chosen as the file to print into (the
// dialog lists the program folder): the document stays as the file printed,
// named by the closing message, and the print counts.
TEST_F(ReportPdfPrintTest, TheReceivedDocumentChosenAsTheFileIsKept) {
    const QString documento = kl::inProgramFolder("VerbaleSvincoloSaldo.pdf");
    dialogs.expectPrinter().answer(documento);
    dialogs.expectMessage(kl::test::printedInto(documento)).withTitle("Stampa verbale di svincolo saldo");
    EXPECT_TRUE(StampaVerbaleSvincoloSaldoPDF(f));
    dialogs.verify();
    QFile stampato(documento);
    ASSERT_TRUE(stampato.open(QIODevice::ReadOnly));
    EXPECT_EQ(stampato.readAll(), kPdf + "\r\n");
}

TEST_F(ReportPdfPrintTest, AMissingCommandIsTypedUntilItIsValidOrGivenUp) {
    comandi(Lavoro::Accodato, false);
    const QString domanda =
        "Si vuole procedere con l'indicazione manuale del percorso di installazione di ACROBAT "
        "READER ?";
    dialogs.expectMessageContaining(domanda).answer(kl::Answer::No);
    dialogs.expectMessageContaining("ATTENZIONE: Per la stampa del verbale di svincolo saldo")
        .withTitle("Percorso ACROBAT READER non individuato!");
    EXPECT_FALSE(StampaVerbaleSvincoloSaldoPDF(f));
    dialogs.verify();
    EXPECT_TRUE(services.requests().isEmpty());
    EXPECT_EQ(percorsoIni(), "");
    EXPECT_EQ(f.eventi.last(), "nascondi");

    // An empty answer, a path with "&" and a missing file are refused.
    comandi(Lavoro::Accodato);
    const QString lp = strumenti.filePath("lp");
    QFile::rename(lp, strumenti.filePath("stampa&"));
    QFile::copy(strumenti.filePath("stampa&"), strumenti.filePath("stampa"));
    QFile(strumenti.filePath("stampa")).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    for (const QString& risposta : {QString(), strumenti.filePath("stampa&"), strumenti.filePath("manca")}) {
        dialogs.expectMessageContaining(domanda).answer(kl::Answer::Yes);
        dialogs.expectInputBox("Inserire il percorso di installazione").answer(risposta);
        dialogs.expectMessage("Percorso non valido o programma non trovato!").withTitle("Installazione ACROBAT READER");
    }
    dialogs.expectMessageContaining(domanda).answer(kl::Answer::Yes);
    dialogs.expectInputBox().answer(strumenti.filePath("stampa"));
    dialogs.expectPrinter().answer("Ufficio");
    dialogs.expectMessage("Stampa effettuata.");
    EXPECT_TRUE(StampaVerbaleSvincoloSaldoPDF(f));
    dialogs.verify();
    EXPECT_EQ(percorsoIni(), strumenti.filePath("stampa"));
}

TEST_F(ReportPdfPrintTest, ARefusedReportPrintsNothingAndAsksNoInstalments) {
    const struct {
        const char* caso;
        ScriptedReply risposta;
        const char* messaggio;
    } casi[] = {
        {"refused", ScriptedReply::text("errore: verbale non disponibile"), "verbale non disponibile"},
        {"server page", ScriptedReply::serverErrorPage(), "Si è verificato un errore sul server"},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.caso);
        services.rescript(percorso("STAMPAVERBALE"), k.risposta);
        services.clearRequests();
        f.eventi.clear();
        dialogs.expectMessageContaining(k.messaggio);
        EXPECT_FALSE(StampaVerbaleSvincoloSaldoPDF(f));
        dialogs.verify();
        EXPECT_EQ(richieste().size(), 1);
        EXPECT_FALSE(pdfRimasto());
        EXPECT_EQ(f.eventi.last(), "nascondi");
        EXPECT_TRUE(f.eventi.contains("comandi"));
    }
    // A refused instalment reply makes the result false after the print.
    services.rescript(percorso("STAMPAVERBALE"), ScriptedReply::pdf(kPdf));
    services.rescript(percorso("RATASALDO"), ScriptedReply::text("<h1>manutenzione</h1>"));
    dialogs.expectPrinter().answer("Ufficio");
    dialogs.expectMessage("Stampa effettuata.");
    dialogs.expectMessageContaining("Si è verificato un errore sul server");
    EXPECT_FALSE(StampaVerbaleSvincoloSaldoPDF(f));
    dialogs.verify();
}

TEST(TroncaStringaAlNul, CutsAtTheFirstNul) {
    QString testo = QString("abc") + QChar(u'\0') + "def";
    EXPECT_EQ(TroncaStringaAlNul(testo), "abc");
    EXPECT_EQ(testo, "abc");
    QString senza = "abc";
    EXPECT_EQ(TroncaStringaAlNul(senza), "abc");
}

}  // namespace
