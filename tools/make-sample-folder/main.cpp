// make-sample-folder FOLDER [--force] [--client-companies] [--older-rules]
//                    [--older-p-layout] [--p-layout] [--complete-final-report]
//                    [--auditor-phase] [--auditor-request] [--check-lists]
//                    [--hired-trainees]
//
// Lays out the sample program folder: KL5500.ini from the installation's
// template, KL5500.mdb and TenutaDoc.mdb in their installed form, KL5500.mdb
// brought to the current structure by the program's own initialisation and
// upgrade, the sample dossier with its final report in both (its closing
// declarations confirmed, so that section 1 rebuilds their maturato, and the
// course's receipts matching its consuntivo, so that section 1 saves), and
// the logo of the dossier's province (TO.gif, written when missing), and the
// suppression causes that section 1 offers for a withdrawal. The
// directive's macro-items are those its statements stand on. A folder that
// already holds any of the three files is left alone, so the run command can
// call this every time; --force makes them anew (the user's changes to them
// are lost). --client-companies gives
// the dossier's course two client companies at riconosciuto, under a
// directive that manages client companies (which then also asks for the
// companies' trainees in the course's expense declaration). --older-p-layout
// puts the sample dossier under directive 61 of 2009, which follows the
// older section-1 rules, laid out as "P": section 1 of its final report
// then opens the P-layout window. --p-layout lays out the sample's own
// directive (current rules) as "P": its R/1 then prints on the P form. A
// sample of the P layout gives its activities their budget hours, without
// which its final report does not open.
// --complete-final-report completes the dossier's final report (the merged
// course's trainees and teacher, every closing declaration sent, the
// receipts and recognised quote shares that make up each activity's
// consuntivo and riconosciuto), so that its definitive R/1 passes the data
// checks and prints. --auditor-phase completes it so too and puts the
// dossier in the auditor phase: its directive asks for an auditor's
// certification (Autocertificato "S"), and the auditor was requested on
// 15/01/2010, as a request records it (the consuntivo printed, the quote
// shares of the dossier's activities printed and locked in the receipts
// database), so that "Certificazione Riconosciuto" opens; the advance of
// its front page was paid (the instalment of the release-of-balance
// report); the offices checked the receipts of its first period, judging
// the tutoring receipt not admissible, as the download of their verdicts
// wrote it, so that "Aggiorna NON-ammissibili" of the quote-share review
// brings the verdicts of the later receipts. --auditor-request
// completes it so too under a directive that asks for an auditor, the
// auditor not requested yet: "Richiesta Revisore e invio dati di
// Consuntivo" then opens the request. --check-lists gives the dossier's
// directive check lists (CheckList "S"): with --auditor-phase,
// "Check List Attività" of "Certificazione Riconosciuto" then opens.
// --client-companies with --auditor-phase puts a dossier that manages client
// companies in the auditor phase, having chosen no flat-rate CIF, its
// course's closing declaration holding the companies as their consuntivo
// rows do: "Gestione Committenti" of "Certificazione Riconosciuto" opens, and
// "Allievi e Perc. Aziende" of section 1 at riconosciuto lists the companies,
// downloads the percentages a company may be given and recalculates the
// companies' minimum co-financing percentages.
// --hired-trainees puts the sample dossier under directive 3 of the older
// section-1 rules, laid out as "P", which counts the trainees hired after a
// course as its expected value (RilevaAssunzioni "S"): with
// --auditor-phase, the riconosciuto of section 1 downloads that number
// ("Aggiorna Assunzioni").

#include "platform/base/AppError.h"
#include "platform/db/Database.h"
#include "rendiconto/review/OfficeVerdictsFileLayout.h"
#include "support/fixtures/FixtureDossier.h"
#include "support/fixtures/ProgramFolderBuilder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

void print(FILE* stream, const QString& text) { std::fputs(qPrintable(text + QLatin1Char('\n')), stream); }

QStringList sampleFiles(const kl::test::ProgramFolderBuilder& program) {
    return {program.iniPath(), program.localDatabasePath(), program.receiptsDatabasePath()};
}

bool anyExists(const QStringList& files) {
    for (const QString& f : files) {
        if (QFile::exists(f)) return true;
    }
    return false;
}

// The sample files with the lock files that the database layer keeps beside
// a database.
bool removeSampleFiles(const QStringList& files) {
    for (const QString& f : files) {
        for (const QString& path : {f, f + QStringLiteral(".lock")}) {
            if (QFile::exists(path) && !QFile::remove(path)) {
                print(stderr, QStringLiteral("Cannot remove %1").arg(path));
                return false;
            }
        }
    }
    return true;
}

// The directive whose section 1 takes the number of trainees hired after a
// course, as its expected value, from the region's services.
constexpr int kDirettivaAssunzioni = 3;

// The directive of the sample dossier (its own or the one it was put under).
QString direttivaPratica() {
    return QStringLiteral("CodDiret IN (SELECT CodDiret FROM Corsi WHERE NumPratica = '%1')")
        .arg(kl::test::fixture::kNumPratica);
}

// The sample's directive asks for an auditor's certification.
void auditorAsked(kl::Database& local) {
    local.execute(QStringLiteral("UPDATE Direttiva SET Autocertificato = 'S' WHERE ") + direttivaPratica(),
                  kl::FailOnError);
}

// The state an auditor request leaves, on 15/01/2010, under a directive
// that asks for one.
void auditorRequested(const kl::test::ProgramFolderBuilder& program) {
    const QString pratica = kl::test::fixture::kNumPratica;
    const auto local = program.openLocal();
    auditorAsked(*local);
    local->execute(QStringLiteral("UPDATE Rendiconti SET ConsuntivoStampato = 'S', DataRichiestaRevisore = "
                                  "'15/01/2010' WHERE NumPratica = '%1'")
                       .arg(pratica),
                   kl::FailOnError);
    // The advance of the front page, paid by the region.
    local->execute(QStringLiteral("INSERT INTO Pratica_Rata (GrupOpe, Operatore, NumPratica, AnnGest, TipoRata, "
                                  "ProgrRata, ImportoRata, TotaleProgrAnticipo, DataStampaMandato, DataPagamento, "
                                  "NumProtocollo) SELECT GrupOpe, Operatore, NumPratica, AnnGest, 'A', 1, "
                                  "TotaleAnticipiEuro, TotaleAnticipiEuro, #05/04/2009#, #05/15/2009#, '' FROM "
                                  "Rendiconti WHERE NumPratica = '%1'")
                       .arg(pratica),
                   kl::FailOnError);
    program.openReceipts()
        ->execute(QStringLiteral(
                      "UPDATE GiustifCorsi SET ConsuntivoStampato = 'S', RevisoreRichiesto = 'S' WHERE IdAttivita "
                      "IN (SELECT IdAttivita FROM Corsi WHERE NumPratica = '%1')")
                      .arg(pratica),
                  kl::FailOnError);
}

// The offices' check of the receipts of the dossier's first period, as its
// download left them: the tutoring receipt judged not admissible, the
// period's other receipts admissible, the download recorded on the final
// report.
void officesCheckedFirstPeriod(const kl::test::ProgramFolderBuilder& program) {
    namespace fixture = kl::test::fixture;
    const auto receipts = program.openReceipts();
    receipts->execute(QStringLiteral(
                          "UPDATE ElencoGiustif SET Ammissibile = '', AmmissibileNote = '', Verificato = 'S' WHERE "
                          "ProgrGiustificativo IN (SELECT ProgrGiustificativo FROM GiustifCorsi WHERE CodTrimestre = "
                          "'%1' AND IdAttivita IN (SELECT IdAttivita FROM Corsi WHERE NumPratica = '%2'))")
                          .arg(fixture::kQuadrimestre, fixture::kNumPratica),
                      kl::FailOnError);
    receipts->execute(QStringLiteral("UPDATE ElencoGiustif SET Ammissibile = '%1', AmmissibileNote = 'Registro "
                                     "presenze del tutor non firmato', Verificato = 'S' WHERE ProgrGiustificativo = "
                                     "'%2'")
                          .arg(QStringView(rendiconto::tracciato::kNonAmmissibile), fixture::kGiustifTutor),
                      kl::FailOnError);
    program.openLocal()->execute(QStringLiteral(
                                     "UPDATE Rendiconti SET ScaricoAmmissibili = 'S' WHERE NumPratica = '%1'")
                                     .arg(fixture::kNumPratica),
                                 kl::FailOnError);
}

// The dossier chose no flat-rate CIF (the receipts program's choice of the
// convention): its client companies' minimum percentages decide its private
// shares, which section 1 at riconosciuto then lets the auditor recalculate.
void noFlatRateCif(const kl::test::ProgramFolderBuilder& program) {
    program.openReceipts()
        ->execute(QStringLiteral("UPDATE ConvenzioneSceltaCIFAnnualita SET ForfaitCIF = 'N' WHERE NumPratica = '%1'")
                      .arg(kl::test::fixture::kNumPratica),
                  kl::FailOnError);
}

// The client companies of the courses' closing declarations, as the
// companies' window of the declaration kept them: each company's trainees
// and amounts those of its consuntivo row (stage 40).
void closingDeclarationCompanies(kl::Database& local) {
    local.execute(QStringLiteral("INSERT INTO AziendeCorsiDichiarazioni (IdAttivita, AnnoSolare, Quadrimestre, "
                                 "AzIpAddress, AzCodice, AzCompSubCodice, NumAllievi, ContribPubblico, "
                                 "ContribPrivato, CostoTotale) SELECT A.IdAttivita, S.AnnoSolare, 99, A.AzIpAddress, "
                                 "A.AzCodice, A.AzCompSubCodice, A.NumAllievi, A.ContribPubblico, A.ContribPrivato, "
                                 "A.CostoTotale FROM AziendeCorsi AS A INNER JOIN Spese_Sostenute AS S ON "
                                 "A.IdAttivita = S.IdAttivita WHERE A.StatoAvanzamento = 40 AND S.Quadrimestre = 99 "
                                 "AND A.NumPratica = '%1'")
                      .arg(kl::test::fixture::kNumPratica),
                  kl::FailOnError);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Lays out the sample program folder of KL5500."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("The program folder."));
    const QCommandLineOption force(QStringLiteral("force"),
                                   QStringLiteral("Make the settings and databases anew even when present."));
    parser.addOption(force);
    const QCommandLineOption
        committenti(QStringLiteral("client-companies"),
                    QStringLiteral(
                        "Give the sample course two client companies at riconosciuto (the directive then manages "
                        "client companies; with --auditor-phase, the dossier chose no flat-rate CIF)."));
    parser.addOption(committenti);
    const QCommandLineOption regolePrecedenti(QStringLiteral("older-rules"),
                                              QStringLiteral("Put the sample dossier under a directive of the older "
                                                             "section-1 rules, of the M layout (its section 1 "
                                                             "opens in the older window)."));
    parser.addOption(regolePrecedenti);
    const QCommandLineOption
        vecchioP(QStringLiteral("older-p-layout"),
                 QStringLiteral(
                     "Put the sample dossier under a directive of the older section-1 rules, of the P layout."));
    parser.addOption(vecchioP);
    const QCommandLineOption completo(QStringLiteral("complete-final-report"),
                                      QStringLiteral("Complete the sample dossier's final report, so that its "
                                                     "definitive R/1 passes the data checks and prints."));
    parser.addOption(completo);
    const QCommandLineOption revisore(QStringLiteral("auditor-phase"),
                                      QStringLiteral("Complete the sample dossier's final report and put it in the "
                                                     "auditor phase (the auditor requested, the receipts of the "
                                                     "first period checked by the offices)."));
    parser.addOption(revisore);
    const QCommandLineOption richiesta(QStringLiteral("auditor-request"),
                                       QStringLiteral("Complete the sample dossier's final report under a directive "
                                                      "that asks for an auditor, the auditor not requested yet."));
    parser.addOption(richiesta);
    const QCommandLineOption liste(QStringLiteral("check-lists"),
                                   QStringLiteral("Give the sample dossier's directive check lists."));
    parser.addOption(liste);
    const QCommandLineOption assunzioni(QStringLiteral("hired-trainees"),
                                        QStringLiteral("Put the sample dossier under a directive of the older "
                                                       "section-1 rules, of the P layout, that counts the trainees "
                                                       "hired as its expected value."));
    parser.addOption(assunzioni);
    const QCommandLineOption layoutP(QStringLiteral("p-layout"),
                                     QStringLiteral("Lay out the sample dossier's directive (current rules) as P."));
    parser.addOption(layoutP);
    parser.process(app);
    if (parser.positionalArguments().size() != 1) parser.showHelp(2);

    const QString folder = parser.positionalArguments().first();
    if (!QDir().mkpath(folder)) {
        print(stderr, QStringLiteral("Cannot create %1").arg(folder));
        return 1;
    }
    // The installed database goes through the program's own initialisation
    // and structure upgrade before the dossier is written, so the first start
    // finds the dossier in the current structure.
    kl::test::ProgramFolderBuilder program(folder);
    program.upgradedStructure();
    const QString logo = QDir(folder).filePath(QStringLiteral("TO.gif"));
    if (!QFile::exists(logo) && !QFile::copy(QStringLiteral(":/sample/TO.gif"), logo)) {
        print(stderr, QStringLiteral("Cannot write %1").arg(logo));
        return 1;
    }
    QFile::setPermissions(logo, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    const QStringList files = sampleFiles(program);
    if (anyExists(files)) {
        if (!parser.isSet(force)) {
            print(stdout, QStringLiteral("Sample folder %1 already laid out: left as it is (--force makes it anew).")
                              .arg(program.folder()));
            return 0;
        }
        if (!removeSampleFiles(files)) return 1;
    }

    try {
        kl::test::FixtureDossier dossier = kl::test::FixtureDossier::sample();
        dossier.addConfirmedClosingDeclarationsSample();
        dossier.addConsuntivoReceiptsSample();
        dossier.alignMacroItemsWithStatementsSample();
        dossier.addSuppressionCausesSample();
        if (parser.isSet(completo) || parser.isSet(revisore) || parser.isSet(richiesta))
            dossier.addCompleteFinalReportSample();
        if (parser.isSet(committenti)) dossier.addRecognisedClientCompaniesSample();
        if (parser.isSet(regolePrecedenti)) dossier.underDirective(61, QStringLiteral("M"));
        if (parser.isSet(vecchioP)) dossier.underDirective(61, QStringLiteral("P"));
        if (parser.isSet(layoutP)) dossier.underDirective(kl::test::fixture::kCodDiret, QStringLiteral("P"));
        if (parser.isSet(assunzioni)) dossier.underDirective(kDirettivaAssunzioni, QStringLiteral("P"));
        if (parser.isSet(vecchioP) || parser.isSet(layoutP) || parser.isSet(assunzioni)) dossier.addBudgetHoursSample();
        const QStringList leftOut = program.build(dossier);
        // The sample directive carries the structure code and the way its
        // operations are made that a download of the decoding tables gives
        // it, so the start-up does not ask for the one and the final report
        // and the R/1 controls do not refuse for the other.
        const auto local = program.openLocal();
        local->execute(QStringLiteral("UPDATE Direttiva SET StrutturaDirettiva = 'L1' WHERE "
                                      "StrutturaDirettiva IS NULL OR StrutturaDirettiva = ''"),
                       kl::FailOnError);
        local->execute(QStringLiteral("UPDATE Direttiva SET TipoCreaOperazione = 'M' WHERE "
                                      "TipoCreaOperazione IS NULL OR TipoCreaOperazione = ''"),
                       kl::FailOnError);
        if (parser.isSet(revisore)) {
            auditorRequested(program);
            officesCheckedFirstPeriod(program);
        }
        if (parser.isSet(revisore) && parser.isSet(committenti)) {
            noFlatRateCif(program);
            closingDeclarationCompanies(*local);
        }
        if (parser.isSet(richiesta)) auditorAsked(*local);
        if (parser.isSet(assunzioni))
            local->execute(QStringLiteral("UPDATE Direttiva SET RilevaAssunzioni = 'S' WHERE ") + direttivaPratica(),
                           kl::FailOnError);
        if (parser.isSet(liste))
            local->execute(QStringLiteral("UPDATE Direttiva SET CheckList = 'S' WHERE CodDiret = %1")
                               .arg(kl::test::fixture::kCodDiret),
                           kl::FailOnError);
        print(stdout, QStringLiteral("Sample folder %1 laid out with dossier %2.")
                          .arg(program.folder(), kl::test::fixture::kNumPratica));
        if (!leftOut.isEmpty())
            print(stdout, QStringLiteral("Not written, the installed structure lacks them until the start-up's "
                                         "upgrade: values of %1 columns and tables.")
                              .arg(leftOut.size()));
    } catch (const kl::AppError& e) {
        print(stderr, QStringLiteral("Cannot lay out %1: %2").arg(program.folder(), e.numberAndDescription()));
        // Half-made files would make the next run leave the folder alone.
        removeSampleFiles(files);
        return 1;
    }
    return 0;
}
