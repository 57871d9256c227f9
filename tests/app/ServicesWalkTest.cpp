// The commands that call the region's services, walked in the running
// program on a copy of the sample folder with the sample's own stand-in of
// the services (tools/sample-services, as scripts/run.sh --services starts
// it): each reaches its end on the sample's own data, with no service left
// unanswered.

#include "ProgramCopy.h"
#include "SampleServicesProcess.h"

#include "core/ValueConversions.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/fixtures/DatabaseListing.h"
#include "support/fixtures/ProgramFolderBuilder.h"
#include "support/PrintDoneMessage.h"

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QUrl>

#include <vector>
#include <gtest/gtest.h>

namespace {

using kl::test::expectSaidInOrder;
using kl::test::ProgramCopy;
using kl::test::SampleServices;
using kl::test::walk;
using kl::test::Walked;

const QString kServizi = QStringLiteral("POST /dud/procedure-sw/KL5500/serKL5500_%1.jsp");

// Each service (serKL5500_<name>.jsp) was answered on the walk.
void expectAnswered(const Walked& walked, std::initializer_list<const char*> services) {
    for (const char* service : services)
        EXPECT_TRUE(walked.answered.contains(kServizi.arg(QLatin1String(service))))
            << service << "\n"
            << walked.answered.join('\n').toStdString();
}

// The rows of `sql` on the copy's KL5500.mdb, their columns joined by "|".
QStringList righe(const ProgramCopy& copy, const char* sql) {
    QStringList out;
    const auto db = kl::test::ProgramFolderBuilder(copy.folder()).openLocal();
    const auto rs = db->openRecordset(sql);
    for (; !rs->eof(); rs->moveNext()) {
        QStringList riga;
        for (int i = 0; i < rs->fieldCount(); ++i) riga << VarianteInStringa(rs->field(i));
        out << riga.join(u'|');
    }
    return out;
}

// The walk of the quote-share review ("Certificazione Riconosciuto" →
// "Riconosciuto Quote Parte"): the steps given in its window, which is left
// then, with the auditor phase's menu and the final report.
Walked walkQuoteShareReview(const ProgramCopy& copy, const char* steps) {
    const QByteArray script = QByteArrayLiteral(
                                  "entra|Main|CmdRendiconto|FrmRendiconti\n"
                                  "entra|FrmRendiconti|cmdAutocertificato|Riconosciuto\n"
                                  "entra|Riconosciuto|cmdRiconQQPP|Rendicon\n") +
                              steps + QByteArrayLiteral("lascia|Rendicon\nlascia|Riconosciuto\nlascia|FrmRendiconti");
    qputenv("KL_WALK", script);
    Walked walked = walk(copy, QStringLiteral("giro"), {});
    qunsetenv("KL_WALK");
    return walked;
}

// The walk of section 1 at riconosciuto ("Certificazione Riconosciuto" →
// "Sez. 1 Riconosciuto") on the sample's course: the steps given in its
// window (the section-1 window of the sample's layout), which is left then.
Walked walkSectionOneRecognised(const ProgramCopy& copy, const char* window, const char* steps) {
    const QByteArray script = QByteArrayLiteral(
                                  "entra|Main|CmdRendiconto|FrmRendiconti\n"
                                  "entra|FrmRendiconti|cmdAutocertificato|Riconosciuto\n"
                                  "entra|Riconosciuto|cmdRiconosciuto|Sez1_SelCorso\n"
                                  "scegli|Sez1_SelCorso|cmbCorsi|1\n"
                                  "entra|Sez1_SelCorso|CmdConfer|") +
                              window + '\n' + steps + "lascia|" + window +
                              "\nlascia|Sez1_SelCorso\nlascia|Riconosciuto\nlascia|FrmRendiconti";
    qputenv("KL_WALK", script);
    const Walked walked = walk(copy, QStringLiteral("giro"), {});
    qunsetenv("KL_WALK");
    return walked;
}

// "Scarica pratica da Internet / Aggiorna Base Dati" → "Aggiorna Base Dati":
// the central services have no decoding table to update, and the user is
// told so before the menu comes back.
TEST(ServicesWalk, TheDecodingTablesUpdateSaysTheTablesAreUpToDate) {
    ProgramCopy copy;
    const Walked walked = walk(copy, QStringLiteral("tabelle"), {});
    expectSaidInOrder(walked.said, {"menu up: opening the download", "download choice up: choosing the decoding tables",
                                    "box \"Scarico Tabelle di Decodifica\": Le tabelle di decodifica sono già "
                                    "aggiornate.",
                                    "menu up again: clicking Esci"});
    EXPECT_FALSE(walked.said.contains(QStringLiteral("riavviare"))) << walked.said.toStdString();
    expectAnswered(walked, {"AggiornaTabelle"});
}

// "Scarica pratica da Internet / Aggiorna Base Dati" → "Scarica Pratica":
// the list holds the sample's dossier, and its download writes the
// dossier's files and asks for the restart that loads them; at the next
// start the program loads them, the dossier's rows as they were, and the
// files are kept as loaded.
TEST(ServicesWalk, TheDossierListHoldsTheSampleDossierAndTheRestartLoadsItsDownload) {
    ProgramCopy copy;
    const char* attivita =
        "SELECT IdAttivita, TipoAttivita, IdCorsoPrincipale, ProgrAttivita, CodDiret, AnnGest, DenCorso, NumPratica, "
        "StatoAvanzamento, CausaleSoppressione, DataInizio, DataFine, FineCorso, DurataAnnOre, AllieviPrevisti "
        "FROM Corsi ORDER BY IdAttivita";
    const char* operatore = "SELECT GrupOpe, Operatore, Denominazione, CodComSL, IndirSL FROM Operatore";
    // The approved expenses whole: the region's data unchanged, the load
    // leaves every column as it was, those it works out (the amounts in
    // lire, the trainee totals, the merged courses' parameters) too.
    const char* spese =
        "SELECT * FROM Corsi_Spese_Approvate ORDER BY IdAttivita, Cod_Gruppo, Cod_Spesa, "
        "StatoAvanzamentoSpesa";
    const QStringList primaAttivita = righe(copy, attivita);
    const QStringList primaOperatore = righe(copy, operatore);
    const QStringList primaSpese = righe(copy, spese);
    const Walked walked = walk(copy, QStringLiteral("scarico"), {});
    expectSaidInOrder(walked.said,
                      {"menu up: opening the download", "download choice up: choosing the dossier",
                       "login up: typing the address and the password",
                       "dossier list: 60 - 2009 - 2009/1234: downloading the first",
                       "box \"Attenzione\": Per completare l'acquisizione è necessario riavviare l'applicativo."});
    expectAnswered(walked, {"ListaPratiche", "AggiornaTabelle", "DatiPratiche"});
    for (const char* file : {"kl_oper", "kl_compo", "kl_corsi", "kl_spese"})
        EXPECT_TRUE(QFile::exists(copy.folder() + "/" + file + ".txt")) << file << "\n" << walked.said.toStdString();

    // The program started again on the folder, as the run command does.
    qputenv("KL_WALK", QByteArray());
    const Walked restarted = walk(copy, QStringLiteral("giro"), {});
    qunsetenv("KL_WALK");
    expectSaidInOrder(restarted.said, {"box \"Caricamento Pratica\": Per uno o più corsi della pratica appena caricata "
                                       "era già stata compilata la Sez.1 di Rendiconto.",
                                       "walk: done"});
    for (const char* never : {"Non tutti i file .txt sono presenti", "non è andato a buon fine", "Base Dati vuota"})
        EXPECT_FALSE(restarted.said.contains(QString::fromUtf8(never))) << never << "\n"
                                                                        << restarted.said.toStdString();
    for (const char* file : {"kl_oper", "kl_compo", "kl_corsi", "kl_spese"}) {
        EXPECT_FALSE(QFile::exists(copy.folder() + "/" + file + ".txt")) << file;
        EXPECT_TRUE(QFile::exists(copy.folder() + "/car/" + file + ".car")) << file << "\n"
                                                                            << restarted.said.toStdString();
    }
    EXPECT_FALSE(primaAttivita.isEmpty());
    EXPECT_EQ(righe(copy, attivita), primaAttivita);
    EXPECT_EQ(righe(copy, operatore), primaOperatore);
    EXPECT_EQ(righe(copy, spese).join(u'\n').toStdString(), primaSpese.join(u'\n').toStdString());
}

// The final report's standard update ("Aggiornamento Pratica"): the central
// archive gives back the sample dossier's activities, trainees, enrolments
// and teachers as the sample holds them, and the load ends with each of
// them still there.
TEST(ServicesWalk, TheFinalReportsUpdateLoadsTheSamplesOwnData) {
    ProgramCopy copy;
    const auto count = [&copy](const char* sql) {
        return kl::CLng(kl::test::ProgramFolderBuilder(copy.folder()).openLocal()->openRecordset(sql)->field(0));
    };
    const char* iscrizioni = "SELECT Count(*) FROM AllieviIscrizioni";
    const char* docenze = "SELECT Count(*) FROM DocentiCorsi";
    const auto primaIscrizioni = count(iscrizioni);
    const auto primaDocenze = count(docenze);
    const Walked walked = walk(copy, QStringLiteral("aggiorna"), {QStringLiteral("DEBUG")});
    expectSaidInOrder(walked.said, {"final report up: clicking Aggiornamento Pratica",
                                    "choice up: Selezione del Tipo di Scarico: clicking the standard update",
                                    "box \"ATTENZIONE\": Aggiornando i dati della pratica selezionata", "answer: Sì",
                                    "login up: typing the address and the password",
                                    "box \"Caricamento Pratica: 2009/1234\": Caricamento di una pratica già acquisita "
                                    "in precedenza.",
                                    "final report enabled again: leaving it", "menu up: clicking Esci"});
    EXPECT_FALSE(walked.said.contains(QStringLiteral("CARICATX1"))) << walked.said.toStdString();
    expectAnswered(walked, {"Rendiconto"});
    EXPECT_GT(primaIscrizioni, 0);
    EXPECT_EQ(count(iscrizioni), primaIscrizioni);
    EXPECT_EQ(count(docenze), primaDocenze);
    EXPECT_TRUE(QFile::exists(copy.folder() + "/CARICATI/RenIscri.car")) << walked.said.toStdString();
}

// The standard update of a dossier that manages client companies
// (make-sample-folder --client-companies): the client companies come from
// their own service, and the full load takes them, the enrolments'
// companies, the courses' paths, the characteristics and the inspection
// reports as the sample holds them, leaving each as it was.
TEST(ServicesWalk, TheFinalReportsFullUpdateLoadsTheSamplesClientCompanies) {
    ProgramCopy copy(ProgramCopy::Sample::ClientCompanies);
    const auto rows = [&copy](const char* sql) { return righe(copy, sql); };
    const char* aziende =
        "SELECT IdAttivita, AzCodice, StatoAvanzamento, AzDenominazione, ContribPubblico, ContribPrivato, "
        "CostoTotale, NumAllievi, PercMinPrivato FROM AziendeCorsi ORDER BY IdAttivita, AzCodice, StatoAvanzamento";
    const char* iscrizioni =
        "SELECT IdAttivita, CodFiscale, AzIpAddress, AzCodice FROM AllieviIscrizioni ORDER BY 1, 2";
    const QStringList primaAziende = rows(aziende);
    const QStringList primaIscrizioni = rows(iscrizioni);
    const Walked walked = walk(copy, QStringLiteral("aggiorna"), {QStringLiteral("DEBUG")});
    expectSaidInOrder(walked.said, {"final report up: clicking Aggiornamento Pratica",
                                    "choice up: Selezione del Tipo di Scarico: clicking the standard update",
                                    "answer: Sì", "login up: typing the address and the password",
                                    "box \"Caricamento Pratica: 2009/1234\": Caricamento di una pratica già acquisita "
                                    "in precedenza.",
                                    "final report enabled again: leaving it", "menu up: clicking Esci"});
    EXPECT_FALSE(walked.said.contains(QStringLiteral("Aggiornamento Aziende Committenti")))
        << walked.said.toStdString();
    expectAnswered(walked, {"Rendiconto", "Committenti"});
    for (const char* file : {"AziendeCorsi", "Caratteristiche", "Verbali", "CorsiCodPercorso", "RenIscri"})
        EXPECT_TRUE(QFile::exists(copy.folder() + "/CARICATI/" + file + ".car")) << file << "\n"
                                                                                 << walked.said.toStdString();
    EXPECT_EQ(primaAziende.size(), 6);
    EXPECT_EQ(rows(aziende), primaAziende);
    EXPECT_EQ(rows(iscrizioni), primaIscrizioni);
}

// The consuntivo's rows of the sample's KL5500.mdb, one line each: the
// activity, macro-item, principal course, amounts and trainees (none, as
// the section-1 statement leaves them, read back as 0), and the consuntivo
// by activity and by client company.
QStringList consuntivoRows(const ProgramCopy& copy) {
    const auto db = kl::test::ProgramFolderBuilder(copy.folder()).openLocal();
    QStringList rows =
        kl::test::rowLines(*db,
                           QStringLiteral(
                               "SELECT IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, Totale_Spesa, "
                               "Totale_Spesa_Euro, IIf(NumAllievi IS NULL, 0, NumAllievi) FROM Consuntivi ORDER BY "
                               "IdAttivita, Cod_Gruppo_M, Cod_Spesa_M"));
    rows << kl::test::rowLines(*db,
                               QStringLiteral(
                                   "SELECT * FROM ConsuntiviAttivita ORDER BY IdAttivita, Cod_Gruppo_M, Cod_Spesa_M"));
    rows << kl::test::rowLines(*db, QStringLiteral("SELECT * FROM ConsuntiviAzienda ORDER BY IdAttivita, AzCodice, "
                                                   "Cod_Gruppo_M, Cod_Spesa_M"));
    return rows;
}

// The final report's re-download of the transmitted consuntivo on the
// plain sample: the central archive gives back the consuntivo the sample
// holds, which its quote shares do not cover (the support intervention has
// no receipt of its own), so the agreement check refuses it and both
// databases are put back as they were.
TEST(ServicesWalk, TheReDownloadOfTheConsuntivoEndsAtTheAgreementCheck) {
    ProgramCopy copy;
    const QStringList prima = consuntivoRows(copy);
    const Walked walked = walk(copy, QStringLiteral("riscarico"), {QStringLiteral("DEBUG")});
    expectSaidInOrder(walked.said, {"final report up: clicking Aggiornamento Pratica",
                                    "choice up: Selezione del Tipo di Scarico: clicking the re-download", "answer: Sì",
                                    "box \"Conferma scarico dati Consuntivo.\"",
                                    "box \"Anomalia Verifica Coerenza dati Consuntivo su KL5500 e QQPP su VX7310\"",
                                    "box \"Ripristino basi dati\"", "final report enabled again: leaving it",
                                    "menu up: clicking Esci"});
    EXPECT_FALSE(walked.said.contains(QStringLiteral("Autenticazione non riuscita"))) << walked.said.toStdString();
    expectAnswered(walked, {"ScaricaR140Consuntivo"});
    EXPECT_EQ(consuntivoRows(copy), prima);
    EXPECT_TRUE(QFile::exists(copy.folder() + "/scaricoR140/R140_CONSUNTIVI.bad")) << walked.said.toStdString();
}

// The sample of the auditor phase (make-sample-folder --auditor-phase): the
// auditor was requested, so "Certificazione Riconosciuto" opens the auditor
// phase's window in the normal run mode, with the request's notice only.
TEST(ServicesWalk, TheAuditorPhaseSampleOpensTheAuditorsWindow) {
    ProgramCopy copy(ProgramCopy::Sample::AuditorPhase);
    qputenv("KL_WALK", QByteArrayLiteral("entra|Main|CmdRendiconto|FrmRendiconti\n"
                                         "entra|FrmRendiconti|cmdAutocertificato|Riconosciuto\n"
                                         "lascia|Riconosciuto\n"
                                         "lascia|FrmRendiconti"));
    const Walked walked = walk(copy, QStringLiteral("giro"), {});
    qunsetenv("KL_WALK");
    expectSaidInOrder(walked.said, {"walk FrmRendiconti.cmdAutocertificato: clicking",
                                    "la presente sezione deve essere compilata esclusivamente dal personale "
                                    "incaricato della revisione.",
                                    "walk FrmRendiconti.cmdAutocertificato: in Riconosciuto", "walk: done"});
    EXPECT_FALSE(walked.said.contains(QStringLiteral("Richiesta del Revisore"))) << walked.said.toStdString();
}

// "Richiesta Revisore e invio dati di Consuntivo" on the sample of a
// directive that asks for an auditor (make-sample-folder --auditor-request):
// its checks download the approved expenses, the decoding tables, the
// partners and delegations and the trainees and enrolments (with their
// companies) again from the stand-in, and the auditor-request window opens;
// there the definitive print reads the dossier's central state, sends the
// auditor request, reads its date back and sends the consuntivo, which the
// stand-in registers; the receipts database passes its check again and,
// on a machine without a printer and none chosen before, the print dialog
// comes up, where the user chooses a PDF file, and the definitive
// self-declaration prints into it.
TEST(ServicesWalk, TheAuditorRequestIsSentWithTheConsuntivo) {
    ProgramCopy copy(ProgramCopy::Sample::AuditorRequest);
    const QString pdf = copy.folder() + QStringLiteral("/Consuntivo.pdf");
    qputenv("KL_PDF_FILE", pdf.toLocal8Bit());
    qputenv("KL_NO_PRINTER", "1");
    qputenv("KL_WALK", QByteArrayLiteral("entra|Main|CmdRendiconto|FrmRendiconti\n"
                                         "entra|FrmRendiconti|cmdRichiediRev|FrmPwd\n"
                                         "accedi|FrmPwd|RichiestaRevisore\n"
                                         "entra|RichiestaRevisore|CmdStampa40Def|frmInetRend\n"
                                         "scrivi|frmInetRend|txFrom|ente@esempio.it\n"
                                         "clic|frmInetRend|Cmd_Send\n"
                                         "lascia|RichiestaRevisore\n"
                                         "lascia|FrmRendiconti"));
    const Walked walked = walk(copy, QStringLiteral("giro"), {});
    qunsetenv("KL_WALK");
    qunsetenv("KL_PDF_FILE");
    qunsetenv("KL_NO_PRINTER");
    expectSaidInOrder(walked.said,
                      {"walk FrmRendiconti.cmdRichiediRev: clicking", "Aggiornamento tabelle di decodifica effettuato.",
                       "E' necessario effettuare un controllo sulle eventuali variazioni dei Partner e delle Deleghe.",
                       "box \"Controllo iscrizioni\"", "walk FrmPwd: logging in", "box \"Situazione allievi",
                       "window RichiestaRevisore \"Richiesta del Revisore  e  Invio dati di Consuntivo.\"",
                       "walk RichiestaRevisore.CmdStampa40Def: clicking", "box \"Stampa/Trasmissione.\"",
                       "window frmInetRend \"Invio dati di Rendiconto\"", "walk frmInetRend.Cmd_Send: clicking",
                       "box \"Trasmissione dati alla Regione\": Operazione ultimata con successo.",
                       "printing to the PDF file (proposed: " + copy.folder() + "/Consuntivo Definitivo.pdf)",
                       "box \"KL5500\": " + kl::test::printedInto(pdf), "walk: done"});
    for (const char* never : {"Verifica allievi non effettuabile", "Richiesta non effettuabile", "non è stata",
                              "Si è verificato un errore in fase di accesso ai dati di VX7310", "stampante"})
        EXPECT_FALSE(walked.said.contains(QString::fromUtf8(never))) << never << "\n" << walked.said.toStdString();
    expectAnswered(walked, {"DatiPratiche", "AggiornaTabelle", "ScaricoPraticaVX7310", "Rendiconto",
                            "EstraiDataRichiestaRevisore", "InviaDataRichiestaRevisore", "DataSistema",
                            "RegistraTrasmissione"});
    EXPECT_TRUE(walked.answered.contains(QStringLiteral("POST /cgi-bin/fp/upload/allegati_fp_upload")))
        << walked.answered.join('\n').toStdString();
    EXPECT_TRUE(QFile::exists(copy.folder() + "/CARICATI/RenIscriAZ.car")) << walked.said.toStdString();
    // The request's date, as the central archives gave it back.
    const auto db = kl::test::ProgramFolderBuilder(copy.folder()).openLocal();
    const auto rendiconto =
        db->openRecordset(QStringLiteral("SELECT DataRichiestaRevisore, ConsuntivoStampato FROM Rendiconti WHERE "
                                         "NumPratica = '2009/1234'"));
    ASSERT_FALSE(rendiconto->eof());
    EXPECT_EQ(VarianteInStringa(rendiconto->field(0)), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    // The definitive print is recorded, and its file was written.
    EXPECT_EQ(VarianteInStringa(rendiconto->field(1)), QStringLiteral("S"));
    QFile stampa(pdf);
    ASSERT_TRUE(stampa.open(QIODevice::ReadOnly)) << walked.said.toStdString();
    EXPECT_TRUE(stampa.readAll().startsWith("%PDF"));
}

// "Check List Attività" of the auditor phase (make-sample-folder
// --auditor-phase --check-lists): the stand-in gives the operations of the
// dossier's activities, their data, the check-list number and the items,
// and the check-list window opens; the operation chosen, its grid holds the
// items, and its draft check list prints into a PDF file, said done once
// the file is written. Each reply comes a while after its request, as from a
// distant server: the walk meets the window with its wait panel up over the
// grid, and reads it as the user finds it once its requests are answered.
TEST(ServicesWalk, TheCheckListWindowOpensWithTheItemsOfTheOperations) {
    ProgramCopy copy(ProgramCopy::Sample::AuditorPhaseCheckLists);
    const QString pdf = copy.folder() + QStringLiteral("/CheckList.pdf");
    qputenv("KL_SERVICES_LATENCY", "150");
    qputenv("KL_PDF_FILE", pdf.toLocal8Bit());
    qputenv("KL_WALK", QByteArrayLiteral("entra|Main|CmdRendiconto|FrmRendiconti\n"
                                         "entra|FrmRendiconti|cmdAutocertificato|Riconosciuto\n"
                                         "entra|Riconosciuto|cmdCompilaCheckCList|CheckList\n"
                                         "leggi|CheckList|GrdLIstaCheck\n"
                                         "scegli|CheckList|cmbCorsi|1\n"
                                         "leggi|CheckList|GrdLIstaCheck\n"
                                         "clic|CheckList|cmdStOneCheckList|Sì\n"
                                         "lascia|CheckList\n"
                                         "lascia|Riconosciuto\n"
                                         "lascia|FrmRendiconti"));
    const Walked walked = walk(copy, QStringLiteral("giro"), {});
    qunsetenv("KL_WALK");
    qunsetenv("KL_PDF_FILE");
    qunsetenv("KL_SERVICES_LATENCY");
    expectSaidInOrder(walked.said,
                      {"walk Riconosciuto.cmdCompilaCheckCList: clicking",
                       "box \"Dati Operazioni\": E' necessario procedere allo scarico degli identificativi delle "
                       "operazioni",
                       "box \"Dati Operazioni\": E' necessario procedere allo scarico dei numeri di check list",
                       "box \"Scarico Voci Check List.\": E' necessario procedere allo scarico delle schede",
                       "walk Riconosciuto.cmdCompilaCheckCList: in CheckList",
                       "walk CheckList.cmbCorsi: line 1 \"1001 - Operazione 1001\"",
                       "walk CheckList.GrdLIstaCheck: 2 rows", "row 0:  | 1 | C | C1 | Verifica del registro 1 |",
                       "row 1:  | 2 | C | C1 | Verifica del registro 2 |", "walk CheckList.cmdStOneCheckList: clicking",
                       "box \"Conferma stampa check list\": " + kl::test::printedInto(pdf), "walk CheckList: left",
                       "walk: done"});
    // The window comes up under its first box, and is told at the walk's
    // first look, whichever request it then waits for.
    expectSaidInOrder(walked.said,
                      {"walk Riconosciuto.cmdCompilaCheckCList: clicking", "box \"Dati Operazioni\"",
                       "window CheckList \"Compilazione  della Check List per le attività della pratica.\"",
                       "walk Riconosciuto.cmdCompilaCheckCList: in CheckList"});
    for (const char* never :
         {"Scarico dati non effettuato", "Errore restituito dal Server", "non è andato a buon fine"})
        EXPECT_FALSE(walked.said.contains(QString::fromUtf8(never))) << never << "\n" << walked.said.toStdString();
    expectAnswered(walked,
                   {"ScaricoIdOperazione", "ScaricoAnagOperazione", "ScaricoNumCheckList", "ScaricoItemCheckList"});
    // The operation's draft check list, printed into the PDF file.
    QFile stampa(pdf);
    ASSERT_TRUE(stampa.open(QIODevice::ReadOnly)) << walked.said.toStdString();
    EXPECT_TRUE(stampa.readAll().startsWith("%PDF"));
    if (qEnvironmentVariableIsSet("KL_KEEP_CHECKLIST_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_CHECKLIST_PDF"));
}

// "Stampa verbale di svincolo saldo" of the auditor phase's window on the
// sample of the auditor phase, printed in the mode typed; what prints goes
// to the PDF file `pdf`, as a user without a printer chooses.
Walked printReleaseReport(const ProgramCopy& copy, const QString& pdf, const QByteArray& mode,
                          const QStringList& arguments = {}) {
    qputenv("KL_PDF_FILE", pdf.toLocal8Bit());
    const QByteArray steps = QByteArrayLiteral(
                                 "entra|Main|CmdRendiconto|FrmRendiconti\n"
                                 "entra|FrmRendiconti|cmdAutocertificato|Riconosciuto\n"
                                 "clic|Riconosciuto|cmdStampaVerbale|") +
                             mode + QByteArrayLiteral("\nlascia|Riconosciuto\nlascia|FrmRendiconti");
    qputenv("KL_WALK", steps);
    Walked walked = walk(copy, QStringLiteral("giro"), arguments);
    qunsetenv("KL_WALK");
    qunsetenv("KL_PDF_FILE");
    return walked;
}

// The sample dossier's report row records a print of today, with the
// central archive's trainees planned and advances.
void expectReportRowPrintedToday(const ProgramCopy& copy) {
    const auto db = kl::test::ProgramFolderBuilder(copy.folder()).openLocal();
    const auto verbale =
        db->openRecordset(QStringLiteral("SELECT DataStampa, AllieviCorsiPrev, TotaleAnticipi FROM "
                                         "VerbaleSvincoloSaldo WHERE NumPratica = '2009/1234'"));
    ASSERT_FALSE(verbale->eof());
    EXPECT_EQ(verbale->field(0).toDateTime().date(), QDate::currentDate());
    EXPECT_FALSE(VarianteInStringa(verbale->field(1)).isEmpty());
    EXPECT_EQ(kl::CDbl(verbale->field(2)), 12000.0);
}

// "Stampa verbale di svincolo saldo" of the auditor phase (make-sample-folder
// --auditor-phase), printed as a report file ("C"): the central archive's
// data of the report, the instalments paid and the record of the print come
// from the stand-in, and the report prints, its print date the one the
// archive recorded (the report printed to a PDF file, as a user without a
// printer chooses).
TEST(ServicesWalk, TheReleaseOfBalanceReportPrintsWithTheCentralArchivesData) {
    ProgramCopy copy(ProgramCopy::Sample::AuditorPhase);
    const QString pdf = copy.folder() + QStringLiteral("/Verbale.pdf");
    const Walked walked = printReleaseReport(copy, pdf, "C");
    expectSaidInOrder(walked.said,
                      {"walk Riconosciuto.cmdStampaVerbale: clicking", "box \"Conferma Stampa Verbale Svincolo Saldo\"",
                       "input \"Selezione della modalità di stampa\"", "typed: C",
                       "box \"KL5500\": " + kl::test::printedInto(pdf), "walk Riconosciuto.cmdStampaVerbale: back",
                       "walk: done"});
    for (const char* never :
         {"Printer error", "Anomalia durante la verifica", "errore nel salvataggio", "rata di saldo", "Errore"})
        EXPECT_FALSE(walked.said.contains(QString::fromUtf8(never))) << never << "\n" << walked.said.toStdString();
    expectAnswered(walked, {"CtrlDatiVerbale", "RataSaldo", "ScriviDataVerbale", "LeggiDataVerbale"});
    expectReportRowPrintedToday(copy);
}

// "Stampa verbale di svincolo saldo" answered with no mode of the list
// (make-sample-folder --auditor-phase): nothing prints, and the user is told
// so.
TEST(ServicesWalk, TheReleaseOfBalanceReportWithoutAModeSaysNothingPrinted) {
    const struct {
        QByteArray modo;
        const char* detto;
    } casi[] = {{"", "box \"Stampa verbale di svincolo saldo\": Stampa annullata."},
                {"X",
                 "box \"Stampa verbale di svincolo saldo\": Modalità di stampa 'X' non prevista (digitare 'P' "
                 "oppure 'C'): stampa annullata."}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.modo.toStdString());
        ProgramCopy copy(ProgramCopy::Sample::AuditorPhase);
        const QString pdf = copy.folder() + QStringLiteral("/Verbale.pdf");
        const Walked walked = printReleaseReport(copy, pdf, caso.modo);
        expectSaidInOrder(walked.said, {"walk Riconosciuto.cmdStampaVerbale: clicking",
                                        "input \"Selezione della modalità di stampa\"", caso.detto,
                                        "walk Riconosciuto.cmdStampaVerbale: back", "walk: done"});
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

// "Richiesta num. verbale" of the release-of-balance report's data
// (make-sample-folder --auditor-phase): the central date, then the report's
// number that the central archive assigns, shown in its box. Each reply
// comes a while after its request, as from a distant server: the login's
// step goes on in the window only once its requests and boxes are done.
TEST(ServicesWalk, TheReleaseOfBalanceReportsNumberComesFromTheCentralArchive) {
    ProgramCopy copy(ProgramCopy::Sample::AuditorPhase);
    qputenv("KL_SERVICES_LATENCY", "300");
    qputenv("KL_WALK", QByteArrayLiteral("entra|Main|CmdRendiconto|FrmRendiconti\n"
                                         "entra|FrmRendiconti|cmdAutocertificato|Riconosciuto\n"
                                         "entra|Riconosciuto|cmdDatiVerbale|DatiVerbale\n"
                                         "entra|DatiVerbale|cmdNumVerbale|FrmPwd\n"
                                         "accedi|FrmPwd|DatiVerbale\n"
                                         "lascia|DatiVerbale\n"
                                         "lascia|Riconosciuto\n"
                                         "lascia|FrmRendiconti"));
    const Walked walked = walk(copy, QStringLiteral("giro"), {});
    qunsetenv("KL_WALK");
    qunsetenv("KL_SERVICES_LATENCY");
    expectSaidInOrder(walked.said, {"walk DatiVerbale.cmdNumVerbale: clicking", "walk FrmPwd: logging in",
                                    "Verrà ora scaricata la data del sistema Centrale.", "La data di sistema è ",
                                    "box \"Numero verbale\": Numero verbale scaricato correttamente.",
                                    "walk FrmPwd: in DatiVerbale", "walk DatiVerbale: leaving", "walk: done"});
    EXPECT_FALSE(walked.said.contains(QStringLiteral("ANOMALIA"))) << walked.said.toStdString();
    expectAnswered(walked, {"DataSistema", "NumVerbale"});
}

// "Stampa verbale di svincolo saldo" of the auditor phase (make-sample-folder
// --auditor-phase) in the PDF mode ("P"): the central service makes the
// report's PDF from the central archive's data of the report, the program
// prints it (to a PDF file, as a user without a printer chooses in the print
// dialog) and deletes its copy, then loads the instalments paid and stores
// the report's row with the print's date the archive recorded.
// The officials' run mode asks for the same PDF at the service's "F" page.
TEST(ServicesWalk, TheReleaseOfBalanceReportsPdfPrintsWithTheCentralArchivesData) {
    for (const QString& modo : {QString(), QStringLiteral("FUNZIONARIO")}) {
        SCOPED_TRACE(modo.toStdString());
        ProgramCopy copy(ProgramCopy::Sample::AuditorPhase);
        const QString pdf = copy.folder() + QStringLiteral("/VerbalePdf.pdf");
        const Walked walked = printReleaseReport(copy, pdf, "P", modo.isEmpty() ? QStringList() : QStringList{modo});
        expectSaidInOrder(walked.said, {"walk Riconosciuto.cmdStampaVerbale: clicking",
                                        "box \"Conferma Stampa Verbale Svincolo Saldo\"",
                                        "input \"Selezione della modalità di stampa\"", "typed: P",
                                        "walk Riconosciuto.cmdStampaVerbale: printing to the PDF file",
                                        "box \"Stampa verbale di svincolo saldo\": " + kl::test::printedInto(pdf),
                                        "walk Riconosciuto.cmdStampaVerbale: back", "walk: done"});
        for (const char* never : {"Stampa annullata", "Impossibile effettuare la stampa", "rata di saldo", "Errore",
                                  "Autenticazione non riuscita", "non individuato"})
            EXPECT_FALSE(walked.said.contains(QString::fromUtf8(never))) << never << "\n" << walked.said.toStdString();
        EXPECT_EQ(walked.said.contains(QStringLiteral("Modalità 'FUNZIONARIO': E' comunque possibile effettuare la "
                                                      "stampa per l'operatore A-417")),
                  !modo.isEmpty())
            << walked.said.toStdString();
        expectAnswered(walked, {"CtrlDatiVerbale", modo.isEmpty() ? "StampaVerbale" : "StampaVerbaleF", "RataSaldo",
                                "LeggiDataVerbale"});
        // The printed file is the service's PDF, with the report's data, as it
        // came; the program's own copy is gone.
        QFile stampato(pdf);
        ASSERT_TRUE(stampato.open(QIODevice::ReadOnly)) << walked.said.toStdString();
        const QByteArray documento = stampato.readAll();
        EXPECT_TRUE(documento.startsWith("%PDF-1.4")) << documento.left(40).toStdString();
        EXPECT_TRUE(documento.endsWith("%%EOF\n\r\n"));  // the reply, then CR LF
        for (const char* riga : {"(Verbale di Svincolo Saldo) Tj", "(Pratica: 2009/1234) Tj",
                                 "(Data di riferimento: 15/01/2010) Tj", "(Totale anticipi ricevuti: 12.000,00) Tj"})
            EXPECT_TRUE(documento.contains(riga)) << riga << "\n" << documento.toStdString();
        EXPECT_FALSE(QFile::exists(copy.folder() + QStringLiteral("/VerbaleSvincoloSaldo.pdf")));
        EXPECT_TRUE(QFile::exists(copy.folder() + "/CARICATI/Pratica_Rata.car")) << walked.said.toStdString();
        expectReportRowPrintedToday(copy);
    }
}

// "Certificazione del Revisore" of the auditor phase (make-sample-folder
// --auditor-phase): the certification form that the region publishes at the
// address of KL5500.ini is saved, as it came, in the program folder's
// CertificazioniRevisore, which is made and told, and opened with the
// desktop's program for documents.
TEST(ServicesWalk, TheAuditorsCertificationDocumentIsSavedAndOpened) {
    ProgramCopy copy(ProgramCopy::Sample::AuditorPhase);
    qputenv("KL_WALK", QByteArrayLiteral("entra|Main|CmdRendiconto|FrmRendiconti\n"
                                         "entra|FrmRendiconti|cmdAutocertificato|Riconosciuto\n"
                                         "clic|Riconosciuto|cmdCertifRev\n"
                                         "lascia|Riconosciuto\n"
                                         "lascia|FrmRendiconti"));
    const Walked walked = walk(copy, QStringLiteral("giro"), {});
    qunsetenv("KL_WALK");
    const QString documento = copy.folder() + QStringLiteral("/CertificazioniRevisore/CertificazioneRevisore.doc");
    expectSaidInOrder(walked.said,
                      {"walk Riconosciuto.cmdCertifRev: clicking",
                       "box \"Scarico Certificazione del Revisore\": Attivazione collegamento con Internet.",
                       "answer: OK",
                       "box \"Certificazione del Revisore\": Il documento di certificazione verrà scaricato nella "
                       "cartella ",
                       "desktop opens " + QUrl::fromLocalFile(documento).toString(),
                       "walk Riconosciuto.cmdCertifRev: back", "walk: done"});
    EXPECT_FALSE(walked.said.contains(QStringLiteral("durante lo scarico del documento"))) << walked.said.toStdString();
    EXPECT_TRUE(walked.answered.contains(QStringLiteral("GET /dud/documenti/CertificazioneRevisore.doc")))
        << walked.answered.join('\n').toStdString();
    QFile salvato(documento);
    ASSERT_TRUE(salvato.open(QIODevice::ReadOnly)) << walked.said.toStdString();
    const QByteArray testo = salvato.readAll();
    EXPECT_TRUE(testo.startsWith("{\\rtf1\\ansi\\ansicpg1252")) << testo.left(40).toStdString();
    EXPECT_TRUE(testo.trimmed().endsWith('}'));
    EXPECT_TRUE(testo.contains("Certificazione del Revisore")) << testo.toStdString();
}

// "Aggiorna NON-ammissibili" of the quote-share review (make-sample-folder
// --auditor-phase, whose receipts of the first period the offices checked
// before, the tutoring receipt judged not admissible): the offices' verdicts
// now cover every receipt of the dossier, and the command ends with its
// summary; the receipts of the later period are marked verified, the
// tutoring receipt stays not admissible with its note.
TEST(ServicesWalk, TheOfficesVerdictsReachTheDossiersReceipts) {
    ProgramCopy copy(ProgramCopy::Sample::AuditorPhase);
    const auto verdicts = [&copy] {
        QStringList out;
        const auto db = kl::test::ProgramFolderBuilder(copy.folder()).openReceipts();
        const auto rs = db->openRecordset(QStringLiteral(
            "SELECT ProgrGiustificativo, Ammissibile, AmmissibileNote, Verificato FROM ElencoGiustif ORDER BY 1"));
        for (; !rs->eof(); rs->moveNext()) {
            QStringList row;
            for (int i = 0; i < rs->fieldCount(); ++i)
                row << (rs->field(i).isNull() ? QStringLiteral("<null>") : VarianteInStringa(rs->field(i)));
            out << row.join(u'|');
        }
        return out;
    };
    const QString tutor = QStringLiteral("000002|N|Registro presenze del tutor non firmato|S");
    ASSERT_EQ(verdicts(), QStringList({"000001|||S", tutor, "000003|||S", "000004|<null>|<null>|<null>",
                                       "000005|<null>|<null>|<null>", "000006|<null>|<null>|<null>"}));
    const Walked walked = walkQuoteShareReview(copy, "clic|Rendicon|CmdAmmissibili|Sì\n");
    expectSaidInOrder(walked.said, {"walk Rendicon.CmdAmmissibili: clicking",
                                    "box \"Conferma scarico dati giustificativi\"", "answer: Sì",
                                    "box \"Aggiornamento dati\": L'aggiornamento dei dati è avvenuto con successo. "
                                    "Non sono stati individuati giustificativi non ammissibili.",
                                    "walk Rendicon.CmdAmmissibili: back", "walk: done"});
    expectAnswered(walked, {"GiustNonAmmissibili"});
    // The seat's receipt has no quote share of the dossier's activities:
    // the offices did not examine it.
    EXPECT_EQ(verdicts(), QStringList({"000001|||S", tutor, "000003|||S", "000004|<null>|<null>|<null>", "000005|||S",
                                       "000006|||S"}));
    const auto local = kl::test::ProgramFolderBuilder(copy.folder()).openLocal();
    const auto rendiconto = local->openRecordset(
        QStringLiteral("SELECT ScaricoAmmissibili FROM Rendiconti WHERE NumPratica = '2009/1234'"));
    ASSERT_FALSE(rendiconto->eof());
    EXPECT_EQ(VarianteInStringa(rendiconto->field(0)), QStringLiteral("S"));
}

// The re-download of the transmitted consuntivo on the sample of a
// completed final report (make-sample-folder --complete-final-report),
// whose consuntivo the central archive holds as the sample last sent it:
// the check counts its data, the fourteen record files come back and are
// reloaded into both databases, the reloaded consuntivo agrees with its
// quote shares, and the consuntivo's rows are those the sample held.
// The quote-share review ("Riconosciuto Quote Parte") on the sample of the
// auditor phase: the summary grid headed in full, its stamping column
// ticked rather than "True"/"False"; "Visualizza/Modifica " opens the
// receipt's frame on the chosen share and "Annulla/Esci" closes it.
TEST(ServicesWalk, TheQuoteShareReviewCanBeRead) {
    ProgramCopy copy(ProgramCopy::Sample::AuditorPhase);
    const Walked walked = walkQuoteShareReview(copy,
                                               "leggi|Rendicon|GridRiepilogo\n"
                                               "scegli|Rendicon|GridRiepilogo|0\n"
                                               "clic|Rendicon|Cmd_Modifica\n"
                                               "leggi|Rendicon|txtProgrGiustificativo\n"
                                               "clic|Rendicon|cmd_Annulla\n");
    expectSaidInOrder(walked.said, {"walk Riconosciuto.cmdRiconQQPP: in Rendicon",
                                    "walk Rendicon.GridRiepilogo: ", "walk Rendicon.Cmd_Modifica: clicking",
                                    "walk Rendicon.txtProgrGiustificativo: text \"0000",
                                    "walk Rendicon.cmd_Annulla: clicking", "walk: done"});
    const QString grid = walked.said.section(QStringLiteral("walk Rendicon.GridRiepilogo: "), 1)
                             .section(QStringLiteral("walk Rendicon."), 0, 0);
    EXPECT_FALSE(grid.contains(QStringLiteral("False")) || grid.contains(QStringLiteral("True"))) << grid.toStdString();
}

TEST(ServicesWalk, TheReDownloadOfTheConsuntivoBringsBackTheSamplesOwn) {
    ProgramCopy copy(ProgramCopy::Sample::CompleteFinalReport);
    const QStringList prima = consuntivoRows(copy);
    // The dossier's quote shares, whatever the numbers of their receipts.
    const auto quote = [&copy] {
        return kl::test::rowLines(*kl::test::ProgramFolderBuilder(copy.folder()).openReceipts(),
                                  QStringLiteral(
                                      "SELECT IDAttivita, CodVoceSpesa, CodSottoVoceSpesa, QuotaParteEuro, "
                                      "AnnualitaCif FROM GiustifCorsi WHERE IDAttivita IN (SELECT IdAttivita "
                                      "FROM Corsi WHERE NumPratica = '2009/1234') ORDER BY 1, 2, 3, 4"));
    };
    const QStringList primaQuote = quote();
    const Walked walked = walk(copy, QStringLiteral("riscarico"), {});
    expectSaidInOrder(walked.said,
                      {"final report up: clicking Aggiornamento Pratica",
                       "choice up: Selezione del Tipo di Scarico: clicking the re-download", "answer: Sì",
                       "box \"Conferma scarico dati Consuntivo.\"",
                       "box \"Scarico Dati Consuntivo - Operazione completata\": L' operazione di acquisizione è "
                       "stata ultimata con successo.",
                       "final report enabled again: leaving it", "menu up: clicking Esci"});
    EXPECT_FALSE(walked.said.contains(QStringLiteral("non acquisibili"))) << walked.said.toStdString();
    EXPECT_FALSE(walked.said.contains(QStringLiteral("Anomalia"))) << walked.said.toStdString();
    expectAnswered(walked, {"ScaricaR140Consuntivo"});
    EXPECT_FALSE(prima.isEmpty());
    EXPECT_EQ(consuntivoRows(copy), prima);
    EXPECT_FALSE(primaQuote.isEmpty());
    EXPECT_EQ(quote(), primaQuote);
    EXPECT_TRUE(QFile::exists(copy.folder() + "/scaricoR140/R140_CONSUNTIVI.car")) << walked.said.toStdString();
    // The final report now counts as printed and transmitted.
    EXPECT_EQ(kl::test::rowLines(*kl::test::ProgramFolderBuilder(copy.folder()).openLocal(),
                                 QStringLiteral("SELECT ConsuntivoStampato, ConsuntivoTrasmesso FROM Rendiconti WHERE "
                                                "NumPratica = '2009/1234'")),
              QStringList{QStringLiteral("'S'\t'S'")});
}

}  // namespace

// "Allievi e Perc. Aziende" of section 1 at riconosciuto, on a dossier with
// client companies in the auditor phase (make-sample-folder
// --client-companies --auditor-phase): in the companies' trainees window the
// percentage window of the first company downloads the percentages the
// directive allows (those its approved companies hold) and lists them; once
// the companies' window is closed, the minimum percentages of the course's
// companies are downloaded, as their approved rows hold them, and found up
// to date, so the recognised companies keep their percentages.
TEST(ServicesWalk, SectionOnesCompaniesCommandDownloadsTheMinimumPercentages) {
    ProgramCopy copy(ProgramCopy::Sample::ClientCompaniesAuditorPhase);
    const char* riconosciute =
        "SELECT AzCodice, PercMinPrivato, NotePercMin FROM AziendeCorsi WHERE IdAttivita = "
        "1001 AND StatoAvanzamento = 60 ORDER BY AzCodice";
    const QStringList prima = righe(copy, riconosciute);
    const Walked walked = walkSectionOneRecognised(copy, "Sez1_Consuntivo",
                                                   "entra|Sez1_Consuntivo|cmdAziComm|DichiarazioneCostiAziAll\n"
                                                   "leggi|DichiarazioneCostiAziAll|dbGridAziendaDichiarazioni\n"
                                                   "entra|DichiarazioneCostiAziAll|cmdModPercMin|PercMinCofNote|Sì\n"
                                                   "clic|PercMinCofNote|CmdScarica|Sì\n"
                                                   "leggi|PercMinCofNote|GrdPercDim\n"
                                                   "lascia|PercMinCofNote\n"
                                                   "lascia|DichiarazioneCostiAziAll\n");
    expectSaidInOrder(walked.said,
                      {"walk Sez1_Consuntivo.cmdAziComm: in DichiarazioneCostiAziAll",
                       "walk DichiarazioneCostiAziAll.dbGridAziendaDichiarazioni: 2 rows",
                       "walk DichiarazioneCostiAziAll.cmdModPercMin: in PercMinCofNote",
                       "box \"Aggiornamento\": L'elenco delle percentuali minime è stato aggiornato.",
                       "walk PercMinCofNote.GrdPercDim: 1 rows",
                       "walk PercMinCofNote.GrdPercDim: row 0:  | 20 |  |  | ",
                       "walk DichiarazioneCostiAziAll: leaving",
                       "box \"Ricalcolo delle percentuali di cofinanziamento privato.\"", "answer: OK",
                       "box \"Ricalcolo % minime di cofinanziamento\": Le percentuali minime di cofinanziamento "
                       "risultano aggiornate.",
                       "walk Sez1_Consuntivo: left", "walk: done"});
    EXPECT_FALSE(walked.said.contains(QStringLiteral("non è andato a buon fine"))) << walked.said.toStdString();
    expectAnswered(walked, {"PercMinPrivato", "CalcolaCofinanziamento"});
    // The allowed percentages, kept in their work table: the size and the
    // percentage of the approved companies (the sample's size code "PI" is
    // none of those the grid names).
    EXPECT_EQ(righe(copy,
                    "SELECT Dimensioni, PercMinPrivato, ZonaPrior, TipoFormaz, DestSvantaggio FROM "
                    "TempPercMinPrivDimensione"),
              QStringList({"PI|20|||"}));
    // The percentages downloaded, kept in their work table: each company of
    // the course once, at its approved percentage.
    EXPECT_EQ(righe(copy,
                    "SELECT IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, PercMinPrivato FROM "
                    "TempPercAzienda ORDER BY AzCodice"),
              QStringList({"1001|10.0.0.1|1|0|20", "1001|10.0.0.1|2|0|20"}));
    ASSERT_EQ(prima.size(), 2);
    EXPECT_EQ(righe(copy, riconosciute), prima);
}

// "Aggiorna Assunzioni" of section 1 at riconosciuto, under the directive
// that counts the trainees hired as the expected value (make-sample-folder
// --hired-trainees --auditor-phase): the number of the course's trainees
// hired comes from the central archive, as the course's recognised
// expected value holds it, and the window shows it.
TEST(ServicesWalk, SectionOnesHiredTraineesComeFromTheCentralArchive) {
    ProgramCopy copy(ProgramCopy::Sample::HiredTraineesAuditorPhase);
    const Walked walked = walkSectionOneRecognised(copy, "Sez1_Consuntivo_P",
                                                   "clic|Sez1_Consuntivo_P|CmdScaricaAssunzioni\n"
                                                   "leggi|Sez1_Consuntivo_P|txtVA_R\n");
    expectSaidInOrder(walked.said,
                      {"walk Sez1_SelCorso.CmdConfer: window Sez1_Consuntivo_P \"Sez. 1 - Dati Riconosciuto "
                       "Certificato\"",
                       "walk Sez1_Consuntivo_P.CmdScaricaAssunzioni: clicking",
                       "box \"KL5500\": Il numero di allievi assunti è stato aggiornato.",
                       "walk Sez1_Consuntivo_P.txtVA_R: text \"13\"", "walk: done"});
    EXPECT_FALSE(walked.said.contains(QStringLiteral("Non è stato possibile acquisire"))) << walked.said.toStdString();
    expectAnswered(walked, {"DatiAssunzioni"});
}

// "Gestione Committenti" of "Certificazione Riconosciuto" on a dossier with
// client companies in the auditor phase (make-sample-folder
// --client-companies --auditor-phase), walked to the end of its save as a
// user does: the recognised amount of the activity's macro-item and of each
// company's typed into the entry dialog, each company's other co-financing
// typed on its page, the recognised shares recalculated, then "Conferma".
// The save downloads the companies' minimum percentages and finds them
// applied, writes the figures entered, the shares and the percentages into
// the final tables (the shares of the activity's macro-item, the private
// contribution, which counts in the approved budget, split between the
// companies at their minimum private percentage) and tells how complete
// the sheet is: figures agreeing
// with section 1's recognised total (the sample's directive marks no item as
// financed by co-financing only, so all of it counts as public spending on
// the activity) make it complete; companies' co-financing that section 1
// does not hold is asked about, and once accepted the sheet is saved as
// partial.
TEST(ServicesWalk, TheClientCompaniesRecognitionIsSavedToItsEnd) {
    struct Case {
        const char* name;
        const char* activity;
        const char* perCompany;
        QStringList said, activityRows, companyRows, companies;
        const char* managed;
    };
    const QString ricalcolo = QStringLiteral("box \"Ricalcolo delle percentuali di cofinanziamento privato.\"");
    const std::vector<Case> cases = {
        {"figures agreeing with section 1",
         "48800",
         "0",
         {ricalcolo, "answer: OK",
          "box \"Compilazione completata\": Per l'attività selezionata la scheda è stata compilata in modo completo."},
         {"1001|17|0|48800"},
         {"1001|10.0.0.1|1|0|17|0|0", "1001|10.0.0.1|2|0|17|0|0"},
         {"1|3|19520|4880|20|0|0", "2|3|19520|4880|20|0|0"},
         "S"},
        {"companies' co-financing beyond section 1",
         "2000",
         "1000",
         {"box \"Controllo dati.\": Il totale delle spese pubbliche inserite nella sezione 'Dati di riconosciuto "
          "certificato' è pari ad euro 48.800,00 mentre il totale delle spese pubbliche inserite per lo stesso corso "
          "nella sezione 'Gestione Committenti' è pari ad euro 2.000,00 Procedere comunque nel salvataggio?",
          "answer: Sì", ricalcolo, "answer: OK",
          "box \"Salvataggio parziale.\": Per l'attività selezionata la scheda NON è stata compilata in modo "
          "completo. In seguito sarà necessario integrare i dati."},
         {"1001|17|0|2000"},
         {"1001|10.0.0.1|1|0|17|0|1000", "1001|10.0.0.1|2|0|17|0|1000"},
         {"1|3|2000|1000|20|1000|0", "2|3|2000|1000|20|1000|0"},
         "N"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramCopy copy(ProgramCopy::Sample::ClientCompaniesAuditorPhase);
        copy.setScreen(QSize(1024, 768));
        const QByteArray w = "Sez1_Riconosciuto_P_Committenti";
        // The current company's recognised amount of its only macro-item and
        // its other co-financing.
        const QByteArray company = "scegli|" + w +
                                   "|DBGridSpese60Committenti|0\n"
                                   "entra|" +
                                   w +
                                   "|cmdIns_R_Azi|ImputaMvCommAzi\n"
                                   "scrivi|ImputaMvCommAzi|txtTotE|" +
                                   c.perCompany +
                                   "\n"
                                   "clic|ImputaMvCommAzi|CmdConfer\n"
                                   "scrivi|" +
                                   w + "|txtAltroCof|0\n";
        qputenv("KL_WALK",
                "entra|Main|CmdRendiconto|FrmRendiconti\n"
                "entra|FrmRendiconti|cmdAutocertificato|Riconosciuto\n"
                "entra|Riconosciuto|cmdAzInt|Sez1_Committenti_Riconosciuto_SelCorso\n"
                "scegli|Sez1_Committenti_Riconosciuto_SelCorso|cmbCorsi|1\n"
                "entra|Sez1_Committenti_Riconosciuto_SelCorso|CmdConfer|" +
                    w +
                    "\n"
                    "scegli|" +
                    w +
                    "|SSTab1|2\n"
                    "scegli|" +
                    w +
                    "|DbGridSpese60Attivita|0\n"
                    "entra|" +
                    w +
                    "|cmdIns_R_Att|ImputaMvCommAtt\n"
                    "scrivi|ImputaMvCommAtt|txtTotE|" +
                    c.activity +
                    "\n"
                    "clic|ImputaMvCommAtt|CmdConfer\n"
                    "scegli|" +
                    w + "|SSTab2|2\n" + company + "clic|" + w + "|cmdNext\n" + company + "clic|" + w +
                    "|cmdCalcImpRicon\n"
                    "clic|" +
                    w +
                    "|CmdConfer|Sì\n"
                    "lascia|Sez1_Committenti_Riconosciuto_SelCorso\n"
                    "lascia|Riconosciuto\n"
                    "lascia|FrmRendiconti");
        const Walked walked = walk(copy, QStringLiteral("giro"), {});
        qunsetenv("KL_WALK");
        QStringList said = {"walk Sez1_Committenti_Riconosciuto_SelCorso.CmdConfer: in Sez1_Riconosciuto_P_Committenti",
                            "walk Sez1_Riconosciuto_P_Committenti.SSTab1: tab 2 \"RICONOSCIUTO\"",
                            "walk Sez1_Riconosciuto_P_Committenti.cmdIns_R_Att: in ImputaMvCommAtt",
                            "walk ImputaMvCommAtt.CmdConfer: closed ImputaMvCommAtt",
                            "walk Sez1_Riconosciuto_P_Committenti.cmdIns_R_Azi: in ImputaMvCommAzi",
                            "walk ImputaMvCommAzi.CmdConfer: closed ImputaMvCommAzi",
                            "walk Sez1_Riconosciuto_P_Committenti.cmdNext: back",
                            "walk Sez1_Riconosciuto_P_Committenti.cmdIns_R_Azi: in ImputaMvCommAzi",
                            "walk ImputaMvCommAzi.CmdConfer: closed ImputaMvCommAzi",
                            "box \"KL5500\": Ricalcolo dell'importo Riconosciuto effettuato",
                            "walk Sez1_Riconosciuto_P_Committenti.CmdConfer: clicking"};
        said << c.said
             << QStringLiteral("walk Sez1_Riconosciuto_P_Committenti.CmdConfer: closed Sez1_Riconosciuto_P_Committenti")
             << QStringLiteral("walk: done");
        expectSaidInOrder(walked.said, said);
        EXPECT_FALSE(walked.said.contains(QStringLiteral("Salvataggio non effettuato"))) << walked.said.toStdString();
        EXPECT_FALSE(walked.said.contains(QStringLiteral("CmdConfer_Click - "))) << walked.said.toStdString();
        expectAnswered(walked, {"CalcolaCofinanziamento"});
        EXPECT_EQ(righe(copy, "SELECT IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, TotaleSpesa FROM RiconosciutiAttivita"),
                  c.activityRows);
        EXPECT_EQ(righe(copy,
                        "SELECT IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, Cod_Gruppo_M, Cod_Spesa_M, "
                        "TotaleSpesa FROM RiconosciutiAzienda ORDER BY AzCodice"),
                  c.companyRows);
        // The companies' recognised trainees, public and private shares,
        // minimum percentage (the downloaded one) and co-financing.
        EXPECT_EQ(righe(copy,
                        "SELECT AzCodice, NumAllievi, ContribPubblico, ContribPrivato, PercMinPrivato, "
                        "CofRedditoAllievi, AltroCof FROM AziendeCorsi WHERE IdAttivita = 1001 AND "
                        "StatoAvanzamento = 60 ORDER BY AzCodice"),
                  c.companies);
        EXPECT_EQ(righe(copy, "SELECT CommittentiGestitiRicon FROM Corsi WHERE IdAttivita = 1001"),
                  QStringList({QString::fromLatin1(c.managed)}));
    }
}
