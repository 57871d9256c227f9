// The final-report loads as one unit of work.

#include "RendDownloadFixture.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/db/Database.h"
#include "rendiconto/FinalReportLoad.h"
#include "rendiconto/InstallationOwner.h"
#include "rendiconto/LoadUnit.h"
#include "rendiconto/RendicontoGlobals.h"
#include "rendiconto/TraineeReload.h"
#include "support/DamagedDatabase.h"
#include "support/FailedLoadStates.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace {

using namespace persone;

const QString kFallimento =
    "L' aggiornamento della base dati non è andato a buon fine, verrà ripristinata la situazione iniziale. "
    "Contattare il servizio di assistenza V.M.T. riportando questo messaggio: ";

// A record line of 62 fields: the record reader refuses it (9).
const QStringList kRigaTroppoLunga(62, "1");

class FinalReportLoadTest : public RendDownloadFixture {
protected:
    void SetUp() override {
        costruisci();
        sql("UPDATE Corsi SET CommittentiGestiti = 'S'");
    }
    QList<FileScaricato> conFile(const QString& nome, const QList<QStringList>& righe) {
        QList<FileScaricato> file = fileRendiconto();
        for (FileScaricato& f : file)
            if (f.first == nome) f.second = righe;
        return file;
    }
};

// Every step lands: each table of the full load, the files in CARICATI
// (OrePresenzaModuli.tx1 stays), no copy left, the database open.
TEST_F(FinalReportLoadTest, AFullLoadCommitsEveryStepAndFilesTheFiles) {
    scrivi(fileRendiconto());
    sql("UPDATE Corsi SET CodPercorso = Null");
    ASSERT_TRUE(CaricaFileRendiconto(rend)) << contesto.ErroreCaricamento.toStdString();
    dialogs.verify();
    EXPECT_EQ(rend.info, QStringList{"Caricamento BaseDati in corso, attendere prego ..."});
    EXPECT_EQ(statoCaricato(),
              (QStringList{// The intervention takes its parent's dates.
                           "1001|40|01/03/2009|S|2|J11B0900", "1002|41|02/03/2009|S|<null>|<null>",
                           "1003|42|01/03/2009|S|<null>|<null>",
                           // Trainees: added, overwritten, none deleted.
                           kBianchi.codFiscale + "|Bianchi", kRosa.codFiscale + "|Rosa", kRossi.codFiscale + "|Rossi",
                           // The ended course keeps Rosa's enrolment; Rossi's outcome, hours and company
                           // loaded, and both admitted by their outcome.
                           "1001|" + kRosa.codFiscale + "|S|IDONEO|<null>|<null>",
                           "1001|" + kRossi.codFiscale + "|S|IDONEO|100|55",
                           "1002|" + kBianchi.codFiscale + "|N||<null>|<null>", "1001|55|18", "1001|55|40",
                           "1001|55|60", "1|1001|S", "2009/1234|1|P", kVerdi.codFiscale + "|Verdi",
                           "1001|" + kVerdi.codFiscale + "|20"}));
    for (const char* f : {"RenCorsi", "RenAnag", "RenIscri", "RenIscriAZ", "CorsiCodPercorso", "AziendeCorsi",
                          "Caratteristiche", "Verbali", "RenDOCENTI", "RenDOCENZE", "RenCodiceCUP"})
        EXPECT_TRUE(esiste(QString("CARICATI/") + f + ".car")) << f;
    EXPECT_TRUE(esiste("OrePresenzaModuli.tx1"));
    EXPECT_FALSE(esiste("kl5500.ren"));
    EXPECT_FALSE(esiste("BAD"));
    EXPECT_TRUE(g_dbKL5500->isOpen());
}

// A failure at any step leaves KL5500.mdb as it was, keeps the failed
// database as BAD\kl5500.bad and files the download away: the required
// files in BAD, the teacher files in CARICATI as ".bad", the others left.
TEST_F(FinalReportLoadTest, AFailureAtAnyStepLeavesTheDatabaseAsItWas) {
    QStringList ritiroNonNumerico{"1001", kRossi.codFiscale, "", "", "I", "", "x", "2", "1", "", "", ""};
    struct Case {
        QString file;
        QList<QStringList> righe;
        QString errore;
        QString altroMessaggio;
    };
    const Case cases[] = {
        {"RenCorsi.tx1", {kRigaTroppoLunga}, "AggiornaCorsi - 9 - ", ""},
        // The parent of the intervention loses its start date.
        {"RenCorsi.tx1",
         {{"1001", "C", "40", "", "", "30/09/2009", "15", "S"}, {"1003", "I", "42", "", "", "", "3", "S"}},
         "AggiornaDateInt - 94 - ",
         ""},
        {"RenAnag.tx1", {kRigaTroppoLunga}, "CaricaAnag - 9 - ", ""},
        // A field its reader refuses, named with its file and the service.
        {"RenAnag.tx1",
         {{kRossi.codFiscale, "Rossi", "Mario", "31021985"}},
         "CaricaAnag - 13 - Il campo DataNascita di RenAnag.tx1 del servizio RENDICONTO riporta \"31021985\", che non "
         "è una data esistente",
         ""},
        {"CorsiCodPercorso.txt", {kRigaTroppoLunga}, "AggiornaCorsiCodPercorso - 9 - ", ""},
        {"AziendeCorsi.txt", {kRigaTroppoLunga}, "AggAziendeCorsi - 9 - ", ""},
        {"Caratteristiche.txt",
         {kRigaTroppoLunga},
         "AggCaratteristiche - 9 - ",
         "L'acquisizione dei dati delle Caratteristiche non è andata a buon fine."},
        {"Verbali.txt", {kRigaTroppoLunga}, "AggVerbali - 9 - ", ""},
        // A field its reader refuses is named with its file and service.
        {"Caratteristiche.txt",
         {{"1", "2", "-60", "2009", "Descrizione", "1001", "S", "x", "S", "2009/1234"}},
         "AggCaratteristiche - 13 - Il campo CodDiret di Caratteristiche.txt del servizio RENDICONTO riporta \"-60\"",
         "L'acquisizione dei dati delle Caratteristiche non è andata a buon fine."},
        {"Verbali.txt",
         {{"7", "2009/1234", "1", "31/02/2009", "1", "Nota", "Osservazioni", "P", "2009"}},
         "AggVerbali - 13 - Il campo DataVerbale di Verbali.txt del servizio RENDICONTO riporta \"31/02/2009\"",
         ""},
        {"OrePresenzaModuli.tx1",
         {{"1001", "x", "y", kRossi.codFiscale, "-100"}},
         "CaricaOrePresenzaModuli - 13 - Il campo OreModulo di OrePresenzaModuli.tx1 del servizio RENDICONTO riporta "
         "\"-100\"",
         ""},
        {"RenCorsi.tx1",
         {{"1001", "C", "1.5", "", "", "30/09/2009", "15", "S"}},
         "AggiornaCorsi - 13 - Il campo StatoAvanzamento di RenCorsi.tx1 del servizio RENDICONTO riporta \"1.5\"",
         ""},
        {"CorsiCodPercorso.txt",
         {{"1001", "1e3"}},
         "AggiornaCorsiCodPercorso - 13 - Il campo CodPercorso di CorsiCodPercorso.txt del servizio RENDICONTO "
         "riporta \"1e3\"",
         ""},
        {"RenCodiceCUP.tx1",
         {{"-1001", "", "", "J11B0900"}},
         "AggiornaCodiceCUP - 13 - Il campo IdAttivita di RenCodiceCUP.tx1 del servizio RENDICONTO riporta \"-1001\"",
         ""},
        {"RenIscri.tx1", {kRigaTroppoLunga}, "CancellaIscri - 9 - ", ""},
        {"RenIscri.tx1", {ritiroNonNumerico}, "CaricaIscri - 13 - ", ""},
        {"RenCodiceCUP.tx1", {kRigaTroppoLunga}, "AggiornaCodiceCUP - 9 - ", ""},
        {"OrePresenzaModuli.tx1", {kRigaTroppoLunga}, "CaricaOrePresenzaModuli - 9 - ", ""},
        {"RenIscriAZ.tx1", {kRigaTroppoLunga}, "CaricaIscriAZ - 9 - ", ""},
        {"RenDOCENTI.tx1", {kRigaTroppoLunga}, "CaricaDocentiR140 - 9 - ", ""},
        {"RenDOCENTI.tx1",
         {{kVerdi.codFiscale, "Verdi", "Giuseppe", "03031970", "", "", "", "X"}},
         "CaricaDocentiR140 - 13 - Il campo Sesso di RenDOCENTI.tx1 del servizio RENDICONTO riporta \"X\", che non è "
         "uno dei valori M, F",
         ""},
        // The last step undoes the admitted flags of the step before too.
        {"RenDOCENZE.tx1", {kRigaTroppoLunga}, "CaricaIscri - 9 - ", ""},
    };
    const QString prima = picture();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errore.toStdString());
        QDir(folder.filePath("CARICATI")).removeRecursively();
        QDir(folder.filePath("BAD")).removeRecursively();
        scrivi(conFile(c.file, c.righe));
        if (!c.altroMessaggio.isEmpty()) dialogs.expectMessage(c.altroMessaggio);
        dialogs.expectMessageContaining(kFallimento + c.errore)
            .withTitle("CARICATX1 RENDICONTO")
            .withIcon(kl::Icon::Critical);
        EXPECT_FALSE(CaricaFileRendiconto(rend));
        dialogs.verify();
        EXPECT_TRUE(dialogs.shown().back().text.endsWith(" - 0"));
        EXPECT_EQ(picture(), prima);
        EXPECT_TRUE(esiste("BAD/kl5500.bad"));
        EXPECT_FALSE(esiste("kl5500.ren"));
        for (const char* f :
             {"RenCorsi", "RenAnag", "RenIscri", "CorsiCodPercorso", "AziendeCorsi", "Caratteristiche", "Verbali"})
            EXPECT_TRUE(esiste(QString("BAD/") + f + ".bad")) << f;
        EXPECT_TRUE(esiste("CARICATI/RenDOCENTI.bad"));
        EXPECT_TRUE(esiste("CARICATI/RenDOCENZE.bad"));
        for (const char* f : {"RenIscriAZ.tx1", "RenCodiceCUP.tx1", "OrePresenzaModuli.tx1"})
            EXPECT_TRUE(esiste(f)) << f;
        EXPECT_TRUE(g_dbKL5500->isOpen());
    }
}

// A required file missing: one message naming the missing files; nothing
// copied, moved or changed.
TEST_F(FinalReportLoadTest, AMissingRequiredFileIsNamed) {
    QList<FileScaricato> file = fileRendiconto();
    file.removeIf([](const FileScaricato& f) { return f.first == "Verbali.txt" || f.first == "RenAnag.tx1"; });
    scrivi(file);
    const QString prima = picture();
    dialogs.expectMessage("Impossibile caricare i dati scaricati: non sono presenti i file RenAnag.tx1, Verbali.txt.")
        .withTitle("CARICATX1 RENDICONTO")
        .withIcon(kl::Icon::Critical);
    EXPECT_FALSE(CaricaFileRendiconto(rend));
    dialogs.verify();
    EXPECT_TRUE(rend.info.isEmpty());
    EXPECT_EQ(picture(), prima);
    EXPECT_TRUE(esiste("RenCorsi.tx1"));
    EXPECT_FALSE(esiste("kl5500.ren"));
    EXPECT_FALSE(esiste("BAD"));
}

// The reduced load needs only the three main files, repairs false merged
// courses and tells each dossier met already transmitted once it stands.
TEST_F(FinalReportLoadTest, TheReducedLoadTellsTheDossiersAlreadyTransmitted) {
    QList<FileScaricato> file = fileRendiconto();
    file.removeIf([](const FileScaricato& f) { return f.first.endsWith(".txt") || f.first == "RenIscriAZ.tx1"; });
    scrivi(file);
    sql("UPDATE Corsi SET RendicontoTrasmesso = True, StatoAvanzamento = 7 WHERE IdAttivita = 1002");
    // 1001 merged into a course that does not exist becomes a course of its own.
    sql("UPDATE Corsi SET ProgrAccorp = 3, IdCorsoPrincipale = 4711 WHERE IdAttivita = 1001");
    dialogs
        .expectMessage(
            "La pratica 2009/1234 è già stata trasmessa: i dati delle sue attività non sono stati "
            "aggiornati.")
        .withTitle("CARICATX1 RENDICONTO")
        .withIcon(kl::Icon::Information);
    ASSERT_TRUE(CaricaFileRendicontoRidotto(rend)) << contesto.ErroreCaricamento.toStdString();
    dialogs.verify();
    EXPECT_EQ(rows("SELECT IdAttivita, StatoAvanzamento, ProgrAccorp, IdCorsoPrincipale FROM Corsi WHERE "
                   "IdAttivita < 1003 ORDER BY IdAttivita"),
              (QStringList{"1001|40|0|1001", "1002|7|1|1001"}));
    for (const char* f : {"RenCorsi", "RenAnag", "RenIscri", "RenDOCENTI", "RenDOCENZE", "RenCodiceCUP"})
        EXPECT_TRUE(esiste(QString("CARICATI/") + f + ".car")) << f;
}

// The smallest load files only its three main files; a failure puts them
// in BAD and leaves the teacher files alone.
TEST_F(FinalReportLoadTest, TheSmallestLoadFilesOnlyItsThreeFiles) {
    scrivi(fileRendiconto());
    ASSERT_TRUE(CaricaFileRendicontoMinimo(rend)) << contesto.ErroreCaricamento.toStdString();
    for (const char* f : {"RenCorsi", "RenAnag", "RenIscri"}) EXPECT_TRUE(esiste(QString("CARICATI/") + f + ".car"));
    EXPECT_TRUE(esiste("RenDOCENTI.tx1"));
    EXPECT_EQ(number("SELECT Count(*) FROM DocentiCorsi"), 0);

    scrivi(conFile("OrePresenzaModuli.tx1", {kRigaTroppoLunga}));
    dialogs.expectMessageContaining(kFallimento + "CaricaOrePresenzaModuli - 9 - ");
    EXPECT_FALSE(CaricaFileRendicontoMinimo(rend));
    for (const char* f : {"RenCorsi", "RenAnag", "RenIscri"}) EXPECT_TRUE(esiste(QString("BAD/") + f + ".bad"));
    EXPECT_TRUE(esiste("RenDOCENTI.tx1"));
}

// The unit itself: an error that no step handles rolls back as a false
// does; the text "La pratica è già stata trasmessa." is shown alone; the
// end of the program passes through, the copy removed.
TEST_F(FinalReportLoadTest, AnErrorThrownInsideAStepRollsBackTheWholeUnit) {
    scrivi(fileRendiconto());
    const QString prima = picture();
    const auto unita = [](std::function<void()> errore) {
        return rendiconto::UnitaCaricamento{"Prova",
                                            {"RenAnag.tx1"},
                                            [errore](ContestoCaricamentoRend& c) {
                                                if (!CaricaAnag(c)) return false;
                                                g_dbKL5500->execute("DELETE * FROM Corsi", kl::FailOnError);
                                                errore();
                                                return true;
                                            },
                                            {{"RenAnag.tx1", "CARICATI\\RenAnag.car"}},
                                            {{"RenAnag.tx1", "BAD\\RenAnag.bad"}}};
    };

    dialogs.expectMessage(kFallimento + "Prova - 3022 - chiave doppia - 0");
    EXPECT_FALSE(rendiconto::caricaInUnita(rend, unita([] { throw kl::AppError(3022, "chiave doppia"); })));
    EXPECT_EQ(picture(), prima);
    EXPECT_TRUE(esiste("BAD/RenAnag.bad"));

    scrivi(fileRendiconto());
    dialogs.expectMessage(kFallimento + "Prova - 0 - rotto - 0");
    EXPECT_FALSE(rendiconto::caricaInUnita(rend, unita([] { throw std::runtime_error("rotto"); })));
    EXPECT_EQ(picture(), prima);

    scrivi(fileRendiconto());
    dialogs.expectMessage("La pratica è già stata trasmessa.")
        .withTitle("CARICATX1 RENDICONTO")
        .withIcon(kl::Icon::Information);
    EXPECT_FALSE(rendiconto::caricaInUnita(rend, {"Prova",
                                                  {},
                                                  [](ContestoCaricamentoRend& c) {
                                                      c.ErroreCaricamento = "La pratica è già stata trasmessa.";
                                                      return false;
                                                  },
                                                  {},
                                                  {}}));
    dialogs.verify();
    EXPECT_EQ(picture(), prima);
}

TEST_F(FinalReportLoadTest, TheInstallationOwnerIsReadFromItsFirstRow) {
    sql("DELETE * FROM Installazione");
    EXPECT_EQ(errorNumberOf([] { LeggiGrupOpeInstallazione(); }), 3021);
    sql("INSERT INTO Installazione (GrupOpe, Operatore) VALUES ('A', 417)");
    EXPECT_EQ(LeggiGrupOpeInstallazione(), "A");
    EXPECT_EQ(LeggiOperatoreInstallazione(), 417);
}

}  // namespace

namespace {

using kl::test::bytesOf;
using kl::test::damagePage;

}  // namespace

// A load that fails while the database has been damaged still puts
// kl5500.ren back byte for byte and goes on with it, the damaged file kept
// as BAD\kl5500.bad.
TEST_F(FinalReportLoadTest, AFailedLoadOverADamagedDatabasePutsTheCopyBack) {
    scrivi(conFile("RenAnag.tx1", {kRigaTroppoLunga}));
    const QString percorso = g_dbKL5500->name();
    const QByteArray prima = bytesOf(percorso);
    QByteArray danneggiato;
    dialogs.expectMessageContaining(kFallimento + "CaricaAnag - 9 - ").withTitle("CARICATX1 RENDICONTO").andDo([&] {
        danneggiato = damagePage(percorso);
    });
    EXPECT_FALSE(CaricaFileRendiconto(rend));
    dialogs.verify();
    EXPECT_TRUE(g_dbKL5500->isOpen());
    g_dbKL5500->close();
    EXPECT_TRUE(bytesOf(percorso) == prima) << "the copy is back byte for byte";
    EXPECT_TRUE(bytesOf(folder.filePath("BAD/kl5500.bad")) == danneggiato) << "the damaged file is set aside";
    EXPECT_FALSE(esiste("kl5500.ren"));
}

// A load that fails however little room the disk has left, with the file
// set aside before held by another program, or with the database gone
// meanwhile, still tells why it failed, puts kl5500.ren back byte for byte
// and goes on with it.
TEST_F(FinalReportLoadTest, AFailedLoadPutsTheCopyBackWhateverTheDiskAndTheFilesBeside) {
    const QString percorso = g_dbKL5500->name();
    for (const auto& c : kl::test::kLoadFaults) {
        SCOPED_TRACE(c.what);
        kl::test::LoadFaultState guasto(c, percorso);
        // Without the full disk a line of 62 fields fails the load.
        scrivi(guasto.diskFull() ? fileRendiconto() : conFile("RenAnag.tx1", {kRigaTroppoLunga}));
        dialogs
            .expectMessageContaining(kFallimento + (guasto.diskFull()
                                                        ? "AggiornaCorsi - 3026 - Spazio su disco insufficiente."
                                                        : "CaricaAnag - 9 - "))
            .withTitle("CARICATX1 RENDICONTO")
            .andDo([&] { guasto.atTheFailure([] { g_dbKL5500->close(); }); });
        EXPECT_FALSE(CaricaFileRendiconto(rend));
        EXPECT_TRUE(g_dbKL5500->isOpen());
        g_dbKL5500->close();
        guasto.expectTheCopyBack();
        dialogs.verify();
        EXPECT_TRUE(esiste("BAD/RenAnag.bad")) << "the download is filed as rejected";
        EXPECT_FALSE(esiste("kl5500.ren"));
        g_dbKL5500->reopen();
    }
}
