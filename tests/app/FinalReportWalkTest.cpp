// The final report reached from the main menu of the running program on the
// sample folder. The sample dossier's directive asks for the closing
// declaration before the final report and the sample has not sent it: the
// normal run mode refuses, while DEBUG offers to record it as printed and
// sent and then opens the final report's window.

#include "ProgramCopy.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

using kl::test::ProgramCopy;

// Runs the program with the final-report script, checks that it said the
// lines, in this order, and ended normally, and gives what it said.
QString expectSaid(const QStringList& arguments, const QStringList& said) {
    ProgramCopy copy;
    const auto run = copy.start(QStringLiteral("rendiconto"), arguments);
    EXPECT_TRUE(run->waitForFinished(120000));
    const QString out = QString::fromUtf8(run->readAllStandardOutput());
    EXPECT_EQ(run->exitStatus(), QProcess::NormalExit) << out.toStdString();
    EXPECT_EQ(run->exitCode(), 0) << out.toStdString();
    qsizetype from = 0;
    for (const QString& line : said) {
        const qsizetype at = out.indexOf(line, from);
        EXPECT_GE(at, 0) << "never said, in this order: " << line.toStdString() << "\n" << out.toStdString();
        if (at < 0) break;
        from = at + line.size();
    }
    return out;
}

TEST(FinalReportWalk, WithoutTheClosingDeclarationTheCommandRefuses) {
    const QString out =
        expectSaid({}, {"menu up: opening the final report",
                        "box \"Accesso al Rendiconto non consentito\": La direttiva 60 - 2009 prevede l'obbligo della "
                        "Comunicazione di Chiusura. Per la pratica 2009/1234 questa non risulta essere stata inviata.",
                        "menu up: clicking Esci"});
    EXPECT_FALSE(out.contains(QStringLiteral("final report up"))) << out.toStdString();
}

TEST(FinalReportWalk, InDebugTheClosingIsRecordedAndTheWindowOpens) {
    expectSaid({QStringLiteral("DEBUG")},
               {"menu up: opening the final report", "box \"Accesso al Rendiconto non consentito\"",
                "box \"Registra Stampa e TX.\": Sei in modalità DEBUG, vuoi forzare l'avvenuta stampa e trasmissione?",
                "answer: Sì", "final report up: RENDICONTO", "leaving the final report", "menu up: clicking Esci"});
}

// The re-download of the transmitted consuntivo against the sample's
// placeholder host: the check cannot be made, which the program says in its
// own words, and no database is copied or changed.
TEST(FinalReportWalk, TheReDownloadReportsTheFailedCheck) {
    ProgramCopy copy;
    const auto run = copy.start(QStringLiteral("riscarico"), {QStringLiteral("DEBUG")});
    EXPECT_TRUE(run->waitForFinished(120000));
    const QString out = QString::fromUtf8(run->readAllStandardOutput());
    EXPECT_EQ(run->exitCode(), 0) << out.toStdString();
    qsizetype from = 0;
    for (const QString& line :
         {QStringLiteral("final report up: clicking Aggiornamento Pratica"),
          QStringLiteral("choice up: Selezione del Tipo di Scarico: clicking the re-download"),
          QStringLiteral("box \"Conferma scarico\": Confermando l'operazione verrà effettuato lo scarico dei dati di "
                         "consuntivo precedentemente trasmessi."),
          QStringLiteral("answer: Sì"), QStringLiteral("box \"Autenticazione\": Autenticazione non riuscita"),
          QStringLiteral("box \"Dati Consuntivo non acquisibili.\": La verifica sulla presenza dei dati sugli "
                         "archivi centrali"),
          QStringLiteral("final report enabled again: leaving it"), QStringLiteral("menu up: clicking Esci")}) {
        const qsizetype at = out.indexOf(line, from);
        EXPECT_GE(at, 0) << "never said, in this order: " << line.toStdString() << "\n" << out.toStdString();
        if (at < 0) break;
        from = at + line.size();
    }
    EXPECT_FALSE(out.contains(QStringLiteral("Proseguendo in questa operazione"))) << out.toStdString();
    EXPECT_TRUE(QDir(copy.folder()).entryList({QStringLiteral("*-acqR140-*")}).isEmpty());
}

}  // namespace
