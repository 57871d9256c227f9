// The transmitted consuntivo downloaded back into both databases, end to
// end, against the stand-in of the region's services.

#include "maintenance/redownload/TransmittedConsuntivoDownload.h"
#include "maintenance/UnfinishedRunRecord.h"
#include "maintenance/redownload/UpdateCommand.h"

#include "../../services/ServiceCallFixture.h"
#include "../closing/ControlLineForms.h"
#include "support/Regia.h"
#include "../closing/ClosingFixture.h"
#include "../closing/OtherWorkstationAttempt.h"
#include "../closing/ReceiptFieldForms.h"
#include "R140DownloadReplies.h"
#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "core/ReceiptsConnection.h"
#include "maintenance/closing/DownloadRestore.h"
#include "platform/base/Clock.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "rendiconto/RendicontoGlobals.h"
#include "rendiconto/FinalReportWindow.h"
#include "support/fixtures/DatabaseListing.h"
#include "support/ErrorNumber.h"
#include "support/OtherProgramOnFile.h"
#include "support/fixtures/OtherWorkstation.h"
#include "maintenance/redownload/R140Download.h"

#include <QDir>
#include <QFileInfo>
#include <future>
#include <optional>
#include <QFile>

namespace {

using namespace kl::test;

const QString kAssistenza = "Contattare l'assistenza tecnica riportando questo messaggio.";

class TransmittedConsuntivoDownloadTest : public ServiceCallFixture {
protected:
    TransmittedConsuntivoDownloadTest() {
        kl::setClock(&orologio);
        dossier.addFinalReport();
        costruisci();
        services.script(QUrl(program.setting("CONNESSIONE", "BRINA")).path(),
                        ScriptedReply::text("RISPOSTA: OK;12345678901"));
        g_StrutturaProgetto = "S";
    }
    ~TransmittedConsuntivoDownloadTest() override {
        ChiudiConnessioneVX7310();
        kl::setClock(nullptr);
    }

    void controllo(const QByteArray& record = "#1#,#1#,#1#,#1#,#1#,#1#,#1#,#1#") {
        services.rescript(percorso("SCARICAR140CONSUNTIVO"),
                          ScriptedReply::text("1#" + replyContainer({{"PROVVI_CONTROLLO.txt", {record}}})));
    }
    // The fourteen files of the dossier's transmitted consuntivo: a paid
    // invoice of 1000.00 with 600.00 on the course, the course's consuntivo
    // of `consuntivo` euro; `file` gets `righe` instead of its records.
    void scarico(const QString& consuntivo = "600.00", const QByteArray& file = {},
                 const QList<QByteArray>& righe = {}) {
        QList<ContainerFile> files = r140DownloadFiles(consuntivo);
        for (ContainerFile& f : files)
            if (f.name == file) f.records = righe;
        services.script(percorso("SCARICAR140CONSUNTIVO"),
                        ScriptedReply::text("1#" + replyContainer(files)).heldUntil(trattenuta));
    }
    void conferma(kl::Answer risposta = kl::Answer::Yes) {
        dialogs
            .expectMessageContaining("Proseguendo in questa operazione i dati di Consuntivo\r\ndella pratica 2009/1234")
            .withTitle("Conferma scarico dati Consuntivo.")
            .withButtons(kl::Buttons::YesNo)
            .answer(risposta);
    }
    QString picture() {
        ChiudiConnessioneVX7310();
        auto ricevute = program.openReceipts();
        const QString p = databasePicture(*g_dbKL5500) + databasePicture(*ricevute);
        ricevute->close();
        return p;
    }
    // The bytes of both database files, every handle closed, then the local
    // database reopened.
    QByteArray file(const QString& percorso) { return fileBytes(percorso); }
    QPair<QByteArray, QByteArray> basiDati() {
        return databaseFiles(program.localDatabasePath(), program.receiptsDatabasePath());
    }
    QStringList archivio() const { return QDir(program.folder() + "/scaricoR140").entryList(QDir::Files, QDir::Name); }
    QStringList copie() const { return QDir(program.folder()).entryList({"*-acqR140-*"}, QDir::Files, QDir::Name); }
    QStringList ricevute(const QString& select) {
        ApriConnessioneVX7310("MULTIUTENZA");
        const QStringList righe = rowLines(*g_cnVX7310, select);
        ChiudiConnessioneVX7310();
        return righe;
    }

    // When given, the stand-in sends the fetch's reply only once it is made
    // ready.
    std::shared_future<void> trattenuta{};
    kl::ManualClock orologio{QDateTime(QDate(2026, 3, 1), QTime(9, 5, 7))};
    FinestraR140 rend;
    CopieScarico stato;
};

TEST_F(TransmittedConsuntivoDownloadTest, AWholeReloadOfBothDatabases) {
    controllo();
    scarico();
    conferma();
    // Anna's hours on the course: 40 less 4 of absence.
    dialogs.expectMessage(
        "E' stato effettuato il calcolo automatico delle ore di presenza per gli allievi iscritti ai moduli.");
    dialogs.expectMessage("L' operazione di acquisizione è stata ultimata con successo.")
        .withTitle("Scarico Dati Consuntivo - Operazione completata");
    ScaricaConsuntivoTrasmesso(rend, stato);
    dialogs.verify();

    EXPECT_EQ(rows("SELECT TelSedeRend, AmmCoincide, ConsuntivoStampato, ConsuntivoTrasmesso FROM Rendiconti"),
              QStringList{"0115551234|True|S|S"});
    EXPECT_EQ(rows("SELECT IdAttivita, Rendicontato, RendOre FROM Corsi WHERE IdAttivita = 1001"),
              QStringList{"1001|S|40"});
    EXPECT_EQ(rows("SELECT IdAttivita, Totale_Spesa_Euro FROM Consuntivi"), QStringList{"1001|600"});
    EXPECT_EQ(rows("SELECT CodFiscale, EsitoFinale, OrePresenza FROM AllieviIscrizioni WHERE CodFiscale = "
                   "'BNCNNA90B41L219W'"),
              QStringList{"BNCNNA90B41L219W|IDONEO|36"});
    EXPECT_EQ(ricevute("SELECT GrupOpe_UT, Operatore_UT, ImportoParzialeEuro FROM ElencoGiustif WHERE "
                       "ProgrGiustificativo_UT = 'C100'"),
              QStringList({"'Z'\t0\t400"}));
    EXPECT_EQ(ricevute("SELECT Count(*) FROM ElencoGiustif WHERE GrupOpe_UT = 'X'"), QStringList{"0"});
    EXPECT_EQ(ricevute("SELECT QuotaParteEuro, ConsuntivoStampato, RevisoreRichiesto FROM GiustifCorsi WHERE "
                       "IdAttivita = 1001"),
              QStringList({"600\t'S'\t'S'"}));
    EXPECT_TRUE(g_ConsuntivoStampato);
    EXPECT_TRUE(g_ConsuntivoTrasmesso);
    QStringList car;
    for (const char* nome : {"R140_ALLIEVI", "R140_ATT_AZI", "R140_CIF", "R140_CONSUNTIVI", "R140_CORSI",
                             "R140_DOCENTI", "R140_DOCENZE", "R140_FREQUENZE", "R140_FREQ_AZI", "R140_GIUSTIF",
                             "R140_QQPP", "R140_SEDE_RENDICONTO", "R140_SPESE_ATT", "R140_SPESE_AZI"})
        car << QString(nome) + ".car";
    EXPECT_EQ(archivio(), car);
    EXPECT_TRUE(QFile::exists(program.folder() + "/PROVVI_CONTROLLO.txt"));
    // The copies are named by the dossier, the date and the time, with the
    // time's own "." separators.
    EXPECT_EQ(copie(), QStringList({"2009-1234-acqR140-KL5500-01-03-2026-09.05.07.MDB",
                                    "2009-1234-acqR140-VX7310-01-03-2026-09.05.07.MDB"}));
    EXPECT_TRUE(stato.CopieEseguite);
    EXPECT_LE(rend.barra.piuAlto, 19);
    EXPECT_TRUE(g_dbKL5500->isOpen());
    // The bytes posted: the bridge body naming the service, its query and
    // the identity, as a form.
    const ReceivedRequest r = services.requests().last();
    EXPECT_EQ(r.method, "POST");
    EXPECT_TRUE(r.viaBridge);
    EXPECT_EQ(r.path, QUrl(program.setting("CONNESSIONE", "SERVIZIOPONTE")).path().toUtf8());
    EXPECT_EQ(r.body, program.setting("CONNESSIONE", "SCARICAR140CONSUNTIVO").toUtf8() +
                          "?gruppo=A&codice=417&pratica=2009/1234&operazione=scarico&brina_id=12345678901");
    EXPECT_EQ(r.header("Content-Type"), "application/x-www-form-urlencoded");
}

// From the access check to the end of its reload the receipts database is
// held: another workstation that tries to connect while the download is
// waiting for the service is refused, and may connect once it is over.
TEST_F(TransmittedConsuntivoDownloadTest, TheReceiptsDatabaseStaysHeldWhileTheDownloadWaits) {
    controllo();
    // The fetch's reply is held until the other workstation has tried, which
    // it does once the fetch has reached the service.
    std::promise<void> provato;
    trattenuta = provato.get_future().share();
    scarico();
    OtherWorkstationAttempt altra(program.receiptsDatabasePath(), program.receiptsPassword());
    const QByteArray servizio = percorso("SCARICAR140CONSUNTIVO").toLatin1();
    const auto recuperi = [&] {
        int n = 0;
        for (const auto& r : services.requests())
            if (r.servicePath == servizio) ++n;
        return n;
    };
    Regia regia;
    regia.quando([&] { return recuperi() == 2; },
                 [&] {
                     altra.tryNow();
                     provato.set_value();
                 });
    dialogs.expectMessageContaining("Proseguendo in questa operazione").answer(kl::Answer::Yes);
    dialogs.expectMessageContaining("calcolo automatico delle ore di presenza");
    dialogs.expectMessageContaining("").withTitle("Scarico Dati Consuntivo - Operazione completata");
    ScaricaConsuntivoTrasmesso(rend, stato);
    dialogs.verify();
    ASSERT_TRUE(altra.tried()) << "the other workstation never tried";
    EXPECT_TRUE(altra.refused());
    altra.leave();
    OtherWorkstation dopo(program.receiptsDatabasePath(), program.receiptsPassword());
}

// The receipts database stays held until both files are back: another
// workstation that tries to connect while the presence hours' notice is up
// is refused, so that the agreement check's failure puts back both files;
// once the run is over it may connect. The run restores once: record files
// that cannot be filed as ".bad" afterwards are told as such.
TEST_F(TransmittedConsuntivoDownloadTest, TheReceiptsDatabaseStaysHeldUntilBothFilesAreBack) {
    for (const bool archiviabili : {true, false}) {
        SCOPED_TRACE(archiviabili ? "filed" : "not filed");
        controllo();
        scarico("600.01");
        OtherWorkstationAttempt altra(program.receiptsDatabasePath(), program.receiptsPassword());
        conferma();
        dialogs.expectMessageContaining("calcolo automatico delle ore di presenza").andDo([&] {
            altra.tryNow();
            if (!archiviabili) blockFilingFolder(program.folder() + "/scaricoR140");
        });
        dialogs.expectMessageContaining("").withTitle(
            "Anomalia Verifica Coerenza dati Consuntivo su KL5500 e QQPP su VX7310");
        dialogs.expectMessageContaining("").withTitle("Ripristino basi dati");
        if (!archiviabili)
            dialogs.expectMessage(filesNotFiled(program.folder() + "/scaricoR140"))
                .withTitle("Archiviazione file scaricati")
                .withIcon(kl::Icon::Critical);
        ScaricaConsuntivoTrasmesso(rend, stato);
        dialogs.verify();
        expectRefusedThenBothFilesBack(altra, stato, program.localDatabasePath(), program.receiptsDatabasePath(),
                                       program.receiptsPassword());
        EXPECT_EQ(QFile::exists(program.folder() + "/R140_QQPP.txt"), !archiviabili);
        QFile::remove(program.folder() + "/scaricoR140");
    }
}

// Refusals before the copies change nothing and make no copy.
TEST_F(TransmittedConsuntivoDownloadTest, RefusalsBeforeTheCopies) {
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        QString titolo;
        QString testo;
    };
    const QString verifica =
        "La verifica sulla presenza dei dati sugli archivi centrali\r\nper la pratica 2009/1234  "
        "non è andata a buon fine.\r\n" +
        kAssistenza;
    const QList<Caso> casi = {
        {"control field 2", [&] { controllo("#1#,#0#,#1#,#1#,#1#,#1#,#1#,#1#"); }, "Dati Consuntivo non acquisibili.",
         "I dati del CONSUNTIVO della pratica 2009/1234\r\nsono assenti oppure incompleti.\r\n" + kAssistenza},
        {"control field 4", [&] { controllo("#1#,#1#,#1#,#0#,#1#,#1#,#1#,#1#"); }, "Dati Consuntivo non acquisibili.",
         "I dati del CONSUNTIVO della pratica 2009/1234\r\nsono assenti oppure incompleti.\r\n" + kAssistenza},
        // Field 8 "0" passes only when every reported activity is an
        // excluded action: the fixture's course is not.
        {"control field 8", [&] { controllo("#1#,#1#,#1#,#1#,#1#,#1#,#1#,#0#"); }, "Dati Consuntivo non acquisibili.",
         "I dati del CONSUNTIVO della pratica 2009/1234\r\nsono assenti oppure incompleti.\r\n" + kAssistenza},
        // A control file of an earlier run is no answer to this check.
        {"no control file",
         [&] {
             QFile f(program.folder() + "/PROVVI_CONTROLLO.txt");
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("#1#,#1#,#1#,#1#,#1#,#1#,#1#,#1#\r\n");
             f.close();
             services.rescript(percorso("SCARICAR140CONSUNTIVO"), ScriptedReply::text("1#"));
         },
         "Dati Consuntivo non acquisibili.", verifica},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        caso.prepara();
        const QString prima = picture();
        ApriConnessioneVX7310("MULTIUTENZA");
        dialogs.expectMessage(caso.testo).withTitle(caso.titolo).withIcon(kl::Icon::Information);
        ScaricaConsuntivoTrasmesso(rend, stato);
        dialogs.verify();
        EXPECT_EQ(picture(), prima);
        EXPECT_TRUE(copie().isEmpty());
        EXPECT_FALSE(stato.CopieEseguite);
    }
    // A failed check request: the protocol's own message, then M1.
    services.rescript(percorso("SCARICAR140CONSUNTIVO"), ScriptedReply::refusal("pratica sconosciuta"));
    const QString prima = picture();
    dialogs.expectMessageContaining("pratica sconosciuta");
    dialogs.expectMessage(verifica).withTitle("Dati Consuntivo non acquisibili.");
    ScaricaConsuntivoTrasmesso(rend, stato);
    dialogs.verify();
    EXPECT_EQ(picture(), prima);
    EXPECT_EQ(services.requests().last().query,
              "gruppo=A&codice=417&pratica=2009/1234&operazione=controllo&brina_id=12345678901");
}

TEST_F(TransmittedConsuntivoDownloadTest, NoAtTheConfirmationOrAnotherUserStopsBeforeTheCopies) {
    controllo();
    const QString prima = picture();
    conferma(kl::Answer::No);
    ScaricaConsuntivoTrasmesso(rend, stato);
    dialogs.verify();

    OtherWorkstation altra(program.receiptsDatabasePath(), program.receiptsPassword());
    conferma();
    dialogs.expectMessageContaining("nessuna altra postazione deve essere connessa");
    dialogs
        .expectMessage(
            "Altri utenti sono connessi agli archivi di VX7310. E' necessario farli disconnettere "
            "prima di rieseguire l'operazione.")
        .withTitle("Accesso a VX7310 non esclusivo");
    ScaricaConsuntivoTrasmesso(rend, stato);
    dialogs.verify();
    altra.leave();
    EXPECT_EQ(picture(), prima);
    EXPECT_TRUE(copie().isEmpty());
}

// A copy that cannot be made: nothing was changed, the local database is
// open again before the error is told, and the receipts database is
// released.
TEST_F(TransmittedConsuntivoDownloadTest, AFailedCopyLeavesTheDatabasesOpenAndUnchanged) {
    controllo();
    scarico();
    const QString prima = picture();
    ASSERT_TRUE(QDir().mkpath(program.folder() + "/2009-1234-acqR140-KL5500-01-03-2026-09.05.07.MDB/x"));
    ApriConnessioneVX7310("MULTIUTENZA");
    conferma();
    dialogs
        .expectMessageContaining("Si è verificato un errore in fase di gestione della richiesta di scarico dei dati.")
        .withTitle("Anomalia scarico DPS-chiusura")
        .andDo([] { EXPECT_TRUE(g_dbKL5500->isOpen()); });
    ScaricaConsuntivoTrasmesso(rend, stato);
    dialogs.verify();
    EXPECT_FALSE(stato.CopieEseguite);
    EXPECT_TRUE(g_dbKL5500->isOpen());
    EXPECT_FALSE(g_dbVX7310 && g_dbVX7310->isOpen());
    EXPECT_TRUE(g_cnVX7310 && g_cnVX7310->isOpen());
    EXPECT_EQ(picture(), prima);
    // The receipts copy made before the failure does not stay behind.
    EXPECT_EQ(QDir(QFileInfo(program.receiptsDatabasePath()).absolutePath())
                  .entryList({"*acqR140-VX7310*"}, QDir::Files),
              QStringList{});
    // Another workstation may connect again.
    OtherWorkstation altra(program.receiptsDatabasePath(), program.receiptsPassword());
}

// Room for both copies but not for the run's record: no start could put
// the copies back, and nothing was changed. The user reads why and that the
// databases were not changed; no restore is promised and no copy stays.
TEST_F(TransmittedConsuntivoDownloadTest, ARecordThatCannotBeWrittenLeavesTheDatabasesUnchangedAndNoCopy) {
    controllo();
    scarico();
    const QString prima = picture();
    ApriConnessioneVX7310("MULTIUTENZA");
    // Once the run has been let start (no record stands) and confirmed, a
    // folder where the record goes: the record cannot be put in place, and
    // what stands at its name is never replaced (58).
    dialogs.expectMessageContaining("Proseguendo in questa operazione i dati di Consuntivo\r\ndella pratica 2009/1234")
        .withTitle("Conferma scarico dati Consuntivo.")
        .withButtons(kl::Buttons::YesNo)
        .answer(kl::Answer::Yes)
        .andDo([] { ASSERT_TRUE(QDir().mkpath(FileRegistroCorsa() + "/x")); });
    dialogs
        .expectMessage(
            "Si è verificato un errore in fase di gestione della richiesta di scarico dei dati.\r\n"
            "58 - " +
            kl::standardErrorDescription(58) +
            "\r\nLe basi dati non sono state modificate: le copie di backup sono state rimosse.")
        .withTitle("Anomalia scarico DPS-chiusura");
    ScaricaConsuntivoTrasmesso(rend, stato);
    dialogs.verify();
    EXPECT_FALSE(stato.CopieEseguite);
    EXPECT_TRUE(g_dbKL5500->isOpen());
    EXPECT_EQ(picture(), prima);
    EXPECT_TRUE(copie().isEmpty());
    EXPECT_EQ(QDir(QFileInfo(program.receiptsDatabasePath()).absolutePath())
                  .entryList({"*acqR140-VX7310*"}, QDir::Files),
              QStringList{});
    QDir(FileRegistroCorsa()).removeRecursively();
}

// After the copies any failure puts both database files back as they were
// copied: byte for byte.
TEST_F(TransmittedConsuntivoDownloadTest, AFailureAfterTheCopiesPutsBothFilesBack) {
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        // The titles shown, in order ("KL5500": the presence hours' notice).
        QStringList messaggi;
        bool scartati;  // the record files filed as ".bad"
    };
    const QByteArray cattiva = "#A#,#417#,#C1";
    const QString ricevute = "Anomalia Caricamento dati VX7310";
    const QString caricamento = "Anomalia Caricamento dati Consuntivo su KL5500";
    const QString coerenza = "Anomalia Verifica Coerenza dati Consuntivo su KL5500 e QQPP su VX7310";
    const QList<Caso> casi = {
        {"the download",
         [&] { services.script(percorso("SCARICAR140CONSUNTIVO"), ScriptedReply::refusal("no")); },
         {"Errore restituito dal Server", "Dati Consuntivo non acquisibili.", "Ripristino basi dati"},
         false},
        {"a receipts loader",
         [&] { scarico("600.00", "R140_QQPP.txt", {cattiva}); },
         {caricamento, "Ripristino basi dati"},
         true},
        {"a local loader",
         [&] { scarico("600.00", "R140_CORSI.txt", {cattiva}); },
         {caricamento, "Ripristino basi dati"},
         true},
        {"the last local loader",
         [&] { scarico("600.00", "R140_SPESE_AZI.txt", {cattiva}); },
         {"KL5500", caricamento, "Ripristino basi dati"},
         true},
        {"the agreement check", [&] { scarico("600.01"); }, {"KL5500", coerenza, "Ripristino basi dati"}, true},
        // A filed copy that cannot be replaced: an unexpected error after
        // the check.
        {"an error after the check",
         [&] {
             scarico();
             ASSERT_TRUE(QDir().mkpath(program.folder() + "/scaricoR140/R140_CIF.car/bloccato"));
         },
         {"KL5500", "Anomalia scarico DPS-chiusura", "Ripristino base dati"},
         false},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        QDir(program.folder() + "/scaricoR140").removeRecursively();
        QFile::remove(program.folder() + "/scaricoR140");
        controllo();
        caso.prepara();
        const QString fotografia = picture();
        ApriConnessioneVX7310("MULTIUTENZA");
        conferma();
        for (const QString& titolo : caso.messaggi) {
            if (titolo == "KL5500")
                dialogs.expectMessage(
                    "E' stato effettuato il calcolo automatico delle ore di presenza per gli allievi iscritti ai "
                    "moduli.");
            else
                dialogs.expectMessageContaining("").withTitle(titolo);
        }
        ScaricaConsuntivoTrasmesso(rend, stato);
        dialogs.verify();
        ASSERT_TRUE(stato.CopieEseguite);
        EXPECT_TRUE(g_dbKL5500->isOpen());
        EXPECT_EQ(picture(), fotografia);
        const auto dopo = basiDati();
        EXPECT_TRUE(dopo.first == file(stato.CopiaKL5500)) << "KL5500.mdb is its copy";
        EXPECT_TRUE(dopo.second == file(stato.CopiaVX7310)) << "the receipts database is its copy";
        EXPECT_EQ(archivio().contains("R140_QQPP.bad"), caso.scartati);
        for (const QString& f : QDir(program.folder()).entryList({"*-acqR140-*"}, QDir::Files))
            QFile::remove(program.folder() + "/" + f);
    }
}

// A restore after a failed step that fails itself (its receipts copy
// cannot be read) leaves the run's record, naming the only copies, for the
// next start: a second re-download in the same run of the program is
// refused and the record stays as it was.
TEST_F(TransmittedConsuntivoDownloadTest, AfterAFailedRestoreASecondDownloadIsRefusedAndTheRecordStays) {
    controllo();
    scarico("600.00", "R140_QQPP.txt", {"#A#,#417#,#C1"});
    ApriConnessioneVX7310("MULTIUTENZA");
    conferma();
    dialogs.expectMessageContaining("").withTitle("Anomalia Caricamento dati Consuntivo su KL5500");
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
    ScaricaConsuntivoTrasmesso(rend, stato);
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
    stato = CopieScarico{};
    ScaricaConsuntivoTrasmesso(rend, stato);
    dialogs.verify();
    EXPECT_FALSE(stato.CopieEseguite);
    QFile file(FileRegistroCorsa());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the record naming the first copies is gone";
    EXPECT_EQ(file.readAll(), registro);
    // The first run's local copy and its receipts copy set aside: no copy of a second run.
    EXPECT_EQ(copie().size(), 2) << copie().join(' ').toStdString();
    QDir(letto->copiaVX7310).removeRecursively();
}

// A field of the consuntivo's files that its reader refuses fails the load
// before the end: the box of the failed step names the field, its file and
// the service, both database files are put back as they were copied, and
// the run is never told as ended with success.
TEST_F(TransmittedConsuntivoDownloadTest, AFieldItsReaderRefusesPutsBothDatabasesBack) {
    const QString corso = QString::number(kl::test::fixture::kCorso);
    const auto righe = [](const QStringList& campi) {
        return QList<QByteArray>{("#" + campi.join("#,#") + "#").toLatin1()};
    };
    struct Caso {
        QByteArray file;
        QList<QByteArray> righe;
        QString campo;
    };
    const QList<Caso> casi = {
        {"R140_CONSUNTIVI.txt", righe({"2009/1234", corso, "1", "1", corso, "", "20", "-5"}), "Totale_Spesa_Euro"},
        {"R140_CONSUNTIVI.txt", righe({"2009/1234", corso, "1", "1", corso, "", "20", "1e3"}), "Totale_Spesa_Euro"},
        {"R140_CONSUNTIVI.txt", righe({"2009/1234", corso, "1", "1", corso, "", "-5", "600.00"}), "NumAllievi"},
        {"R140_CORSI.txt", righe({"2009/1234", corso, "", "", "-5", "10", "20", "10", "12", "8"}), "RendOre"},
        {"R140_CORSI.txt", righe({"2009/1234", corso, "", "", "40", "10", "20", "10", "-5", "8"}), "RendAllM"},
        // Each count within its column, their sum beyond RendVA's.
        {"R140_CORSI.txt", righe({"2009/1234", corso, "", "", "40", "10", "20", "10", "20000", "12768"}),
         "RendVA (RendAllM + RendAllF)"},
        {"R140_FREQUENZE.txt", righe({corso, "RSSMRA85A01L219X", "", "S", "I", "", "10", "1.5", "1"}), "OreCredForm"},
        {"R140_DOCENZE.txt", righe({corso, "VRDGPP70C03L219K", "", "1e3"}), "OreDocenza"},
        {"R140_ALLIEVI.txt", righe({"BNCNNA90B41L219W", "Bianchi", "Anna", "1021990"}), "DataNascita"},
        {"R140_DOCENTI.txt", righe({"VRDGPP70C03L219K", QString(31, 'V')}), "Cognome"},
        {"R140_ATT_AZI.txt", righe({"2009/1234", corso, "", "", "PI", "1", "1", "1", "", "", "", "10.0.0.1", "-5"}),
         "AzCodice"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE((caso.file + " " + caso.campo).toStdString());
        controllo();
        scarico("600.00", caso.file, caso.righe);
        const QString fotografia = picture();
        ApriConnessioneVX7310("MULTIUTENZA");
        conferma();
        // The files after the enrolments' come after the attendance hours'
        // own box.
        if (caso.file == "R140_DOCENTI.txt" || caso.file == "R140_DOCENZE.txt" || caso.file == "R140_ATT_AZI.txt")
            dialogs.expectMessageContaining("calcolo automatico delle ore di presenza");
        dialogs
            .expectMessageContaining("Il campo " + caso.campo + " di " + caso.file +
                                     " del servizio SCARICAR140CONSUNTIVO riporta \"")
            .withTitle("Anomalia Caricamento dati Consuntivo su KL5500");
        dialogs.expectMessageContaining("").withTitle("Ripristino basi dati");
        ScaricaConsuntivoTrasmesso(rend, stato);
        dialogs.verify();
        for (const auto& box : dialogs.shown())
            EXPECT_FALSE(box.text.contains("ultimata con successo")) << box.text.toStdString();
        ASSERT_TRUE(stato.CopieEseguite);
        EXPECT_EQ(picture(), fotografia);
        const auto dopo = basiDati();
        EXPECT_TRUE(dopo.first == file(stato.CopiaKL5500)) << "KL5500.mdb is its copy";
        EXPECT_TRUE(dopo.second == file(stato.CopiaVX7310)) << "the receipts database is its copy";
        EXPECT_TRUE(archivio().contains(caso.file.chopped(4) + ".bad"));
        for (const QString& f : QDir(program.folder()).entryList({"*-acqR140-*"}, QDir::Files))
            QFile::remove(program.folder() + "/" + f);
        QDir(program.folder() + "/scaricoR140").removeRecursively();
    }
}

// The receipts files of the re-download share the closing download's
// loaders and readers: every field they read, in two forms its reader
// refuses, among them the fields of a credit note's reference (read here
// only), the year of a flat-rate share in field 23 and a CIF share's amount
// in field 12. The loading step's box names the field, its file and
// SCARICAR140CONSUNTIVO, and both database files are their copies.
TEST_F(TransmittedConsuntivoDownloadTest, AReceiptsFileFieldItsReaderRefusesPutsBothDatabasesBack) {
    using T = TipoCampoRicevute;
    const QString corso = QString::number(kl::test::fixture::kCorso);
    const auto riga = [](const QMap<int, QString>& campi) { return recordScarico(campi).toLatin1(); };
    const QMap<int, QString> ricevuta{{2, "A"},           {3, "417"},         {4, "C100"},       {5, "1"},
                                      {6, "F9"},          {7, "Docenza"},     {8, "15/03/2009"}, {9, "Fornitore"},
                                      {10, "RSSMRA"},     {11, "20/03/2009"}, {12, "1000.00"},   {13, "0"},
                                      {14, "0"},          {15, "1000.00"},    {17, "01"},        {22, "F1"},
                                      {23, "01/03/2009"}, {24, "RSSMRA"},     {28, "N"}};
    const QMap<int, QString> quota{{2, "A"}, {3, "417"}, {4, "C100"}, {5, corso}, {12, "B"}, {13, "2"}, {14, "600.00"}};
    const QMap<int, QString> collettiva{{2, "A"},  {3, "417"}, {4, "000000"}, {5, corso},
                                        {12, "e"}, {13, "31"}, {14, "4.00"},  {23, "2009"}};
    const QMap<int, QString> cif{{2, "A"}, {3, "417"}, {4, "C100"}, {5, "e"}, {6, "31"}, {12, "10.00"}, {14, "2009"}};
    struct File {
        QByteArray nome;
        QList<CampoRicevute> campi;
        std::function<QList<QByteArray>(const CampoRicevute&, const QString&)> righe;
    };
    const QList<File> files = {
        {"R140_GIUSTIF.txt",
         campiGiustificativo() + QList<CampoRicevute>{{22, "NumFatturaAcc", T::Testo, 50},
                                                      {23, "DataFatturaAcc", T::Data},
                                                      {24, "CodFiscFatturaAcc", T::Testo, 16}},
         [&](const CampoRicevute& c, const QString& testo) {
             return QList<QByteArray>{riga(conCampo(ricevuta, c.campo, testo))};
         }},
        {"R140_QQPP.txt", campiQuotaParte(23),
         [&](const CampoRicevute& c, const QString& testo) {
             if (c.campo == 23) return QList<QByteArray>{riga(quota), riga(conCampo(collettiva, c.campo, testo))};
             return QList<QByteArray>{riga(conCampo(quota, c.campo, testo))};
         }},
        {"R140_CIF.txt", campiQuotaCif(12),
         [&](const CampoRicevute& c, const QString& testo) {
             return QList<QByteArray>{riga(conCampo(cif, c.campo, testo))};
         }},
    };
    for (const File& f : files) {
        for (const CampoRicevute& c : f.campi) {
            // Two forms a lenient reading would store: the last but one and
            // the one before the NUL.
            const QList<QString> forme = formeRifiutate(c);
            for (const QString& testo : {forme[forme.size() / 2], forme[forme.size() - 2]}) {
                SCOPED_TRACE((f.nome + " " + c.nome + " " + testo.left(20).toUtf8().toHex()).toStdString());
                controllo();
                scarico("600.00", f.nome, f.righe(c, testo));
                const QString fotografia = picture();
                ApriConnessioneVX7310("MULTIUTENZA");
                conferma();
                dialogs
                    .expectMessageContaining("Il campo " + c.nome + " di " + f.nome +
                                             " del servizio SCARICAR140CONSUNTIVO riporta \"")
                    .withTitle("Anomalia Caricamento dati Consuntivo su KL5500");
                dialogs.expectMessageContaining("").withTitle("Ripristino basi dati");
                ScaricaConsuntivoTrasmesso(rend, stato);
                dialogs.verify();
                ASSERT_TRUE(stato.CopieEseguite);
                EXPECT_EQ(picture(), fotografia);
                const auto dopo = basiDati();
                EXPECT_TRUE(dopo.first == file(stato.CopiaKL5500)) << "KL5500.mdb is its copy";
                EXPECT_TRUE(dopo.second == file(stato.CopiaVX7310)) << "the receipts database is its copy";
                for (const QString& copia : QDir(program.folder()).entryList({"*-acqR140-*"}, QDir::Files))
                    QFile::remove(program.folder() + "/" + copia);
                QDir(program.folder() + "/scaricoR140").removeRecursively();
            }
        }
    }
}

// A case the agreement check does not handle restores both databases, then
// ends the program.
TEST_F(TransmittedConsuntivoDownloadTest, AnUnhandledCaseRestoresThenEndsTheProgram) {
    controllo();
    scarico();
    const QString prima = picture();
    g_StrutturaProgetto = "X";
    sql("UPDATE Corsi SET ProgrAccorp = 1 WHERE IdAttivita = 1001");
    ApriConnessioneVX7310("MULTIUTENZA");
    conferma();
    dialogs.expectMessageContaining("calcolo automatico delle ore di presenza");
    dialogs.expectMessageContaining("Tipo di struttura della direttiva non gestito");
    dialogs.expectMessageContaining("").withTitle(
        "Anomalia Verifica Coerenza dati Consuntivo su KL5500 e QQPP su VX7310");
    dialogs.expectMessageContaining("").withTitle("Ripristino basi dati");
    EXPECT_THROW(ScaricaConsuntivoTrasmesso(rend, stato), kl::ProgramEnded);
    dialogs.verify();
    EXPECT_EQ(archivio().contains("R140_CORSI.bad"), true);
    sql("UPDATE Corsi SET ProgrAccorp = 0 WHERE IdAttivita = 1001");
    EXPECT_EQ(picture(), prima);
}

// The update command's refusals, by the dossier's state.
TEST_F(TransmittedConsuntivoDownloadTest, TheUpdateCommandRefusesWhatWasPrintedOrSentToTheAuditor) {
    struct Caso {
        const char* nome;
        bool r1, stampato, revisore;
        int diret;
        QString anno;
        QString testo;  // "" the choice is offered
    };
    const QString r1 =
        "Per la pratica 2009/1234 risulta essere stata prodotta in Originale la stampa del modello "
        "R1.\r\nNon è possibile effettuare l'aggiornamento dei dati.";
    const QString consuntivo =
        "Per la pratica 2009/1234 risulta essere stata prodotta in Originale la stampa dei "
        "dati di consuntivo.\r\nNon è possibile effettuare l'aggiornamento dei dati.";
    const QString revisore =
        "Per la pratica 2009/1234 risulta essere stato richiesto il Revisore.\r\nNon è "
        "possibile effettuare l'aggiornamento dei dati.";
    const QList<Caso> casi = {
        {"R/1 printed", true, true, true, 57, "2006", r1},
        {"consuntivo printed", false, true, false, 60, "2009", consuntivo},
        {"consuntivo printed, directive 57 of another year", false, true, false, 57, "2007", consuntivo},
        {"auditor requested", false, false, true, 60, "2009", revisore},
        {"nothing printed", false, false, false, 60, "2009", ""},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        g_RendicontoTrasmesso = caso.r1;
        g_ConsuntivoStampato = caso.stampato;
        g_RevisoreRichiesto = caso.revisore;
        g_CodDiret = static_cast<quint8>(caso.diret);
        g_AnnGest = caso.anno;
        bool scelta = false;
        if (!caso.testo.isEmpty())
            dialogs.expectMessage(caso.testo)
                .withTitle("Aggiornamento pratica non effettuabile.")
                .withIcon(kl::Icon::Information);
        AggiornaPraticaRendiconti(
            rend, stato, [&] { scelta = true; }, [](bool) {});
        dialogs.verify();
        EXPECT_EQ(scelta, caso.testo.isEmpty());
    }
    g_RendicontoTrasmesso = g_ConsuntivoStampato = g_RevisoreRichiesto = false;
    g_CodDiret = static_cast<quint8>(fixture::kCodDiret);
    g_AnnGest = fixture::kAnnGest;
}

// Under directive 57 of 2006 a dossier with courses lacking their
// characteristics may be updated though its consuntivo was printed, also
// after an auditor request, keeping the recorded states.
TEST_F(TransmittedConsuntivoDownloadTest, TheDirective57ExceptionKeepsTheRecordedStates) {
    g_ConsuntivoStampato = true;
    g_RevisoreRichiesto = true;
    g_CodDiret = 57;
    g_AnnGest = "2006";
    // The dossier's province checks the characteristics; its course has
    // none.
    imposta("CONTROLLI PRATICHE", "PROVINCE_CARATTERISTICHE",
            kl::CStr(value("SELECT Prov_Pratica FROM Corsi WHERE IdAttivita = 1001")));
    dialogs.expectMessageContaining("Tuttavia l'aggiornamento dei dati viene consentito")
        .withTitle("Aggiornamento pratica consentito per assenza caratteristiche.");
    dialogs
        .expectMessage(
            "In questa modalità gli eventuali dati di consuntivo e di riconosciuto NON verranno "
            "invalidati.\r\nContinuare?")
        .withTitle("ATTENZIONE")
        .withIcon(kl::Icon::Exclamation)
        .answer(kl::Answer::No);
    AggiornaPraticaRendiconti(
        rend, stato, [] { g_SceltaScarico = "AggiornamentoStandard"; }, [](bool) {});
    dialogs.verify();
    EXPECT_EQ(g_ModoAggiornaRendiconti, "2009/1234");
    g_ConsuntivoStampato = g_RevisoreRichiesto = false;
    g_CodDiret = static_cast<quint8>(fixture::kCodDiret);
    g_AnnGest = fixture::kAnnGest;
    g_ModoAggiornaRendiconti.clear();
}

// The re-download from the command: the window disabled while it runs, the
// wait panel hidden and the window back afterwards; after it the dossier
// counts as printed, so a further update is refused.
TEST_F(TransmittedConsuntivoDownloadTest, TheCommandRunsTheReDownloadWithTheWindowDisabled) {
    controllo();
    scarico();
    QList<bool> abilitata;
    dialogs
        .expectMessage(
            "Confermando l'operazione verrà effettuato lo scarico dei dati di consuntivo "
            "precedentemente trasmessi.\r\nGli eventuali dati di Consuntivo presenti nella base dati "
            "locale dovranno essere rimossi.\r\nProcedere?")
        .withTitle("Conferma scarico")
        .withButtons(kl::Buttons::YesNo)
        .answer(kl::Answer::Yes);
    conferma();
    dialogs.expectMessageContaining("calcolo automatico delle ore di presenza");
    dialogs.expectMessageContaining("").withTitle("Scarico Dati Consuntivo - Operazione completata");
    AggiornaPraticaRendiconti(
        rend, stato, [] { g_SceltaScarico = "ScaricoDati40"; }, [&](bool a) { abilitata << a; });
    dialogs.verify();
    EXPECT_EQ(abilitata, (QList<bool>{false, true}));
    EXPECT_EQ(rend.attesa.first(), "mostra");
    EXPECT_EQ(rend.attesa.last(), "nascondi");
    EXPECT_TRUE(g_ConsuntivoStampato);

    dialogs.expectMessageContaining("stampa dei dati di consuntivo")
        .withTitle("Aggiornamento pratica non effettuabile.");
    AggiornaPraticaRendiconti(
        rend, stato, [] { ADD_FAILURE() << "no choice"; }, [](bool) {});
    dialogs.verify();
    g_ConsuntivoStampato = g_ConsuntivoTrasmesso = g_RevisoreRichiesto = false;
}

// Every field of the control line in the forms its reader refuses (a name
// with a NUL, a count that is not a whole number from 0 to a Long's
// maximum, a field missing): one anomaly box naming the field, the control
// file and the service, no confirmation asked, no copy and neither database
// changed.
TEST_F(TransmittedConsuntivoDownloadTest, AControlFieldItsReaderRefusesIsNamedAndChangesNothing) {
    const QStringList nomi{"R140_SEDE_RENDICONTO", "R140_CONSUNTIVI", "R140_GIUSTIF", "R140_QQPP"};
    const FormeControllo forme = formeControllo();
    const QString prima = picture();
    for (int posizione = 1; posizione <= 8; ++posizione) {
        const bool conteggio = posizione % 2 == 0;
        const QString campo =
            QString::number(posizione) + (conteggio ? " (record di " : " (nome di ") + nomi[(posizione - 1) / 2] + ")";
        for (const QByteArray& testo : conteggio ? forme.conteggi : forme.nomi) {
            SCOPED_TRACE((campo + " " + QString::fromLatin1(testo.left(20).toHex())).toStdString());
            controllo(rigaControllo(8, posizione, testo));
            ApriConnessioneVX7310("MULTIUTENZA");
            dialogs
                .expectMessageContaining(
                    "Si è verificato un errore in fase di gestione della richiesta di scarico dei dati.\r\n13 - Il "
                    "campo " +
                    campo + " di PROVVI_CONTROLLO.txt del servizio SCARICAR140CONSUNTIVO riporta \"")
                .withTitle("Anomalia scarico DPS-chiusura")
                .withIcon(kl::Icon::Critical);
            ScaricaConsuntivoTrasmesso(rend, stato);
            dialogs.verify();
            EXPECT_EQ(picture(), prima);
            EXPECT_TRUE(copie().isEmpty());
            EXPECT_FALSE(stato.CopieEseguite);
        }
    }
}

}  // namespace

// On a disk with no room left the record files are filed all the same,
// each whole under its new name: filing needs no room.
TEST_F(TransmittedConsuntivoDownloadTest, TheRecordFilesAreFiledOnAFullDisk) {
    const QByteArray righe(16 * 1024, 'r');
    for (const QString& nome : FileR140()) {
        QFile f(program.folder() + "/" + nome + ".txt");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(righe);
    }
    {
        const kl::test::FileSizeLimit discoPieno(4096);
        EXPECT_EQ(kl::test::errorNumberOf([] { SpostaFileR140(".bad"); }), 0);
    }
    for (const QString& nome : FileR140()) {
        EXPECT_FALSE(QFile::exists(program.folder() + "/" + nome + ".txt")) << nome.toStdString();
        EXPECT_TRUE(fileBytes(program.folder() + "/scaricoR140/" + nome + ".bad") == righe) << nome.toStdString();
    }
}
