// Prints to a PDF file as a user makes them in the running program on the
// sample completed for its final report, with the sample's stand-in of the
// services (tools/sample-services) answering its checks: the file chosen as the printer is
// whole once each print ends, before its closing message, and a file an
// earlier print wrote is replaced only when the user says so.

#include "ProgramCopy.h"
#include "SampleServicesProcess.h"
#include "support/PrintDoneMessage.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using kl::test::expectSaidInOrder;
using kl::test::ProgramCopy;

// "Stampa Maturati" twice into the PDF file chosen as the printer, then the
// R/1 draft of the print-and-send window: the first writes the file and
// says so, the same print again asks before replacing it, and the draft,
// another print, goes into a file of its own name beside it, leaving the
// maturati in theirs.
TEST(PrintToFileWalk, EachPrintWritesItsFileWhenItEndsAndAsksBeforeReplacingOne) {
    ProgramCopy copy(ProgramCopy::Sample::CompleteFinalReport);
    const QString pdf = QDir(copy.folder()).filePath(QStringLiteral("Stampa.pdf"));
    qputenv("KL_PDF_FILE", pdf.toUtf8());
    qputenv("KL_WALK", QByteArrayLiteral("entra|Main|CmdRendiconto|FrmRendiconti\n"
                                         "entra|FrmRendiconti|cmdStampaInvia|StTrasm\n"
                                         "clic|StTrasm|CmdStMaturati\n"
                                         "clic|StTrasm|CmdStMaturati|Sì\n"
                                         "clic|StTrasm|cmdStBozza|Sì\n"
                                         "lascia|StTrasm\n"
                                         "lascia|FrmRendiconti"));
    kl::test::SampleServices services(copy.folder());
    ASSERT_FALSE(services.baseUrl().isEmpty());
    const auto run = copy.start(QStringLiteral("giro"), {});
    qunsetenv("KL_WALK");
    qunsetenv("KL_PDF_FILE");
    ASSERT_TRUE(run->waitForFinished(120000));
    services.stop();
    const QString said = QString::fromUtf8(run->readAllStandardOutput());
    EXPECT_EQ(run->exitCode(), 0) << said.toStdString();
    const QString esiste = QStringLiteral("Il file ") + QDir::toNativeSeparators(pdf) + " esiste già. Sostituirlo ?";
    const QString fatto = "box \"Stampa Maturati\": " + kl::test::printedInto(pdf);
    expectSaidInOrder(said, {"walk StTrasm.CmdStMaturati: clicking", fatto, "walk StTrasm.CmdStMaturati: clicking",
                             "box \"Stampa Maturati\": " + esiste, fatto, "walk StTrasm.cmdStBozza: clicking",
                             "window StRendiconti_M_NEW \"Stampa Mod. R/1 Trasmissione Rendiconto\"", "walk: done"});
    EXPECT_FALSE(said.contains("box \"Stampa Mod. R/1 Trasmissione Rendiconto\": " + esiste)) << said.toStdString();
    for (const char* never : {"Stampa non disponibile", "Errore", "nessuna stampante"})
        EXPECT_FALSE(said.contains(QString::fromUtf8(never))) << never << "\n" << said.toStdString();
    const auto pages = [](const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return -1;
        const QByteArray bytes = file.readAll();
        if (!bytes.startsWith("%PDF") || !bytes.trimmed().endsWith("%%EOF")) return -1;
        return static_cast<int>(
            QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
    };
    // The maturati list stays in its file; the draft is whole in its own.
    EXPECT_GT(pages(pdf), 0);
    const QStringList propri = QDir(copy.folder()).entryList({QStringLiteral("Mod. R1 *.pdf")}, QDir::Files);
    ASSERT_EQ(propri.size(), 1) << propri.join(QLatin1Char(',')).toStdString();
    const QString bozza = QDir(copy.folder()).filePath(propri.first());
    EXPECT_GT(pages(bozza), 3);
    if (qEnvironmentVariableIsSet("KL_KEEP_PRINT_WALK_PDF"))
        QFile::copy(bozza, qEnvironmentVariable("KL_KEEP_PRINT_WALK_PDF"));
}

// "Stampa Maturati" on a machine with no printer (no print service to ask):
// the print dialog comes first, and the user who closes it has chosen not
// to print: nothing is printed, no file is written and no box follows.
TEST(PrintToFileWalk, APrintDialogClosedWithoutAPrinterPrintsNothingAndTellsNothing) {
    ProgramCopy copy(ProgramCopy::Sample::CompleteFinalReport);
    qputenv("CUPS_SERVER", QByteArrayLiteral("/nonexistent/cups.sock"));
    qputenv("KL_WALK", QByteArrayLiteral("entra|Main|CmdRendiconto|FrmRendiconti\n"
                                         "entra|FrmRendiconti|cmdStampaInvia|StTrasm\n"
                                         "clic|StTrasm|CmdStMaturati\n"
                                         "lascia|StTrasm\n"
                                         "lascia|FrmRendiconti"));
    kl::test::SampleServices services(copy.folder());
    ASSERT_FALSE(services.baseUrl().isEmpty());
    const auto run = copy.start(QStringLiteral("giro"), {});
    qunsetenv("KL_WALK");
    qunsetenv("CUPS_SERVER");
    ASSERT_TRUE(run->waitForFinished(120000));
    services.stop();
    const QString said = QString::fromUtf8(run->readAllStandardOutput());
    EXPECT_EQ(run->exitCode(), 0) << said.toStdString();
    const qsizetype click = said.indexOf(QStringLiteral("walk StTrasm.CmdStMaturati: clicking"));
    const qsizetype back = said.indexOf(QStringLiteral("walk StTrasm.CmdStMaturati: back"));
    ASSERT_GE(click, 0) << said.toStdString();
    ASSERT_GT(back, click) << said.toStdString();
    const QString step = said.mid(click, back - click);
    EXPECT_TRUE(step.contains(QStringLiteral("walk StTrasm.CmdStMaturati: window "))) << step.toStdString();
    EXPECT_FALSE(step.contains(QStringLiteral("box "))) << step.toStdString();
    EXPECT_TRUE(QDir(copy.folder()).entryList({QStringLiteral("*.pdf")}, QDir::Files).isEmpty());
}

// Section 1's approved-detail print of the P layout, as every print: the
// question, the file chosen as the printer written when the print ends,
// then "Stampa effettuata nel file FILE.".
TEST(PrintToFileWalk, SectionOnesApprovedDetailIsWrittenBeforeItsClosingMessage) {
    ProgramCopy copy(ProgramCopy::Sample::OlderPLayout);
    const QString pdf = QDir(copy.folder()).filePath(QStringLiteral("Dettaglio.pdf"));
    qputenv("KL_PDF_FILE", pdf.toUtf8());
    qputenv("KL_TELL_PRINT_FILE", QByteArrayLiteral("1"));
    qputenv("KL_WALK", QByteArrayLiteral("entra|Main|CmdRendiconto|FrmRendiconti|Sì\n"
                                         "entra|FrmRendiconti|cmdSez1|Sez1_SelCorso|\n"
                                         "scegli|Sez1_SelCorso|cmbCorsi|1\n"
                                         "entra|Sez1_SelCorso|CmdConfer|Sez1_Consuntivo_P|\n"
                                         "scegli|Sez1_Consuntivo_P|SSTab1|1\n"
                                         "clic|Sez1_Consuntivo_P|CmdSTdettaglioAtt18|Sì\n"
                                         "lascia|Sez1_Consuntivo_P\n"
                                         "lascia|Sez1_SelCorso\n"
                                         "lascia|FrmRendiconti"));
    const auto run = copy.start(QStringLiteral("giro"), {QStringLiteral("DEBUG")});
    qunsetenv("KL_WALK");
    qunsetenv("KL_TELL_PRINT_FILE");
    qunsetenv("KL_PDF_FILE");
    ASSERT_TRUE(run->waitForFinished(120000));
    const QString said = QString::fromUtf8(run->readAllStandardOutput());
    EXPECT_EQ(run->exitCode(), 0) << said.toStdString();
    expectSaidInOrder(said, {"walk Sez1_Consuntivo_P.CmdSTdettaglioAtt18: clicking",
                             "box \"Stampa dettaglio attività\": Confermando l'operazione verrà effettuata la stampa",
                             "box \"Stampa dettaglio attività\": " + kl::test::printedInto(pdf), "walk: done"});
    // No file at the question; the whole file at the closing message.
    const QStringList alBox = kl::test::printFileAtBoxes(said, QStringLiteral("Stampa dettaglio attività"));
    ASSERT_EQ(alBox.size(), 2) << said.toStdString();
    EXPECT_EQ(alBox.first(), QStringLiteral("missing"));
    EXPECT_TRUE(alBox.last().endsWith(QStringLiteral("pages, whole"))) << alBox.last().toStdString();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
}

}  // namespace
