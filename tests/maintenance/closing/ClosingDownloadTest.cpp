// The closing declaration downloaded back into both databases, end to end,
// against the stand-in of the region's services.

#include "maintenance/closing/ClosingDownload.h"

#include "../../services/ServiceCallFixture.h"
#include "ControlLineForms.h"
#include "ClosingDownloadReplies.h"
#include "ClosingFixture.h"
#include "OtherWorkstationAttempt.h"
#include "ReceiptFieldForms.h"
#include "SyncCount.h"
#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "core/ReceiptsConnection.h"
#include "maintenance/UnfinishedRunRecord.h"
#include "platform/base/Clock.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseFiles.h"
#include "platform/db/DbErrors.h"
#include "support/ErrorLogCapture.h"
#include "support/fixtures/DatabaseListing.h"
#include "support/fixtures/OtherWorkstation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

namespace {

using namespace kl::test;

const QByteArray kCorsoTesto = QByteArray::number(fixture::kCorso);

// What a whole download of the fixture's files needs to have on the disk:
// the two checked copies (each the file, then its folder: 4), the run's
// record written once (2), written again as ended before the success box
// (2) and removed (its folder: 1), the files filed away (their folder once:
// 1), the list of each reply's moves into place, written before its first
// move (its file, then its folder, for the control file's reply and the
// data's: 4), and each of the 12 commits as SQLite makes it durable (the
// journal, its folder at its creation, the journal's header, the database:
// 48; the availability pass finds every receipt already final and commits
// no change). The previous build needed 76.
constexpr int kSincronizzazioniDelloScarico = 62;

QByteArray riga(const QMap<int, QString>& campi) { return recordScarico(campi).toLatin1(); }

class ClosingDownloadTest : public ServiceCallFixture {
protected:
    ClosingDownloadTest() {
        kl::setClock(&orologio);
        costruisci();
        sql("UPDATE Direttiva SET ObbligoChiusura = 'S', StrutturaDirettiva = 'S'");
        services.script(QUrl(program.setting("CONNESSIONE", "BRINA")).path(),
                        ScriptedReply::text("RISPOSTA: OK;12345678901"));
        services.script(percorso("DPS_INVIATE"), ScriptedReply::text("PERIODO GIA TRASMESSO"));
        g_AnnoSolare = "2010";
        g_StrutturaProgetto = "S";
    }
    ~ClosingDownloadTest() override {
        ChiudiConnessioneVX7310();
        kl::setClock(nullptr);
    }

    void controllo(const QByteArray& record = "#1#,#1#,#1#,#1#,#1#,#1#,#1#,#1#,#1#,#1#") {
        services.rescript(percorso("SCARICADPSCHIUSURA"),
                          ScriptedReply::text("1#" + replyContainer({{"PROVVI_CONTROLLO.txt", {record}}})));
    }
    // The six files of a closing declaration of 2010; `sostituisci` replaces
    // the records of one of them.
    void scarico(const QByteArray& file = {}, const QList<QByteArray>& righe = {}) {
        QList<ContainerFile> files = closingDownloadFiles();
        for (ContainerFile& f : files)
            if (f.name == file) f.records = righe;
        services.script(percorso("SCARICADPSCHIUSURA"), ScriptedReply::text("1#" + replyContainer(files)));
    }
    // A receipt still carrying the download mark and no total: the run's
    // availability recalculation fails, and its box is expected. The
    // databases as they were before the run.
    QString finoAlRicalcoloFallito() {
        ApriConnessioneVX7310("MULTIUTENZA");
        g_cnVX7310->execute(
            "INSERT INTO ElencoGiustif (GrupOpe, Operatore, ProgrGiustificativo, TipoGiustif, "
            "AnnualitaCif, GrupOpe_UT, Operatore_UT) VALUES ('A', 417, '000777', 1, '9999', 'X', 99)",
            kl::FailOnError);
        ChiudiConnessioneVX7310();
        controllo();
        scarico();
        const QString prima = picture();
        fino_alla_conferma();
        dialogs.expectMessage("94 - Uso non valido di Null");
        dialogs.expectMessageContaining("Caricamento dati VX7310 per la pratica")
            .withTitle("Anomalia Caricamento dati VX7310");
        return prima;
    }

    void fino_alla_conferma() {
        dialogs.expectMessageContaining("Proseguendo in questa operazione")
            .withTitle("Conferma scarico dati DPS.")
            .withButtons(kl::Buttons::YesNo)
            .answer(kl::Answer::Yes);
    }
    // The boxes of a download that completes: the maturato recomputation
    // runs on the reloaded item, and the fixture's closing items have no
    // counting code, which its engine reports.
    void fino_al_successo() {
        dialogs.expectMessageContaining("codice conteggio  sulla spesa 2.1 non riconosciuto");
        dialogs.expectMessage("Operazione di scarico ed aggiornamento effettuata con successo.")
            .withTitle("Gestione scarico DPS99");
    }
    // Both databases as pictures, every handle closed, then reopened.
    QString picture() {
        ChiudiConnessioneVX7310();
        auto ricevute = program.openReceipts();
        const QString p = databasePicture(*g_dbKL5500) + databasePicture(*ricevute);
        ricevute->close();
        return p;
    }
    QStringList archivio() const { return QDir(program.folder() + "/scaricoDPS99").entryList(QDir::Files, QDir::Name); }
    QStringList copie() const { return QDir(program.folder()).entryList({"*-acqDPS99-*"}, QDir::Files, QDir::Name); }
    QStringList ricevute(const QString& select) {
        ApriConnessioneVX7310("MULTIUTENZA");
        const QStringList righe = rowLines(*g_cnVX7310, select);
        ChiudiConnessioneVX7310();
        return righe;
    }

    QPair<QByteArray, QByteArray> basiDati() {
        return databaseFiles(program.localDatabasePath(), program.receiptsDatabasePath());
    }

    ClockWithHook orologio{QDateTime(QDate(2026, 3, 1), QTime(9, 5, 7))};
    CopieScaricoChiusura stato;
};

TEST_F(ClosingDownloadTest, AFullDownloadReloadsBothDatabasesAndRecordsTheClosing) {
    controllo();
    scarico();
    fino_alla_conferma();
    fino_al_successo();
    ScaricaDPSChiusura(finestra, stato);
    dialogs.verify();

    EXPECT_EQ(rows("SELECT IdAttivita, AnnoSolare, Euro, Importo, Allievi_Maschi FROM Spese_Sostenute WHERE "
                   "Quadrimestre = 99"),
              QStringList({"1001|2010|1500,5|2905373|3"}));
    EXPECT_EQ(rows("SELECT TelSedeGiust FROM Spese_Sostenute_SEDEGIUST WHERE Quadrimestre = 99"),
              QStringList({"01155"}));
    EXPECT_EQ(rows("SELECT IdAttivita, Ore, Val_Att FROM Val_Att_e_Ore WHERE Quadrimestre = 99"),
              QStringList({"1001|10|1500,5"}));
    EXPECT_EQ(number("SELECT Count(*) FROM AziendeCorsiDichiarazioni WHERE Quadrimestre = 99"), 1);
    EXPECT_EQ(rows("SELECT Quadrimestre, AnnoSolare, NumTrasm FROM Trasmessi WHERE Quadrimestre = 'C'"),
              QStringList({"C|2010|1"}));
    EXPECT_EQ(rows("SELECT DataStampa FROM Stampati WHERE Quadrimestre = 'C'"), QStringList({"01/03/2026"}));

    EXPECT_EQ(ricevute("SELECT GrupOpe_UT, Operatore_UT, ImportoParzialeEuro, CostoIndirettoFunzionamento FROM "
                       "ElencoGiustif WHERE ProgrGiustificativo_UT = 'C100'"),
              QStringList({"'Z'\t0\t400\t'S'"}));
    const QStringList numero =
        ricevute("SELECT ProgrGiustificativo FROM ElencoGiustif WHERE ProgrGiustificativo_UT = 'C100'");
    ASSERT_EQ(numero.size(), 1);
    EXPECT_EQ(ricevute("SELECT ProgrGiustificativo, QuotaParteEuro FROM GiustifCorsi WHERE IdAttivita = 1001 "
                       "ORDER BY ProgrGiustificativo"),
              QStringList({"'000000'\t40", numero[0] + "\t600"}))
        << "the dossier's earlier quote shares are replaced";
    EXPECT_EQ(ricevute("SELECT Descrizione, ImportoTotaleEuro, ImportoParzialeEuro FROM ElencoGiustif WHERE "
                       "ProgrGiustificativo = '000000' AND AnnualitaCIF = '2010'"),
              QStringList({"'Insieme dei C.I.F. 2010'\t100\t60"}));

    EXPECT_EQ(g_AnnoSolare, "2010");
    // The control file left the program folder before the download.
    EXPECT_EQ(archivio(), QStringList({"PROVVI_ATTIVITA.car", "PROVVI_AZIENDA.car", "PROVVI_GIUSTIFICATIVI.car",
                                       "PROVVI_QUOTE_PARTE.car", "PROVVI_QUOTE_PARTE_CIF.car", "PROVVI_SPESA.car"}));
    EXPECT_FALSE(QFile::exists(program.folder() + "/PROVVI_SPESA.txt"));
    EXPECT_EQ(copie(), QStringList({"2009-1234-acqDPS99-KL5500-01-03-2026-09.05.07.MDB",
                                    "2009-1234-acqDPS99-VX7310-01-03-2026-09.05.07.MDB"}));
    EXPECT_TRUE(stato.CopieEseguite);
    EXPECT_TRUE(g_dbKL5500->isOpen());
    const ReceivedRequest r = services.requests().last();
    EXPECT_EQ(r.query, "gruppo=A&codice=417&pratica=2009/1234&operazione=scarico&brina_id=12345678901");
}

// Every durable step of a whole download reaches the disk once: each
// commit as SQLite makes it durable, the run's record once at its writing
// (its file, then its folder) and once more as ended, the filing's folder
// once after its renames.
// The record is not written again after each commit to the receipts
// database: the commit's mark proves it.
TEST_F(ClosingDownloadTest, AFullDownloadSyncsEachDurableStepOnce) {
    controllo();
    scarico();
    fino_alla_conferma();
    fino_al_successo();
    int syncs = 0;
    {
        const SyncCount conta;
        ScaricaDPSChiusura(finestra, stato);
        syncs = conta.syncs();
    }
    dialogs.verify();
    EXPECT_EQ(archivio(), QStringList({"PROVVI_ATTIVITA.car", "PROVVI_AZIENDA.car", "PROVVI_GIUSTIFICATIVI.car",
                                       "PROVVI_QUOTE_PARTE.car", "PROVVI_QUOTE_PARTE_CIF.car", "PROVVI_SPESA.car"}));
    EXPECT_LE(syncs, kSincronizzazioniDelloScarico);
}

TEST_F(ClosingDownloadTest, RefusalsChangeNothing) {
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        QString titolo;
        QString testo;
    };
    const QList<Caso> casi = {
        {"no closing obligation", [&] { sql("UPDATE Direttiva SET ObbligoChiusura = 'N'"); },
         "Scarico dati non previsto.", "La pratica selezionata non prevede l'obbligo"},
        {"closing transmitted from here",
         [&] {
             sql("INSERT INTO Trasmessi (GrupOpe, Operatore, AnnoSolare, Quadrimestre, CodDiret, AnnGest, NumPratica, "
                 "NumTrasm) VALUES ('A', 417, '2010', 'C', 60, '2009', '2009/1234', 1)");
         },
         "Dati DPS chiusura non acquisibili.", "Per la pratica 2009/1234 i dati della dichiarazione"},
        {"control field 2", [&] { controllo("#1#,#0#,#1#,#1#,#1#,#1#,#1#,#1#,#1#,#1#"); },
         "Dati DPS chiusura non acquisibili.",
         "I dati della dichiarazione di spesa di chiusura della pratica 2009/1234\r\nsono assenti oppure incompleti."},
        {"no control file", [&] { services.rescript(percorso("SCARICADPSCHIUSURA"), ScriptedReply::text("1#")); },
         "Dati DPS chiusura non acquisibili.", "per la pratica 2009/1234  non è andata a buon fine."},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        services.rescript(percorso("SCARICADPSCHIUSURA"), ScriptedReply::serverErrorPage());
        caso.prepara();
        const QString prima = picture();
        ApriConnessioneVX7310("MULTIUTENZA");
        dialogs.expectMessageContaining(caso.testo).withTitle(caso.titolo);
        ScaricaDPSChiusura(finestra, stato);
        dialogs.verify();
        EXPECT_EQ(picture(), prima);
        EXPECT_TRUE(copie().isEmpty());
        EXPECT_FALSE(stato.CopieEseguite);
        sql("DELETE * FROM Trasmessi WHERE Quadrimestre = 'C'");
        sql("UPDATE Direttiva SET ObbligoChiusura = 'S'");
    }
}

// An empty control file holds no counts to check: reading it fails as an
// anomaly and nothing goes further (no confirmation, no copies).
TEST_F(ClosingDownloadTest, AnEmptyControlFileIsAnAnomalyNotACompleteDeclaration) {
    services.rescript(percorso("SCARICADPSCHIUSURA"),
                      ScriptedReply::text("1#" + replyContainer({{"PROVVI_CONTROLLO.txt", {}}})));
    const QString prima = picture();
    ApriConnessioneVX7310("MULTIUTENZA");
    dialogs
        .expectMessage(
            "Si è verificato un errore in fase di gestione della richiesta di scarico dei dati.\r\n62 - "
            "Input oltre la fine del file")
        .withTitle("Anomalia scarico DPS-chiusura")
        .withIcon(kl::Icon::Critical);
    ScaricaDPSChiusura(finestra, stato);
    dialogs.verify();
    EXPECT_EQ(picture(), prima);
    EXPECT_TRUE(copie().isEmpty());
    EXPECT_FALSE(stato.CopieEseguite);
}

TEST_F(ClosingDownloadTest, NoAtTheConfirmationOrAnotherUserStopsBeforeTheCopies) {
    controllo();
    const QString prima = picture();
    dialogs.expectMessageContaining("Proseguendo in questa operazione").answer(kl::Answer::No);
    ScaricaDPSChiusura(finestra, stato);
    EXPECT_TRUE(QFile::exists(program.folder() + "/PROVVI_CONTROLLO.txt")) << "left for the next run";

    OtherWorkstation altra(program.receiptsDatabasePath(), program.receiptsPassword());
    fino_alla_conferma();
    dialogs.expectMessageContaining("nessuna altra postazione deve essere connessa");
    dialogs
        .expectMessage(
            "Altri utenti sono connessi agli archivi di VX7310. E' necessario farli disconnettere "
            "prima di rieseguire l'operazione.")
        .withTitle("Accesso a VX7310 non esclusivo");
    ScaricaDPSChiusura(finestra, stato);
    dialogs.verify();
    altra.leave();
    EXPECT_EQ(picture(), prima);
    EXPECT_TRUE(copie().isEmpty());
}

// A file that cannot be loaded fails the download, whichever it is: a line
// cut short; a quote share whose amount is beyond the currency range, told
// as the quote shares' file although the receipts' load reads it ahead; or
// a quote share of a marked receipt (or of the collective one) whose
// activity is no whole number, which would otherwise be stored on an
// activity the file does not name (1.001 as 1, 1e3 as 1000, 1 and a NUL
// before more digits as 1). The box tells why, for the user to report, and
// so does the maintainers' log.
TEST_F(ClosingDownloadTest, AFailureAfterTheCopiesRestoresBothDatabasesAndKeepsTheFilesAsBad) {
    struct Caso {
        QByteArray file;
        QList<QByteArray> righe;
        QString operazione;
        QString causa;  // what the box and the log tell of the refusal
    };
    const QByteArray cattiva = "#A#,#417#,#C1";
    const auto campoQuota = [](const QString& campo, const QString& testo, const QString& motivo) {
        return "CaricaQuoteParteDPS - 13 - Il campo " + campo +
               " di PROVVI_QUOTE_PARTE.txt del servizio SCARICADPSCHIUSURA riporta \"" +
               QString(testo).replace(QChar(0), u'?') + "\", che " + motivo;
    };
    const auto attivita = [&](const QString& testo) {
        return campoQuota("IDAttivita", testo, "non è un numero intero");
    };
    const QString nul = QString("1") + QChar(0) + "99";
    const QString tagliata = "5 - Record non chiuso dal carattere '#'";
    const auto quota = [](const char* ricevuta, const QString& attivita, const char* importo = "600.00") {
        return QList<
            QByteArray>{riga(
                            {{2, "A"}, {3, "417"}, {4, "C100"}, {5, kCorsoTesto}, {12, "B"}, {13, "2"}, {14, importo}}),
                        riga({{2, "A"},
                              {3, "417"},
                              {4, ricevuta},
                              {5, attivita},
                              {12, "e"},
                              {13, "31"},
                              {14, "40.00"},
                              {25, "2010"}})};
    };
    const QList<Caso> casi = {
        {"PROVVI_GIUSTIFICATIVI.txt", {cattiva}, "Caricamento dati VX7310", "CaricaGiustDPS - " + tagliata},
        {"PROVVI_QUOTE_PARTE.txt", {cattiva}, "Caricamento dati VX7310", "CaricaQuoteParteDPS - " + tagliata},
        {"PROVVI_QUOTE_PARTE.txt", quota("C100", "1.001"), "Caricamento dati VX7310", attivita("1.001")},
        {"PROVVI_QUOTE_PARTE.txt", quota("C100", "1,001"), "Caricamento dati VX7310", attivita("1,001")},
        {"PROVVI_QUOTE_PARTE.txt", quota("C100", "1e3"), "Caricamento dati VX7310", attivita("1e3")},
        {"PROVVI_QUOTE_PARTE.txt", quota("C100", nul), "Caricamento dati VX7310", attivita(nul)},
        {"PROVVI_QUOTE_PARTE.txt", quota("000000", "1.001"), "Caricamento dati VX7310", attivita("1.001")},
        {"PROVVI_QUOTE_PARTE.txt", quota("000000", kCorsoTesto, "1e300"), "Caricamento dati VX7310",
         campoQuota("QuotaParteEuro", "1e300", "non è un importo")},
        {"PROVVI_QUOTE_PARTE_CIF.txt", {cattiva}, "Caricamento dati VX7310", "CaricaCifDPS - " + tagliata},
        {"PROVVI_ATTIVITA.txt", {cattiva}, "Caricamento dati KL5500", "CaricaAttivitaDPS - " + tagliata},
        {"PROVVI_AZIENDA.txt", {cattiva}, "Caricamento dati KL5500", "CaricaAziendaDPS - " + tagliata},
        {"PROVVI_SPESA.txt", {cattiva}, "Caricamento dati KL5500", "CaricaSpesaDPS - " + tagliata},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE((caso.file + " " + caso.righe.last()).constData());
        controllo();
        scarico(caso.file, caso.righe);
        const QString prima = picture();
        ApriConnessioneVX7310("MULTIUTENZA");
        fino_alla_conferma();
        ErrorLogCapture registro;
        dialogs
            .expectMessage("L'operazione di " + caso.operazione +
                           " per la pratica\r\n2009/1234  non è andato a buon fine.\r\n" + caso.causa +
                           "\r\nContattare l'assistenza tecnica riportando questo messaggio.")
            .withTitle("Anomalia " + caso.operazione);
        dialogs.expectMessageContaining("A causa dell'anomalia è necessario procedere al ripristino")
            .withTitle("Ripristino basi dati");
        ScaricaDPSChiusura(finestra, stato);
        dialogs.verify();
        EXPECT_TRUE(registro.text().contains(caso.causa.section(" - ", 1))) << registro.text().toStdString();
        EXPECT_EQ(picture(), prima);
        EXPECT_TRUE(archivio().contains("PROVVI_SPESA.bad"));
        EXPECT_TRUE(g_dbKL5500->isOpen());
        QDir(program.folder() + "/scaricoDPS99").removeRecursively();
    }
}

// From the access check until both files are back the receipts database
// is held: another workstation that tries to connect while the failure of
// the local phase is being told is refused, so that the restore puts back
// both files; once the run is over it may connect. The run restores once:
// record files that cannot be filed as ".bad" afterwards are told as such,
// naming the folder or the file that could not be filed.
TEST_F(ClosingDownloadTest, TheReceiptsDatabaseStaysHeldUntilBothFilesAreBack) {
    const QString cartella = program.folder() + "/scaricoDPS99";
    struct Caso {
        const char* nome;
        std::function<void()> blocca;  // makes filing fail; none: it succeeds
        QString avviso;                // what the box tells
    };
    const QList<Caso> casi = {
        {"filed", {}, {}},
        {"folder blocked", [&] { blockFilingFolder(cartella); }, filesNotFiled(cartella)},
        // The name the last file is filed under is a folder with a file in
        // it: the file cannot take that name.
        {"file not filed",
         [&] {
             QDir(cartella).removeRecursively();
             ASSERT_TRUE(QDir().mkpath(cartella + "/PROVVI_SPESA.bad"));
             QFile dentro(cartella + "/PROVVI_SPESA.bad/x");
             ASSERT_TRUE(dentro.open(QIODevice::WriteOnly));
         },
         filesNotFiled(program.folder() + "/PROVVI_SPESA.txt", "75 - Errore di accesso al percorso/file")},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        controllo();
        scarico("PROVVI_SPESA.txt", {"#A#,#417#,#C1"});
        OtherWorkstationAttempt altra(program.receiptsDatabasePath(), program.receiptsPassword());
        fino_alla_conferma();
        dialogs.expectMessageContaining("Caricamento dati KL5500 per la pratica")
            .withTitle("Anomalia Caricamento dati KL5500")
            .andDo([&] {
                altra.tryNow();
                if (caso.blocca) caso.blocca();
            });
        dialogs.expectMessageContaining("A causa dell'anomalia").withTitle("Ripristino basi dati");
        if (caso.blocca)
            dialogs.expectMessage(caso.avviso).withTitle("Archiviazione file scaricati").withIcon(kl::Icon::Critical);
        ScaricaDPSChiusura(finestra, stato);
        dialogs.verify();
        expectRefusedThenBothFilesBack(altra, stato, program.localDatabasePath(), program.receiptsDatabasePath(),
                                       program.receiptsPassword());
        EXPECT_EQ(QFile::exists(program.folder() + "/PROVVI_SPESA.txt"), bool(caso.blocca));
        QDir(cartella).removeRecursively();
        QFile::remove(cartella);
    }
}

// The run's hold of the receipts database passes to the restore's own
// before it is let go: another workstation that tries to commit as the copy
// begins to replace the file is refused, and both files come back.
TEST_F(ClosingDownloadTest, AnotherWorkstationsCommitAsTheCopyReplacesTheFileIsRefused) {
    controllo();
    scarico("PROVVI_SPESA.txt", {"#A#,#417#,#C1"});
    const VisitAsReplacementBegins altra(program.receiptsDatabasePath(), program.receiptsDatabasePath(),
                                         program.receiptsPassword(),
                                         "INSERT INTO PraticheDaGestire (NumPratica) VALUES ('2010/77')");
    fino_alla_conferma();
    dialogs.expectMessageContaining("Caricamento dati KL5500 per la pratica")
        .withTitle("Anomalia Caricamento dati KL5500");
    dialogs.expectMessageContaining("A causa dell'anomalia").withTitle("Ripristino basi dati");
    ScaricaDPSChiusura(finestra, stato);
    dialogs.verify();
    ASSERT_TRUE(altra.outcome().has_value()) << "the other workstation never tried";
    EXPECT_EQ(*altra.outcome(), kl::dberr::FileInUse) << "the commit went in while the copy was put back";
    const auto files = databaseFiles(program.localDatabasePath(), program.receiptsDatabasePath());
    EXPECT_TRUE(files.second == fileBytes(stato.CopiaVX7310)) << "the receipts database is its copy";
}

// Another workstation that tries to connect between the copy of the
// receipts database and the copy of the local one is refused: the download
// goes on to its end.
TEST_F(ClosingDownloadTest, AnotherWorkstationConnectingDuringTheCopiesIsRefused) {
    controllo();
    scarico();
    OtherWorkstationAttempt altra(program.receiptsDatabasePath(), program.receiptsPassword());
    orologio.hookAfterFile(QFileInfo(program.receiptsDatabasePath()).absolutePath(), "*-acqDPS99-VX7310-*.MDB",
                           [&] { altra.tryNow(); });
    fino_alla_conferma();
    fino_al_successo();
    ScaricaDPSChiusura(finestra, stato);
    dialogs.verify();
    ASSERT_TRUE(altra.tried());
    EXPECT_TRUE(altra.refused());
    EXPECT_EQ(rows("SELECT Quadrimestre FROM Trasmessi WHERE Quadrimestre = 'C'"), QStringList({"C"}));
    OtherWorkstation poi(program.receiptsDatabasePath(), program.receiptsPassword());
}

// A restore that meets another workstation holding the receipts database
// puts back nothing while it is held: the user has it disconnect and tries
// again, and both files come back; or gives up, and both stay as they are.
TEST_F(ClosingDownloadTest, ARestoreMeetingAHolderOffersARetryAndRestoresBothOrNeither) {
    for (const bool riprova : {true, false}) {
        SCOPED_TRACE(riprova ? "retry" : "cancel");
        ChiudiConnessioneVX7310();
        stato = CopieScaricoChiusura{};
        stato.CopiaVX7310 = program.folder() + (riprova ? "/riprova-VX7310.MDB" : "/annulla-VX7310.MDB");
        stato.CopiaKL5500 = program.folder() + (riprova ? "/riprova-KL5500.MDB" : "/annulla-KL5500.MDB");
        kl::copyDatabase(program.receiptsDatabasePath(), stato.CopiaVX7310);
        g_dbKL5500->close();
        kl::copyDatabase(program.localDatabasePath(), stato.CopiaKL5500);
        g_dbKL5500->reopen();
        stato.CopieEseguite = true;
        sql("DELETE * FROM Corsi_Spese_Approvate");
        ApriConnessioneVX7310("MULTIUTENZA");
        g_cnVX7310->execute("DELETE * FROM GiustifCorsi", kl::FailOnError);
        const auto cambiate = basiDati();
        ASSERT_FALSE(cambiate.first == fileBytes(stato.CopiaKL5500));
        ASSERT_FALSE(cambiate.second == fileBytes(stato.CopiaVX7310));

        std::optional<OtherWorkstation> altra;
        altra.emplace(program.receiptsDatabasePath(), program.receiptsPassword());
        dialogs
            .expectMessageContaining(
                "Altri utenti sono connessi agli archivi di VX7310. E' necessario farli "
                "disconnettere prima di rieseguire l'operazione.\r\nLe basi dati non sono ancora "
                "state ripristinate")
            .withTitle("Accesso a VX7310 non esclusivo")
            .withButtons(kl::Buttons::RetryCancel)
            .withIcon(kl::Icon::Exclamation)
            .answer(riprova ? kl::Answer::Retry : kl::Answer::Cancel)
            .andDo([&] {
                if (riprova) altra.reset();
            });
        if (!riprova)
            dialogs.expectMessageContaining("Il ripristino delle basi dati non è riuscito:")
                .withTitle("Ripristino basi dati")
                .withIcon(kl::Icon::Critical);
        RipristinaCopieScarico(stato);
        dialogs.verify();
        if (!riprova) {
            EXPECT_TRUE(dialogs.shown().back().text.contains(
                "\r\nNessuna delle due basi dati è stata ripristinata: la base dati locale " +
                program.localDatabasePath() +
                " è rimasta com'era, perché le due basi dati non restino una ripristinata e l'altra no.\r\n"))
                << dialogs.shown().back().text.toStdString();
        }
        altra.reset();
        EXPECT_TRUE(g_dbKL5500->isOpen());
        EXPECT_TRUE(g_cnVX7310 && g_cnVX7310->isOpen());
        const auto dopo = basiDati();
        EXPECT_TRUE(dopo.first == (riprova ? fileBytes(stato.CopiaKL5500) : cambiate.first));
        EXPECT_TRUE(dopo.second == (riprova ? fileBytes(stato.CopiaVX7310) : cambiate.second));
    }
}

TEST_F(ClosingDownloadTest, AFailedAvailabilityRecalculationRestoresBoth) {
    const QString prima = finoAlRicalcoloFallito();
    dialogs.expectMessageContaining("A causa dell'anomalia").withTitle("Ripristino basi dati");
    ScaricaDPSChiusura(finestra, stato);
    dialogs.verify();
    EXPECT_EQ(picture(), prima);
}

// The restore after a failed step writes nothing of its own to the run's
// record: a record that cannot be written at that moment keeps neither
// database from being put back, and the failure to remove it is told.
TEST_F(ClosingDownloadTest, ARestoreWithTheRecordUnwritablePutsBothBack) {
    const QString prima = finoAlRicalcoloFallito();
    // Nothing can be written in the record's place from here on.
    dialogs.expectMessageContaining("A causa dell'anomalia").withTitle("Ripristino basi dati").andDo([] {
        ASSERT_TRUE(QFile::remove(FileRegistroCorsa()));
        ASSERT_TRUE(QDir().mkpath(FileRegistroCorsa() + "/occupato"));
    });
    dialogs
        .expectMessage("Non è stato possibile eliminare il file\r\n" + FileRegistroCorsa() +
                       "\r\nche segnala un'operazione sulle basi dati non terminata.\r\nEliminarlo prima di "
                       "riavviare il programma: altrimenti all'avvio le basi dati verranno ripristinate dalle "
                       "copie in esso indicate.")
        .withIcon(kl::Icon::Critical);
    ScaricaDPSChiusura(finestra, stato);
    dialogs.verify();
    EXPECT_EQ(picture(), prima);
    QDir(FileRegistroCorsa()).removeRecursively();
}

// A copy the run named that is not there when a failed step puts the files
// back (removed, or its network folder out of reach for a moment) is a
// restore that failed: told with the copy's name, never as a restore; the
// record stays, naming the copies for the next start. Without the receipts
// copy neither file is put back; without the local one the receipts
// database is back and the record says so.
class ClosingDownloadMissingCopyTest : public ClosingDownloadTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ClosingDownloadMissingCopyTest, IsAFailedRestoreToldWithTheCopysNameAndTheRecordStays) {
    const bool ricevute = GetParam();
    finoAlRicalcoloFallito();
    QString mancante;
    dialogs.expectMessageContaining("A causa dell'anomalia").withTitle("Ripristino basi dati").andDo([&] {
        mancante = ricevute ? stato.CopiaVX7310 : stato.CopiaKL5500;
        ASSERT_TRUE(QFile::remove(mancante));
    });
    dialogs.expectMessageContaining("Il ripristino delle basi dati non è riuscito:\r\n")
        .withTitle("Ripristino basi dati")
        .withIcon(kl::Icon::Critical);
    ScaricaDPSChiusura(finestra, stato);
    dialogs.verify();
    const QString detto = dialogs.shown().back().text;
    EXPECT_TRUE(detto.startsWith("Il ripristino delle basi dati non è riuscito:\r\n" + mancante +
                                 ": 53 - Impossibile trovare il file\r\n"))
        << detto.toStdString();
    EXPECT_TRUE(detto.contains(ricevute ? "\r\nNessuna delle due basi dati è stata ripristinata: "
                                        : " è stata ripristinata dalla copia; la base dati locale "))
        << detto.toStdString();
    QFile file(FileRegistroCorsa());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the record naming the copies stays";
    const std::optional<RegistroCorsa> registro = LeggiRegistroCorsa(file.readAll(), nullptr);
    ASSERT_TRUE(registro);
    EXPECT_EQ(registro->copiaVX7310, stato.CopiaVX7310);
    EXPECT_EQ(registro->copiaKL5500, stato.CopiaKL5500);
    EXPECT_EQ(registro->stato, ricevute ? StatoCorsa::InCorso : StatoCorsa::RicevuteRipristinate);
    file.close();
    RimuoviRegistroCorsa();
}

INSTANTIATE_TEST_SUITE_P(Copies, ClosingDownloadMissingCopyTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "TheReceiptsCopy" : "TheLocalCopy");
                         });

// A restore after a failed step that fails itself (its receipts copy
// cannot be read) leaves the run's record, naming the only copies, for the
// next start: a second download in the same run of the program is refused
// and the record stays as it was.
TEST_F(ClosingDownloadTest, AfterAFailedRestoreASecondDownloadIsRefusedAndTheRecordStays) {
    finoAlRicalcoloFallito();
    QByteArray registro;
    dialogs.expectMessageContaining("A causa dell'anomalia").withTitle("Ripristino basi dati").andDo([&] {
        QFile file(FileRegistroCorsa());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        registro = file.readAll();
        const std::optional<RegistroCorsa> letto = LeggiRegistroCorsa(registro, nullptr);
        ASSERT_TRUE(letto);
        // A folder where the copy was: it cannot be read.
        ASSERT_TRUE(QFile::rename(letto->copiaVX7310, letto->copiaVX7310 + ".altrove"));
        ASSERT_TRUE(QDir().mkpath(letto->copiaVX7310 + "/illeggibile"));
    });
    dialogs.expectMessageContaining("Il ripristino delle basi dati non è riuscito:")
        .withTitle("Ripristino basi dati")
        .withIcon(kl::Icon::Critical);
    ScaricaDPSChiusura(finestra, stato);
    dialogs.verify();
    ASSERT_FALSE(registro.isEmpty());
    const std::optional<RegistroCorsa> letto = LeggiRegistroCorsa(registro, nullptr);
    ASSERT_TRUE(letto);
    EXPECT_EQ(letto->copiaKL5500, stato.CopiaKL5500);
    EXPECT_EQ(letto->copiaVX7310, stato.CopiaVX7310);

    orologio.advance(60 * 1000);
    controllo();
    scarico();
    dialogs.expectMessageContaining("segnala un'operazione sulle basi dati non terminata")
        .withTitle("Operazione sulle basi dati non terminata")
        .withIcon(kl::Icon::Exclamation);
    stato = CopieScaricoChiusura{};
    ScaricaDPSChiusura(finestra, stato);
    dialogs.verify();
    EXPECT_FALSE(stato.CopieEseguite);
    QFile file(FileRegistroCorsa());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the record naming the first copies is gone";
    EXPECT_EQ(file.readAll(), registro);
    // The first run's local copy and its receipts copy set aside: no copy of a second run.
    EXPECT_EQ(copie().size(), 2) << copie().join(' ').toStdString();
    QDir(letto->copiaVX7310).removeRecursively();
}

TEST_F(ClosingDownloadTest, AFailedDownloadRequestRestoresAndTellsWhere) {
    controllo();
    services.script(percorso("SCARICADPSCHIUSURA"), ScriptedReply::refusal("pratica sconosciuta"));
    const QString prima = picture();
    fino_alla_conferma();
    dialogs.expectMessageContaining("pratica sconosciuta");
    dialogs.expectMessageContaining("Lo scarico dei dati della DPS di chiusura per la pratica")
        .withTitle("Dati DPS chiusura non acquisibili.");
    dialogs.expectMessageContaining("2009-1234-acqDPS99-KL5500-01-03-2026-09.05.07.MDB")
        .withTitle("Ripristino basi dati");
    ScaricaDPSChiusura(finestra, stato);
    dialogs.verify();
    EXPECT_EQ(picture(), prima);
    EXPECT_TRUE(g_dbKL5500->isOpen());
}

TEST_F(ClosingDownloadTest, AFailedCifAlignmentRestoresBoth) {
    ApriConnessioneVX7310("MULTIUTENZA");
    // The collective receipt of 2010 exists already, and its year's CIF
    // shares add up beyond what the database can sum.
    for (const char* progr : {"000000", "000801", "000802"})
        g_cnVX7310->execute(QString("INSERT INTO ElencoGiustif (GrupOpe, Operatore, ProgrGiustificativo, "
                                    "TipoGiustif, AnnualitaCif) VALUES ('A', 417, '") +
                                progr + "', 1, '2010')",
                            kl::FailOnError);
    for (const char* progr : {"000801", "000802"})
        g_cnVX7310->execute(QString("INSERT INTO GiustifSede (GrupOpe, Operatore, ProgrGiustificativo, AnnualitaCif, "
                                    "CodVoceSpesa, CodSottoVoceSpesa, QuotaParteEuro) VALUES ('A', 417, '") +
                                progr + "', '2010', 'e', 31, 900000000000000)",
                            kl::FailOnError);
    ChiudiConnessioneVX7310();
    controllo();
    scarico();
    const QString prima = picture();
    fino_alla_conferma();
    dialogs
        .expectMessageContaining("Si è verificato un errore in fase di gestione della richiesta di scarico dei dati.")
        .withTitle("Anomalia scarico DPS-chiusura")
        .withIcon(kl::Icon::Critical);
    dialogs.expectMessageContaining("Verrà ripristinata la situazione precedente al tentativo di scarico.")
        .withTitle("Ripristino base dati");
    ScaricaDPSChiusura(finestra, stato);
    dialogs.verify();
    EXPECT_EQ(picture(), prima);
    EXPECT_TRUE(g_dbKL5500->isOpen());
}

// Every field the receipts loaders read, in each form its reader refuses
// (core/ReplyFields.h): the loading step fails with its one anomaly box,
// which names the field, its file and the service, and both databases are
// put back as they were. The quote shares' year is read for a share of
// the collective receipt only.
TEST_F(ClosingDownloadTest, AReceiptsFileFieldItsReaderRefusesIsNamedAndChangesNothing) {
    using T = TipoCampoRicevute;
    const QString corso = QString::fromLatin1(kCorsoTesto);
    const QMap<int, QString> ricevuta{{2, "A"},       {3, "417"},        {4, "C100"},    {5, "1"},        {6, "F9"},
                                      {7, "Docenza"}, {8, "15/03/2010"}, {10, "RSSMRA"}, {12, "1000.00"}, {13, "0"},
                                      {14, "0"},      {15, "1000.00"},   {28, "N"}};
    const QMap<int, QString> quota{{2, "A"}, {3, "417"}, {4, "C100"}, {5, corso}, {12, "B"}, {13, "2"}, {14, "600.00"}};
    const QMap<int, QString> collettiva{{2, "A"},  {3, "417"}, {4, "000000"}, {5, corso},
                                        {12, "e"}, {13, "31"}, {14, "40.00"}, {25, "2010"}};
    const QMap<int, QString> cif{{2, "A"}, {3, "417"}, {4, "C100"}, {5, "e"}, {6, "31"}, {7, "100.00"}, {14, "2010"}};
    struct File {
        QByteArray nome;
        QList<CampoRicevute> campi;
        // The file's lines with the field refused in the line it belongs to.
        std::function<QList<QByteArray>(const CampoRicevute&, const QString&)> righe;
    };
    const QList<File> file = {
        {"PROVVI_GIUSTIFICATIVI.txt", campiGiustificativo(),
         [&](const CampoRicevute& c, const QString& testo) {
             return QList<QByteArray>{riga(conCampo(ricevuta, c.campo, testo))};
         }},
        {"PROVVI_QUOTE_PARTE.txt", campiQuotaParte(25),
         [&](const CampoRicevute& c, const QString& testo) {
             if (c.campo == 25) return QList<QByteArray>{riga(quota), riga(conCampo(collettiva, c.campo, testo))};
             return QList<QByteArray>{riga(conCampo(quota, c.campo, testo)), riga(collettiva)};
         }},
        {"PROVVI_QUOTE_PARTE_CIF.txt", campiQuotaCif(7),
         [&](const CampoRicevute& c, const QString& testo) {
             return QList<QByteArray>{riga(conCampo(cif, c.campo, testo))};
         }},
    };
    const QString prima = picture();
    for (const File& f : file) {
        for (const CampoRicevute& c : f.campi) {
            QList<QString> forme = formeRifiutate(c);
            // A CIF share's year is required; a collective quote share's may
            // be empty (no year).
            if (f.nome == "PROVVI_QUOTE_PARTE_CIF.txt" && c.tipo == T::Anno) forme << "";
            for (const QString& testo : forme) {
                SCOPED_TRACE((f.nome + " " + c.nome + " " + testo.left(20).toUtf8().toHex()).toStdString());
                controllo();
                scarico(f.nome, f.righe(c, testo));
                ApriConnessioneVX7310("MULTIUTENZA");
                fino_alla_conferma();
                dialogs
                    .expectMessageContaining("Il campo " + c.nome + " di " + f.nome +
                                             " del servizio SCARICADPSCHIUSURA riporta \"")
                    .withTitle("Anomalia Caricamento dati VX7310");
                dialogs.expectMessageContaining("A causa dell'anomalia è necessario procedere al ripristino")
                    .withTitle("Ripristino basi dati");
                ScaricaDPSChiusura(finestra, stato);
                dialogs.verify();
                EXPECT_EQ(picture(), prima);
                QDir(program.folder() + "/scaricoDPS99").removeRecursively();
            }
        }
    }
}

// A quote share whose receipt is not among those the download marked is
// skipped, whatever its activity field holds: the download completes and
// loads the shares beside it.
class ClosingDownloadSkippedShareTest : public ClosingDownloadTest,
                                        public ::testing::WithParamInterface<const char*> {};

TEST_P(ClosingDownloadSkippedShareTest, TheDownloadCompletesWithTheShareThatLoads) {
    controllo();
    scarico("PROVVI_QUOTE_PARTE.txt",
            {"#1#,#A#,#417#,#C999#,#" + QByteArray(GetParam()) + "#,##,##,##,##,##,##,#B#,#1#,#600.00#",
             riga({{2, "A"}, {3, "417"}, {4, "C100"}, {5, kCorsoTesto}, {12, "B"}, {13, "2"}, {14, "600.00"}})});
    fino_alla_conferma();
    fino_al_successo();
    ScaricaDPSChiusura(finestra, stato);
    dialogs.verify();

    const QStringList numero =
        ricevute("SELECT ProgrGiustificativo FROM ElencoGiustif WHERE ProgrGiustificativo_UT = 'C100'");
    ASSERT_EQ(numero.size(), 1);
    EXPECT_EQ(ricevute("SELECT ProgrGiustificativo, IdAttivita, CodSottoVoceSpesa, QuotaParteEuro FROM GiustifCorsi "
                       "WHERE ProgrGiustificativo <> '000000' OR IdAttivita Is Null"),
              QStringList({numero[0] + "\t1001\t2\t600"}));
    EXPECT_EQ(ricevute("SELECT ImportoParzialeEuro FROM ElencoGiustif WHERE ProgrGiustificativo_UT = 'C100'"),
              QStringList({"400"}));
    EXPECT_EQ(rows("SELECT Quadrimestre, AnnoSolare, NumTrasm FROM Trasmessi WHERE Quadrimestre = 'C'"),
              QStringList({"C|2010|1"}));
}

INSTANTIATE_TEST_SUITE_P(ActivityTexts, ClosingDownloadSkippedShareTest, ::testing::Values("", "abc", "99999999999"));

// Every field of the control line in the forms its reader refuses (a name
// with a NUL, a count that is not a whole number from 0 to a Long's
// maximum, a field missing): one anomaly box naming the field, the control
// file and the service, no confirmation asked, no copy and neither database
// changed.
TEST_F(ClosingDownloadTest, AControlFieldItsReaderRefusesIsNamedAndChangesNothing) {
    const QStringList nomi{"PROVVI_ATTIVITA", "PROVVI_SPESA", "PROVVI_AZIENDA", "PROVVI_GIUSTIFICATIVI",
                           "PROVVI_QUOTE_PARTE"};
    const FormeControllo forme = formeControllo();
    const QString prima = picture();
    for (int posizione = 1; posizione <= 10; ++posizione) {
        const bool conteggio = posizione % 2 == 0;
        const QString campo =
            QString::number(posizione) + (conteggio ? " (record di " : " (nome di ") + nomi[(posizione - 1) / 2] + ")";
        for (const QByteArray& testo : conteggio ? forme.conteggi : forme.nomi) {
            SCOPED_TRACE((campo + " " + QString::fromLatin1(testo.left(20).toHex())).toStdString());
            controllo(rigaControllo(10, posizione, testo));
            ApriConnessioneVX7310("MULTIUTENZA");
            dialogs
                .expectMessageContaining(
                    "Si è verificato un errore in fase di gestione della richiesta di scarico dei dati.\r\n13 - Il "
                    "campo " +
                    campo + " di PROVVI_CONTROLLO.txt del servizio SCARICADPSCHIUSURA riporta \"")
                .withTitle("Anomalia scarico DPS-chiusura")
                .withIcon(kl::Icon::Critical);
            ScaricaDPSChiusura(finestra, stato);
            dialogs.verify();
            EXPECT_EQ(picture(), prima);
            EXPECT_TRUE(copie().isEmpty());
            EXPECT_FALSE(stato.CopieEseguite);
        }
    }
}

}  // namespace
