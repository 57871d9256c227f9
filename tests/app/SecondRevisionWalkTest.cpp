// The second-revision R/1 printed as a user prints it in the running program
// on the sample folder (its dossier of the M layout, and laid out as P): the
// final report's "II
// Revisione - Stampa Mod. R1", its question, the print window, its print
// into a PDF file chosen as the printer, the quote-share statements after
// the form, and the way back to the menu.

#include "ProgramCopy.h"
#include "support/PrintDoneMessage.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using kl::test::ProgramCopy;

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The walk on a copy of the sample; the PDF file is kept under the name the
// variable `tieni` gives, when set.
void stampaLaSecondaRevisione(ProgramCopy::Sample sample, const char* tieni) {
    ProgramCopy copy(sample);
    const QString pdf = QDir(copy.folder()).filePath(QStringLiteral("seconda-revisione.pdf"));
    qputenv("KL_PDF_FILE", pdf.toUtf8());
    qputenv("KL_TELL_PRINT_FILE", "1");
    // In DEBUG the final report opens on the sample without the services:
    // the closing declaration is recorded as printed and sent; each page
    // asks "Stampare?" and is answered Yes.
    const auto run = copy.start(QStringLiteral("secondarevisione"), {QStringLiteral("DEBUG")});
    qunsetenv("KL_PDF_FILE");
    qunsetenv("KL_TELL_PRINT_FILE");
    ASSERT_TRUE(run->waitForFinished(120000));
    const QString out = QString::fromUtf8(run->readAllStandardOutput());
    EXPECT_EQ(run->exitCode(), 0) << out.toStdString();
    qsizetype from = 0;
    const QStringList lines =
        {"final report up: opening the second revision",
         "box \"Stampa modello R1 seconda Revisione\": Confermando l'operazione verrà effettuata la stampa del "
         "modello R1 relativo alla seconda revisione. Procedere?",
         "print window up: Stampa Mod. R/1 II Revisione",
         "printing to the PDF file",
         "box \"Stampa Quote Parte\": Stampa effettuata.",
         "print window again: " + kl::test::printedInto(pdf),
         "leaving the final report",
         "menu up: clicking Esci"};
    for (const QString& line : lines) {
        const qsizetype at = out.indexOf(line, from);
        EXPECT_GE(at, 0) << "never said, in this order: " << line.toStdString() << "\n" << out.toStdString();
        if (at < 0) break;
        from = at + line.size();
    }
    EXPECT_FALSE(out.contains(QStringLiteral("StampaModelloR1 - "))) << out.toStdString();
    EXPECT_GT(QFile(pdf).size(), 50000);
    // The file is written whole when the run ends, after the closing box of
    // the quote-share statements, which does not find it yet.
    const int pagine = QString::fromLatin1(readAll(pdf)).count(QRegularExpression("/Type\\s*/Page(?!s)"));
    EXPECT_GT(pagine, 5);
    EXPECT_EQ(kl::test::printFileAtBoxes(out, "Stampa Quote Parte"), QStringList{QStringLiteral("missing")})
        << out.toStdString();
    if (qEnvironmentVariableIsSet(tieni)) QFile::copy(pdf, qEnvironmentVariable(tieni));
}

TEST(SecondRevisionWalk, TheFinalReportsCommandPrintsTheWholeFormToPdf) {
    stampaLaSecondaRevisione(ProgramCopy::Sample::Plain, "KL_KEEP_REV2_PROGRAM_PDF");
}

TEST(SecondRevisionWalk, ThePLayoutFormPrintsToPdfToo) {
    stampaLaSecondaRevisione(ProgramCopy::Sample::PLayout, "KL_KEEP_REV2P_PROGRAM_PDF");
}

}  // namespace
