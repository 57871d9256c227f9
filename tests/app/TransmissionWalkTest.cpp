// The declaration's transmission as a user makes it in the running program
// on the sample folder, with the region's services played by the sample's
// own stand-in (tools/sample-services, as scripts/run.sh --services starts
// it): the menu's command and its central checks, the send from the
// transmission window and the send window, the DPS file uploaded,
// registered and copied into "Trasmissioni", and the settings given back
// when the stand-in stops; the definitive R/1 print of the sample dossier,
// up to its data checks, and of the sample completed for it, printed.

#include "ProgramCopy.h"
#include "SampleServicesProcess.h"

#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ini/IniFile.h"
#include "support/fixtures/FixtureDossier.h"
#include "support/fixtures/ProgramFolderBuilder.h"
#include "support/PrintDoneMessage.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using kl::test::closingDeclarationsSent;
using kl::test::expectSaidInOrder;
using kl::test::ProgramCopy;
using kl::test::SampleServices;

QString setting(const ProgramCopy& copy, const char* key) {
    return kl::IniFile(QDir(copy.folder()).filePath(QStringLiteral("KL5500.ini")))
        .read(QStringLiteral("CONNESSIONE"), QString::fromLatin1(key), QString());
}

// The first period of 2009 declared for every activity of the dossier, at
// 0 euro, with the seat holding its receipts, and no receipt against them:
// the declaration a user keeps before sending it.
void declareEveryActivity(const ProgramCopy& copy) {
    const kl::test::ProgramFolderBuilder program(copy.folder());
    const auto local = program.openLocal();
    local->execute(QStringLiteral("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Importo, Euro) "
                                  "SELECT IdAttivita, 2009, 1, 0, 0 FROM Corsi WHERE NumPratica = '2009/1234'"),
                   kl::FailOnError);
    local->execute(QStringLiteral("INSERT INTO Spese_Sostenute_SEDEGIUST (IdAttivita, AnnoSolare, Quadrimestre, "
                                  "CodComSedeGiust, CAPSedeGiust, IndirSedeGiust, PrefSedeGiust, TelSedeGiust) "
                                  "SELECT IdAttivita, 2009, 1, '%1', '10123', 'Via Po 12', '011', '5550123' FROM Corsi "
                                  "WHERE NumPratica = '2009/1234'")
                       .arg(kl::test::fixture::kComuneTorino),
                   kl::FailOnError);
    program.openReceipts()->execute(QStringLiteral("DELETE * FROM GiustifCorsi"), kl::FailOnError);
}

int transmitted(const ProgramCopy& copy) {
    const auto db = kl::test::ProgramFolderBuilder(copy.folder()).openLocal();
    return int(kl::CLng(db->openRecordset(QStringLiteral("SELECT Count(*) FROM Trasmessi WHERE AnnoSolare = '2009' "
                                                         "AND Quadrimestre = '1'"))
                            ->field(0)));
}

TEST(TransmissionWalk, TheDeclarationIsSentToTheSampleServicesAndKeptInTrasmissioni) {
    ProgramCopy copy;
    declareEveryActivity(copy);
    const QString placeholder = setting(copy, "VERSIONE");
    SampleServices services(copy.folder());
    ASSERT_FALSE(services.baseUrl().isEmpty()) << "the sample's stand-in did not start";
    EXPECT_TRUE(setting(copy, "VERSIONE").startsWith(services.baseUrl() + "/dud/"))
        << qPrintable(setting(copy, "VERSIONE"));
    EXPECT_EQ(setting(copy, "HOSTUPLOAD"), services.baseUrl());

    const auto run = copy.start(QStringLiteral("trasmissione"));
    ASSERT_TRUE(run->waitForFinished(120000));
    const QString out = QString::fromUtf8(run->readAllStandardOutput());
    EXPECT_EQ(run->exitStatus(), QProcess::NormalExit) << out.toStdString();
    EXPECT_EQ(run->exitCode(), 0) << out.toStdString();
    const QStringList said{"menu up: opening the transmission",
                           "box \"Controllo trasmissione\"",
                           "transmission up: Trasmissione dei dati di costo",
                           "box \"Conferma data stampa\"",
                           "send window up: typing the address and sending",
                           "Operazione ultimata con successo.",
                           "Il file è stato copiato nella cartella",
                           "transmission window again: leaving it",
                           "menu up: clicking Esci"};
    expectSaidInOrder(out, said);

    const QStringList answered = services.stop();
    EXPECT_TRUE(answered.contains("POST /cgi-bin/fp/upload/allegati_fp_upload")) << qPrintable(answered.join('\n'));
    EXPECT_TRUE(answered.contains("POST /dud/procedure-sw/KL5500/serKL5500_RegistraTrasmissione.jsp"))
        << qPrintable(answered.join('\n'));
    EXPECT_EQ(setting(copy, "VERSIONE"), placeholder);
    const QStringList kept = QDir(copy.folder() + "/Trasmissioni").entryList({"KL5500_DPS_*"}, QDir::Files);
    EXPECT_EQ(kept.size(), 1) << qPrintable(kept.join(' '));
    EXPECT_EQ(transmitted(copy), 1);
}

// What a walk said, without the clicks it made meanwhile and the boxes that
// told they were refused.
QString withoutTheRefusedClicks(const QString& said) {
    QStringList kept;
    bool refusal = false;
    for (const QString& line : said.split(u'\n')) {
        if (line.contains(QLatin1String(": meanwhile clicking ")) ||
            line.startsWith(QLatin1String("box \"Operazione in corso\": "))) {
            refusal = line.startsWith(QLatin1String("box "));
            continue;
        }
        if (refusal && line.startsWith(QLatin1String("answer: "))) {
            refusal = false;
            continue;
        }
        refusal = false;
        kept << line;
    }
    return kept.join(u'\n');
}

// While the transmission's central checks wait for the services (the
// stand-in answering late), the user clicks the transmission again, another
// command and the backup window: none of them starts, each is told that a
// command is running, and the transmission goes on and ends as it does
// alone, with the same requests.
TEST(TransmissionWalk, WhileItsChecksWaitForTheServicesNoOtherCommandStarts) {
    const auto walkTransmission = [](const QByteArray& meanwhile) {
        ProgramCopy copy;
        declareEveryActivity(copy);
        qputenv("KL_SERVICES_LATENCY", "400");
        qputenv("KL_WALK", "clic|Main|cmdInvia\n" + meanwhile);
        const kl::test::Walked walked = kl::test::walk(copy, QStringLiteral("giro"), {});
        qunsetenv("KL_WALK");
        qunsetenv("KL_SERVICES_LATENCY");
        return walked;
    };
    const kl::test::Walked alone = walkTransmission({});
    const kl::test::Walked impatient =
        walkTransmission("intanto|Main|cmdInvia\nintanto|Main|cmdSelezion\nintanto|Main|cmdBackup\n");
    const QString refused =
        "box \"Operazione in corso\": E' ancora in corso l'operazione avviata in precedenza. Attenderne la "
        "conclusione prima di avviare un altro comando.";
    expectSaidInOrder(impatient.said,
                      {"walk Main.cmdInvia: clicking", "walk Main.cmdInvia: meanwhile clicking Main.cmdInvia", refused,
                       "answer: OK", "walk Main.cmdInvia: meanwhile clicking Main.cmdSelezion", refused, "answer: OK",
                       "walk Main.cmdInvia: meanwhile clicking Main.cmdBackup", refused, "answer: OK",
                       "walk Main.cmdInvia: back"});
    for (const char* never : {"never waited for", "window Selezion", "window frmBackup", "35764", "3420"})
        EXPECT_FALSE(impatient.said.contains(QLatin1String(never))) << never << "\n" << impatient.said.toStdString();
    EXPECT_EQ(withoutTheRefusedClicks(impatient.said).toStdString(), alone.said.toStdString());
    EXPECT_EQ(impatient.answered, alone.answered);
}

// The definitive print and send of the final report on the sample
// services: every central call of its gate is answered (operator code,
// central state, approved expenses, partners and delegations, decoding
// tables, unlock request) and the gate goes on to the checks of the data,
// where the sample dossier stops it: its second course has no trainee.
TEST(TransmissionWalk, TheDefinitivePrintGetsEveryAnswerOfTheSampleServicesUpToTheDataChecks) {
    ProgramCopy copy;
    closingDeclarationsSent(copy);
    SampleServices services(copy.folder());
    ASSERT_FALSE(services.baseUrl().isEmpty()) << "the sample's stand-in did not start";

    const auto run = copy.start(QStringLiteral("definitiva"));
    ASSERT_TRUE(run->waitForFinished(120000));
    const QString out = QString::fromUtf8(run->readAllStandardOutput());
    EXPECT_EQ(run->exitCode(), 0) << out.toStdString();
    expectSaidInOrder(out, {"final report up: opening the print-and-send window",
                            "print-and-send window up: definitive print and send",
                            "deve essere effettuata una verifica sulle spese approvate",
                            "box \"KL5500\": Aggiornamento tabelle di decodifica effettuato.",
                            "Verrà ora effettuata una serie di controlli",
                            "I seguenti corsi non hanno allievi iscritti:", "print-and-send window again: leaving it",
                            "menu up: clicking Esci"});
    // No call failed on the way.
    EXPECT_FALSE(out.contains("box \"ERRORE\"")) << out.toStdString();
    EXPECT_FALSE(out.contains("Impossibile procedere")) << out.toStdString();

    const QStringList answered = services.stop();
    for (const char* call : {"ControlloCambioCodice", "DataSistema", "DatiPratiche", "ScaricoPraticaVX7310",
                             "AggiornaTabelle", "SbloccoR1Leggi"})
        EXPECT_TRUE(answered.contains(QStringLiteral("POST /dud/procedure-sw/KL5500/serKL5500_%1.jsp").arg(call)))
            << call << "\n"
            << qPrintable(answered.join('\n'));
}

// The pages of a PDF file ("/Type /Page"; "/Type /Pages" is the page tree).
int pdfPages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    int pages = 0;
    for (auto it = page.globalMatch(QString::fromLatin1(file.readAll())); it.hasNext(); it.next()) ++pages;
    return pages;
}

QString printDate(const ProgramCopy& copy) {
    const auto db = kl::test::ProgramFolderBuilder(copy.folder()).openLocal();
    const auto rs =
        db->openRecordset(QStringLiteral("SELECT DataStampa FROM Rendiconti WHERE NumPratica = '2009/1234'"));
    if (rs->eof()) return QStringLiteral("(no final report)");
    return rs->field(0).isNull() ? QString() : kl::CStr(rs->field(0));
}

// The definitive print on the sample completed for it: every data check
// passes, the send window and the print window come up, and the R/1 is
// printed to the PDF file the user chose, in original and copy with their
// section 5-C. The stand-in's central server already holds the final
// report (state 40), so the program sends nothing: it prints only, records
// neither a print date nor a transmitted file, and counts the dossier's
// activities as transmitted.
TEST(TransmissionWalk, TheCompletedSampleDossierPassesTheChecksAndPrintsItsDefinitiveR1) {
    ProgramCopy copy(ProgramCopy::Sample::CompleteFinalReport);
    SampleServices services(copy.folder());
    ASSERT_FALSE(services.baseUrl().isEmpty()) << "the sample's stand-in did not start";

    // The file the scripted user chooses in the print dialog.
    const QString pdf = QDir(copy.folder()).filePath(QStringLiteral("StampaR1.pdf"));
    qputenv("KL_TELL_PRINT_FILE", "1");
    const auto run = copy.start(QStringLiteral("definitiva"));
    qunsetenv("KL_TELL_PRINT_FILE");
    ASSERT_TRUE(run->waitForFinished(120000));
    const QString out = QString::fromUtf8(run->readAllStandardOutput());
    EXPECT_EQ(run->exitCode(), 0) << out.toStdString();
    expectSaidInOrder(
        out, {"print-and-send window up: choosing the printer", "print dialog up: printing to a PDF file",
              "print-and-send window up: definitive print and send",
              "box \"Controllo dati in centrale.\": Per la pratica 2009/1234 i dati di rendiconto risultano già "
              "essere stati trasmessi e acquisiti. Non sarà possibile procedere ad un nuovo invio.",
              "Verrà ora effettuata una serie di controlli", "window up: Invia", "R/1 send window up: confirming",
              "window up: RendTrasmis", "print window up: print date", "box \"Stampa Quote Parte\": Stampa effettuata.",
              "box \"Stampa Quote Parte Riepilogo\": Stampa effettuata.",
              "box \"Stampa Mod.R1 COPIA\": Stampare una COPIA del Mod.R1 appena stampato in ORIGINALE?", "answer: Sì",
              "box \"Stampa Quote Parte\": Stampa effettuata.",
              "R/1 print window: Tipo stampa : COPIA, " + kl::test::printedInto(pdf) + ": leaving it",
              "print window again: leaving it", "print-and-send window again: leaving it", "menu up: clicking Esci"});
    // No check stopped it and nothing failed on the way.
    for (const char* never : {"box \"ERRORE\"", "box \"Controllo dati\"", "non coincide", "Impossibile procedere",
                              "Printer error", "danneggiata", "non è avvenuta correttamente"})
        EXPECT_FALSE(out.contains(QString::fromUtf8(never))) << never << "\n" << out.toStdString();

    // Original and copy, each of ten pages of the form and six of its
    // section 5-C (the quote shares of each activity and the summary).
    ASSERT_TRUE(QFile::exists(pdf)) << "no PDF printed\n" << out.toStdString();
    EXPECT_EQ(pdfPages(pdf), 32);
    // The file is written once, whole, when the print ends: no closing box
    // on the way finds it yet, and none names it.
    EXPECT_FALSE(out.contains(QStringLiteral("box \"Stampa Quote Parte\": Stampa effettuata nel file")))
        << out.toStdString();
    EXPECT_EQ(kl::test::printFileAtBoxes(out, "Stampa Quote Parte"), (QStringList{"missing", "missing"}));
    EXPECT_EQ(kl::test::printFileAtBoxes(out, "Stampa Quote Parte Riepilogo"), (QStringList{"missing", "missing"}));
    EXPECT_EQ(kl::test::printFileAtBoxes(out, "Stampa Mod.R1 COPIA"), QStringList{"missing"});

    const QStringList answered = services.stop();
    EXPECT_FALSE(answered.contains("POST /cgi-bin/fp/upload/allegati_fp_upload")) << qPrintable(answered.join('\n'));
    EXPECT_EQ(printDate(copy), QString());
    EXPECT_TRUE(QDir(copy.folder() + "/Trasmissioni").entryList({"KL5500_R1*"}, QDir::Files).isEmpty());
    // The central state recorded every activity of the dossier as
    // transmitted, as the README tells.
    const auto db = kl::test::ProgramFolderBuilder(copy.folder()).openLocal();
    const auto corsi = db->openRecordset(QStringLiteral(
        "SELECT Count(*), Sum(IIf(RendicontoTrasmesso, 1, 0)) FROM Corsi WHERE NumPratica = '2009/1234'"));
    EXPECT_GT(kl::CLng(corsi->field(0)), 0);
    EXPECT_EQ(kl::CLng(corsi->field(1)), kl::CLng(corsi->field(0)));
}

// The draft print from the print-and-send window of a dossier under the
// older rules, of each layout: the form of the layout comes up and prints
// its R/1 to the PDF file the user chose (kept in the folder named by
// KL_KEEP_DRAFT_PDF, for a look).
TEST(TransmissionWalk, TheDraftOfAnOlderRulesDossierPrintsThroughItsForm) {
    const struct {
        ProgramCopy::Sample sample;
        const char* form;
        const char* pdf;
    } casi[] = {
        {ProgramCopy::Sample::OlderRules, "StRendiconti", "bozza-vecchioM.pdf"},
        {ProgramCopy::Sample::OlderPLayout, "StRendiconti_P", "bozza-vecchioP.pdf"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.form);
        ProgramCopy copy(c.sample);
        closingDeclarationsSent(copy, 61);
        SampleServices services(copy.folder());
        ASSERT_FALSE(services.baseUrl().isEmpty()) << "the sample's stand-in did not start";
        const QString pdf = QDir(copy.folder()).filePath(QStringLiteral("StampaR1.pdf"));
        const auto run = copy.start(QStringLiteral("bozza"));
        ASSERT_TRUE(run->waitForFinished(120000));
        const QString out = QString::fromUtf8(run->readAllStandardOutput());
        EXPECT_EQ(run->exitCode(), 0) << out.toStdString();
        expectSaidInOrder(out, {"print-and-send window up: choosing the printer",
                                "print dialog up: printing to a PDF file", "print-and-send window up: draft print",
                                QStringLiteral("R/1 print window %1 \"Stampa Mod. R/1 Trasmissione Rendiconto\": Tipo "
                                               "stampa : SEZIONI-COMPILATE, %2: leaving it")
                                    .arg(c.form, kl::test::printedInto(pdf)),
                                "print-and-send window again: leaving it", "menu up: clicking Esci"});
        for (const char* never : {"box \"ERRORE\"", "Printer error"})
            EXPECT_FALSE(out.contains(QString::fromUtf8(never))) << never << "\n" << out.toStdString();
        ASSERT_TRUE(QFile::exists(pdf)) << "no PDF printed\n" << out.toStdString();
        // The front page, section 1 (a course and an intervention), the
        // overall data, sections 2, 3-4, 5-A, 5-B and 5-C.
        EXPECT_EQ(pdfPages(pdf), 9);
        if (qEnvironmentVariableIsSet("KL_KEEP_DRAFT_PDF"))
            QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_DRAFT_PDF") + QLatin1Char('/') + QLatin1String(c.pdf));
    }
}

}  // namespace

namespace {

// The definitive print of a dossier of the P layout goes through the P
// form's print window, which the user leaves as the M form's.
TEST(TransmissionWalk, TheDefinitivePrintOfAPLayoutDossierEndsInItsOwnPrintWindow) {
    ProgramCopy copy(ProgramCopy::Sample::CompletePLayout);
    SampleServices services(copy.folder());
    ASSERT_FALSE(services.baseUrl().isEmpty()) << "the sample's stand-in did not start";

    const QString pdf = QDir(copy.folder()).filePath(QStringLiteral("StampaR1.pdf"));
    const auto run = copy.start(QStringLiteral("definitiva"));
    ASSERT_TRUE(run->waitForFinished(120000));
    const QString out = QString::fromUtf8(run->readAllStandardOutput());
    EXPECT_EQ(run->exitCode(), 0) << out.toStdString();
    expectSaidInOrder(out, {"print-and-send window up: definitive print and send", "window up: StRendiconti_P_NEW",
                            "R/1 print window: Tipo stampa : COPIA, " + kl::test::printedInto(pdf) + ": leaving it",
                            "print-and-send window again: leaving it", "menu up: clicking Esci"});
}

}  // namespace
