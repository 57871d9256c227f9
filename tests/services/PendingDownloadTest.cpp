// The start-up step for downloaded dossier files: the roads of a pending
// load, an incomplete download, the first installation, and the repair of
// the 35.6 parameters.

#include "BothDatabasesPicture.h"
#include "CourseLineBuilder.h"
#include "DownloadedDossier.h"
#include "MalformedWholeNumbers.h"
#include "StartupWindowStandIn.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/EndProgram.h"
#include "platform/base/ProgramPath.h"
#include "platform/db/Database.h"
#include "services/Item356Update.h"
#include "services/PendingDownload.h"

#include <QDir>
#include <QFile>

namespace {

const QString kScaricoIncompleto = QStringLiteral(
    "Non tutti i file .txt sono presenti, Base Dati non aggiornabile, rieseguire lo scarico da Internet.");
const QString kBaseDatiVuota = QStringLiteral(
    "Base Dati vuota. Impossibile continuare. \r\n\r\nAl prossimo avvio dell'applicativo verrà nuovamente chiesto "
    "di scaricare una pratica.");

class PendingDownloadTest : public DownloadedDossierFixture {
protected:
    void SetUp() override {
        dossier.addFinalReport();
        DownloadedDossierFixture::SetUp();
        sql("DELETE * FROM Corsi_Spese_Approvate");
        sql("DELETE * FROM AziendeCorsi");
    }
    QString cup() { return rows("SELECT CodiceCUP FROM Corsi WHERE IdAttivita = 1001").value(0); }
    void nullo356() {
        sql("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa, "
            "IdCorsoPrincipale, Euro, Ore_Spesa) VALUES (1001, 35, 6, 18, 1001, 0, 0)");
    }
    bool finito(const std::function<void()>& lavoro) {
        try {
            lavoro();
        } catch (const kl::ProgramEnded&) {
            return true;
        }
        return false;
    }
    AvvioDiProva avvio{finestra};
};

const QString kRendicontoInviato = QStringLiteral(
    "Per la pratica 2009/1234 è già avvenuta la stampa del modello R1.\r\nVerranno aggiornati solo i dati del "
    "Codice CUP sui corsi.");
const QString kConsuntivo = QStringLiteral(
    "I file da acquisire sono relativi ad una pratica per la quale risulta essere stata prodotta in Originale la "
    "stampa dei dati di consuntivo.\r\nVerranno acquisiti solo i dati del Codice CUP.");
const QString kRevisore = QStringLiteral(
    "I file da acquisire sono relativi ad una pratica per la quale risulta essere stata inviata la richiesta del "
    "revisore.\r\nNessun dato verrà acquisito.");

enum class Strada { Solo356, SoloCup, Completo };
struct CasoStrada {
    const char* what;
    const char* stato;  // SQL run before the download, "" for none; "356" adds the zero 35.6 row
    Strada strada;
    const QString* avviso;
    bool direttiva13del2007;
};
const CasoStrada kStrade[] = {
    {"35.6 only, even with the R/1 transmitted", "UPDATE Corsi SET RendicontoTrasmesso = True", Strada::Solo356,
     nullptr, false},
    {"R/1 transmitted", "UPDATE Corsi SET RendicontoTrasmesso = True WHERE IdAttivita = 1003", Strada::SoloCup,
     &kRendicontoInviato, false},
    {"directive 13 of 2007 with its consuntivo printed", "UPDATE Rendiconti SET ConsuntivoStampato = 'S'",
     Strada::Completo, nullptr, true},
    {"consuntivo printed", "UPDATE Rendiconti SET ConsuntivoStampato = 'S'", Strada::SoloCup, &kConsuntivo, false},
    {"auditor requested", "UPDATE Rendiconti SET DataRichiestaRevisore = #2010-01-05#", Strada::SoloCup, &kRevisore,
     false},
    {"nothing stands in the way", "", Strada::Completo, nullptr, false},
};

class PendingRoadTest : public PendingDownloadTest, public ::testing::WithParamInterface<int> {};

// The six rules in their order, as one table of roads.
TEST_P(PendingRoadTest, TheDossierStateChoosesTheRoad) {
    const CasoStrada& c = kStrade[GetParam()];
    SCOPED_TRACE(c.what);
    if (c.strada == Strada::Solo356) nullo356();
    if (*c.stato) sql(c.stato);
    scriviPratica();
    if (c.direttiva13del2007) {
        // The identity says 13 of 2007; the operator file is empty, so the
        // full load shows itself by its rollback.
        RigaCorso corso(1001);
        corso.set(10, "13").set(11, "2007");
        download("kl_corsi.txt", {corso.fields()});
        downloadRaw("kl_oper.txt", {});
    }
    const QString cupPrima = cup();
    if (c.avviso) {
        dialogs.expectMessage(*c.avviso).withIcon(kl::Icon::Information);
        dialogs.expectMessage("Aggiornamento codici CUP effettuato").withTitle("Codici CUP");
    }
    if (c.direttiva13del2007)
        dialogs.expectMessageContaining("L' aggiornamento della base dati non è andato a buon fine");
    VerificaInstallazioneECaricaPratica(avvio);
    dialogs.verify();
    ASSERT_TRUE(g_dbKL5500->isOpen());
    EXPECT_FALSE(g_CaricamentoInizialeEseguito);
    EXPECT_EQ(g_NumPraticaScaricata, "2009/1234");
    switch (c.strada) {
    case Strada::Solo356:
        EXPECT_EQ(rows("SELECT Euro, Ore_Spesa FROM Corsi_Spese_Approvate WHERE Cod_Gruppo = 35"), QStringList{"5|4"});
        EXPECT_EQ(fileIn("CAR"), QStringList{"kl_spese_35_6.agg"});
        EXPECT_EQ(fileInAttesa(), QStringList{"kl_CodiceCUP.txt"});
        EXPECT_EQ(cup(), cupPrima);
        EXPECT_TRUE(avvio.finestre.isEmpty());
        break;
    case Strada::SoloCup:
        EXPECT_EQ(cup(), "CUP0001");
        EXPECT_EQ(fileIn("CAR"), (QStringList{"kl_AziendeCorsi.not", "kl_CodiceCUP.car", "kl_compo.not", "kl_corsi.not",
                                              "kl_oper.not", "kl_spese.not"}));
        EXPECT_EQ(number("SELECT count(*) FROM AziendeCorsi"), 0);
        EXPECT_TRUE(avvio.finestre.isEmpty());
        break;
    case Strada::Completo:
        EXPECT_EQ(avvio.finestre,
                  QStringList{"DICHIARAZIONE DI SPESA - Caricamento Base Dati | CARICAMENTO BASE DATI"});
        EXPECT_TRUE(fileInAttesa().isEmpty());
        if (!c.direttiva13del2007) {
            EXPECT_EQ(cup(), "CUP0001");
            EXPECT_EQ(number("SELECT count(*) FROM AziendeCorsi"), 3);
        }
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, PendingRoadTest, ::testing::Range(0, 6));

TEST_F(PendingDownloadTest, NothingOrPartOfADownloadIsPending) {
    // Files that are not dossier files do not count.
    download("kl_CodiceCUP.txt", {{"1001", "x", "y", "CUP0001"}});
    download("kl_AziendeCorsi.txt", {azienda("1001", "10.0.0.1", "55", "Alfa srl")});
    const QString prima = picture();
    VerificaInstallazioneECaricaPratica(avvio);
    EXPECT_EQ(picture(), prima);

    scriviPratica();
    QFile::remove(folder.filePath("kl_compo.txt"));
    for (int avvii = 0; avvii < 2; ++avvii) {
        dialogs.expectMessage(kScaricoIncompleto).withTitle("DICHIARAZIONE DI SPESA");
        VerificaInstallazioneECaricaPratica(avvio);
        dialogs.verify();
    }
    EXPECT_EQ(picture(), prima);
    EXPECT_EQ(fileInAttesa().size(), 5);
}

// A load that committed and was stopped before its end, with none, some or
// all of its files filed (its copy Kl5500.old still there): the next start
// carries it on from its commit - never loads it a second time - as the
// load goes on: every file filed, Kl5500.old deleted, nothing told, the
// data as the load left them; nothing is pending after it.
TEST_F(PendingDownloadTest, ALoadStoppedAfterItsCommitIsCarriedOnAtTheNextStart) {
    scriviPratica();
    download("kl_ribaltAPP.txt", {{"2008/0001"}});
    // Kl5500.old as the load takes it: the database before the load.
    const QString copia = folder.filePath("copia-prima.mdb");
    ASSERT_TRUE(QFile::copy(program.localDatabasePath(), copia));
    VerificaInstallazioneECaricaPratica(avvio);
    dialogs.verify();
    ASSERT_TRUE(fileInAttesa().isEmpty());
    const QString caricata = picture();
    const QStringList archivio = fileIn("CAR");
    const QStringList ordine{"kl_oper",         "kl_compo",     "kl_corsi",    "kl_spese",
                             "kl_AziendeCorsi", "kl_CodiceCUP", "kl_ribaltAPP"};
    for (qsizetype archiviati = 0; archiviati <= ordine.size(); ++archiviati) {
        SCOPED_TRACE(std::to_string(archiviati) + " files filed");
        for (qsizetype i = archiviati; i < ordine.size(); ++i)
            ASSERT_TRUE(QFile::rename(kl::programpath::inFolder(folder.path(), "CAR/" + ordine[i] + ".car"),
                                      folder.filePath(ordine[i] + ".txt")));
        ASSERT_TRUE(QFile::copy(copia, folder.filePath("Kl5500.old")));
        VerificaInstallazioneECaricaPratica(avvio);
        dialogs.verify();
        EXPECT_TRUE(dialogs.shown().empty());
        ASSERT_TRUE(g_dbKL5500->isOpen());
        EXPECT_EQ(picture(), caricata);
        EXPECT_EQ(fileIn("CAR"), archivio);
        EXPECT_TRUE(fileInAttesa().isEmpty());
        EXPECT_FALSE(programFileExists("Kl5500.old"));
        VerificaInstallazioneECaricaPratica(avvio);
        EXPECT_TRUE(dialogs.shown().empty());
        EXPECT_EQ(picture(), caricata);
    }
}

TEST_F(PendingDownloadTest, AFirstInstallationLoadsTheDownloadedDossier) {
    sql("DELETE * FROM Operatore");
    sql("DELETE * FROM Impostazioni");
    avvio.lista = [this] { scriviPratica(); };
    dialogs
        .expectMessage(
            "Attivazione collegamento con Internet.\r\nProcedere solo dopo aver aperto la "
            "connessione \r\ncon il vostro Provider")
        .withTitle("Scarico Dati");
    VerificaInstallazioneECaricaPratica(avvio);
    EXPECT_TRUE(g_CaricamentoInizialeEseguito);
    EXPECT_EQ(avvio.chiamante, "FrmListPrat_PrimaVolta");
    EXPECT_EQ(avvio.finestre, QStringList{"DICHIARAZIONE DI SPESA - Installazione | PRIMO CARICAMENTO BASE DATI"});
    EXPECT_EQ(avvio.correzioni, 1);
    ASSERT_TRUE(g_dbKL5500->isOpen());
    EXPECT_EQ(rows("SELECT GrupOpe, Operatore, Quadrimestre, NumPratica, Valuta FROM Impostazioni"),
              QStringList{"A|417|1|2009/1234|EURO"});
    EXPECT_TRUE(fileInAttesa().isEmpty());
}

TEST_F(PendingDownloadTest, AFirstInstallationWithoutADossierEndsTheProgram) {
    sql("DELETE * FROM Operatore");
    struct Case {
        const char* what;
        kl::Answer connessione;
        std::function<void()> lista;
        bool fine;
        QString messaggio;
    };
    const QList<Case> cases{
        {"Cancel at the connection prompt", kl::Answer::Cancel, nullptr, true, kBaseDatiVuota},
        {"the list closed without a download", kl::Answer::Ok, [] {}, true, kBaseDatiVuota},
        {"all but the client companies", kl::Answer::Ok,
         [this] {
             scriviPratica();
             QFile::remove(folder.filePath("kl_AziendeCorsi.txt"));
         },
         false, kScaricoIncompleto},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        avvio.lista = c.lista;
        dialogs.expectMessageContaining("Attivazione collegamento con Internet.").answer(c.connessione);
        dialogs.expectMessage(c.messaggio).withTitle("DICHIARAZIONE DI SPESA").withIcon(kl::Icon::Critical);
        EXPECT_EQ(finito([&] { VerificaInstallazioneECaricaPratica(avvio); }), c.fine);
        dialogs.verify();
        EXPECT_EQ(number("SELECT count(*) FROM Operatore"), 0);
    }

    // A first load that fails: the database restored empty, then the end.
    avvio.lista = [this] {
        scriviPratica();
        downloadRaw("kl_corsi.txt", {});
    };
    dialogs.expectMessageContaining("Attivazione collegamento con Internet.");
    dialogs.expectMessageContaining("L' aggiornamento della base dati non è andato a buon fine");
    dialogs.expectMessage(kBaseDatiVuota);
    EXPECT_TRUE(finito([&] { VerificaInstallazioneECaricaPratica(avvio); }));
    dialogs.verify();
    ASSERT_TRUE(g_dbKL5500->isOpen());
    EXPECT_EQ(number("SELECT count(*) FROM Operatore"), 0);
}

TEST_F(PendingDownloadTest, AMissing356RowChangesNothingAndEndsTheProgram) {
    nullo356();
    scriviPratica();
    g_NumPraticaScaricata = "2009/1234";
    download("kl_spese.txt", {spesa(1001, 35, 6, 18, "5", "4"), spesa(1001, 35, 6, 40, "7", "7")});
    const QString prima = picture();
    dialogs.expectMessage("La spesa che si sta cercando di aggiornare non è presente.")
        .withTitle("Contattare l'assistenza tecnica riportando questo messaggio");
    EXPECT_TRUE(finito([&] { AggSpese_35_6(finestra, folder.filePath("kl_spese.txt"), "Corsi_Spese_Approvate"); }));
    EXPECT_EQ(picture(), prima);
    EXPECT_EQ(fileInAttesa().size(), 6);
    EXPECT_TRUE(fileIn("CAR").isEmpty());

    // An empty file: its text, nothing touched.
    downloadRaw("kl_spese.txt", {});
    EXPECT_FALSE(AggSpese_35_6(finestra, folder.filePath("kl_spese.txt"), "Corsi_Spese_Approvate"));
    EXPECT_EQ(finestra.ErroreCaricamento,
              "AggSpese - ATTENZIONE: il file kl_spese.txt con i dati delle SPESE "
              "APPROVATE è vuoto.Impossibile continuare.");
    EXPECT_EQ(picture(), prima);
}

TEST_F(PendingDownloadTest, The356RepairTouchesOnlyItsRowsAndClearsTheAnomaly) {
    nullo356();
    sql("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa, "
        "IdCorsoPrincipale, Euro, Ore_Spesa) VALUES (1001, 2, 1, 18, 1001, 1, 1)");
    sql("INSERT INTO AAAnomaliaSpesa_35_6 (NumPratica) VALUES ('2009/1234')");
    scriviPratica();
    g_NumPraticaScaricata = "2009/1234";
    ASSERT_TRUE(AggSpese_35_6(finestra, folder.filePath("kl_spese.txt"), "Corsi_Spese_Approvate"))
        << finestra.ErroreCaricamento.toStdString();
    EXPECT_EQ(rows("SELECT Cod_Gruppo, Euro, Ore_Spesa FROM Corsi_Spese_Approvate ORDER BY Cod_Gruppo"),
              (QStringList{"2|1|1", "35|5|4"}));
    EXPECT_EQ(rows("SELECT Parametro_Spesa FROM Corsi_Spese_Approvate WHERE Cod_Gruppo = 35"), QStringList{"9681"});
    EXPECT_EQ(finestra.record.last(), "2");
    EXPECT_EQ(number("SELECT count(*) FROM AAAnomaliaSpesa_35_6 WHERE NumPratica = '2009/1234'"), 0);
    EXPECT_EQ(fileInAttesa(), QStringList{"kl_CodiceCUP.txt"});
    EXPECT_EQ(fileIn("CAR"), QStringList{"kl_spese_35_6.agg"});
}

// A key field of kl_spese.txt (activity, group, item, stage: whole numbers
// from 0 to their column's maximum) in a form its reader refuses fails the
// repair with the line naming the field, the file and the service, on a
// 35.6 line or a line of another item, before any row is looked for: no
// row changes, the anomaly stays and every downloaded file stays where it
// was. A key written with leading zeros is taken as its number.
TEST_F(PendingDownloadTest, AKeyFieldItsReaderRefusesFailsTheRepairAndChangesNothing) {
    nullo356();
    sql("INSERT INTO AAAnomaliaSpesa_35_6 (NumPratica) VALUES ('2009/1234')");
    scriviPratica();
    g_NumPraticaScaricata = "2009/1234";
    const QString before = immagineDueDatabase();
    const QStringList attesa = fileInAttesa();
    const QString colonne[] = {"IdAttivita", "Cod_Gruppo", "Cod_Spesa", "StatoAvanzamentoSpesa"};
    for (int campo = 1; campo <= 4; ++campo)
        for (const QString& testo : InteriMalformati() + QStringList{"+5"})
            for (const QStringList& sana : {spesa(1001, 35, 6, 18, "5", "4"), spesa(1001, 2, 1, 18, "5", "4")}) {
                SCOPED_TRACE((colonne[campo - 1] + " " + sana[1] + " " + testo.left(40)).toStdString());
                QStringList malformata = sana;
                malformata[campo - 1] = testo;
                download("kl_spese.txt", {spesa(1001, 35, 6, 18, "5", "4"), malformata});
                EXPECT_FALSE(AggSpese_35_6(finestra, folder.filePath("kl_spese.txt"), "Corsi_Spese_Approvate"));
                EXPECT_TRUE(finestra.ErroreCaricamento.startsWith("AggSpese_35_6 - 13 - Il campo " +
                                                                  colonne[campo - 1] +
                                                                  " di kl_spese.txt del servizio DATIPRATICHE riporta"))
                    << finestra.ErroreCaricamento.left(200).toStdString();
                EXPECT_EQ(immagineDueDatabase(), before);
                EXPECT_EQ(fileInAttesa(), attesa);
                EXPECT_TRUE(fileIn("CAR").isEmpty());
            }
    dialogs.verify();

    download("kl_spese.txt", {{"0001001", "035", "06", "0018", "1001", "5", "1", "5", "4", "E"}});
    ASSERT_TRUE(AggSpese_35_6(finestra, folder.filePath("kl_spese.txt"), "Corsi_Spese_Approvate"))
        << finestra.ErroreCaricamento.toStdString();
    EXPECT_EQ(rows("SELECT IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa, Euro, Ore_Spesa FROM "
                   "Corsi_Spese_Approvate"),
              QStringList{"1001|35|6|18|5|4"});
}

// The repair is committed before the clean-up: a clean-up that fails is
// told as such, and the download stays whole for the next start.
TEST_F(PendingDownloadTest, AFailedCleanUpAfterThe356RepairIsToldAndLeavesTheWholeDownload) {
    nullo356();
    scriviPratica();
    g_NumPraticaScaricata = "2009/1234";
    // A folder in the place of one of the files cannot be removed as a file.
    ASSERT_TRUE(QDir(folder.path()).mkpath("kl_ribaltAPP.txt/dentro"));
    const QStringList attesa = fileInAttesa();
    dialogs
        .expectMessageContaining(
            "L'aggiornamento della spesa 35-6 per la pratica 2009/1234 è stato eseguito,\r\nma non è stato possibile "
            "rimuovere i file scaricati")
        .withTitle("Aggiornamento spesa 35-6")
        .withIcon(kl::Icon::Exclamation);
    EXPECT_TRUE(AggSpese_35_6(finestra, folder.filePath("kl_spese.txt"), "Corsi_Spese_Approvate"));
    dialogs.verify();
    EXPECT_EQ(rows("SELECT Euro, Ore_Spesa FROM Corsi_Spese_Approvate WHERE Cod_Gruppo = 35"), QStringList{"5|4"});
    EXPECT_EQ(fileInAttesa(), attesa);
}

}  // namespace
