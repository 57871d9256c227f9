// A dossier taken from the services' stand-in by the download, then loaded
// by the next start.

#include "CourseLineBuilder.h"
#include "DownloadFixture.h"
#include "ServicesFixture.h"
#include "RecordingLoaderWindow.h"
#include "StartupWindowStandIn.h"
#include "core/Globals.h"
#include "services/DossierDataDownload.h"
#include "services/ServiceProtocol.h"

#include <QDir>

namespace {

using kl::test::ContainerFile;
using kl::test::ScriptedReply;

class DownloadRestartLoadTest : public DownloadFixture {};

TEST_F(DownloadRestartLoadTest, TheNextStartLoadsWhatTheDownloadLeft) {
    const QStringList coding =
        rows("SELECT CodAsse, CodMisura, CodAzione FROM Corsi WHERE IdAttivita = 1001").value(0).split('|');
    RigaCorso corso(1001);
    for (int k = 0; k < 3; ++k) corso.set(14 + k, coding.value(k) == "<null>" ? QString() : coding.value(k));
    const auto riga = [](const QStringList& campi) { return rigaRecord(campi).toLatin1(); };
    const QList<ContainerFile> file{
        {"kl_oper.txt",
         {riga({"A", "417", "Ente San Giorgio", "EN", "L219", "10100", "Via Roma 1", "011", "5551234", "Rossi", "Ente",
                "123", "Banca", "Ag. 1", "Via Po 2"})}},
        {"kl_compo.txt", {riga({"A", "417", "1", "SE", "Sede centrale", "L219", "Via Roma 1"})}},
        {"kl_corsi.txt", {riga(corso.fields())}},
        {"kl_spese.txt", {riga({"1001", "2", "1", "18", "1001", "10", "0", "1000", "100", "E"})}},
        {"kl_AziendeCorsi.txt",
         {riga({"1001",        "10.0.0.1", "55",      "A",   "900",  "Alfa srl",  "0",    "",
                "01234567890", "PI",       "1000.50", "200", "1200", "01",        "12",   "3",
                "A",           "",         "10",      "18",  "S",    "2009/1234", "2009", "0.5"})}},
        {"kl_CodiceCUP.txt", {riga({"1001", "x", "y", "CUP0001"})}},
    };
    services.script(percorso("DATIPRATICHE"), ScriptedReply::text(contenitoreConTesta(file)));
    sql("DELETE * FROM Corsi_Spese_Approvate");
    sql("DELETE * FROM AziendeCorsi");

    ASSERT_EQ(ScaricaPratica(finestra, {"DATIPRATICHE", TipoServizio::Ponte, InterruttoreTest::SceltaDatabase, true},
                             "2009", "2009/1234"),
              EsitoScaricoPratica::Scaricata);

    // The next start: the database opened again, the step finds the files.
    g_dbKL5500->close();
    g_PathMdb = program.localDatabasePath();
    g_dbKL5500 = program.openLocal();
    FinestraRegistrata avvioFinestra;
    AvvioDiProva avvio(avvioFinestra);
    VerificaInstallazioneECaricaPratica(avvio);
    EXPECT_EQ(avvio.finestre, QStringList{"DICHIARAZIONE DI SPESA - Caricamento Base Dati | CARICAMENTO BASE DATI"});
    ASSERT_TRUE(g_dbKL5500->isOpen());
    EXPECT_EQ(rows("SELECT CodiceCUP FROM Corsi WHERE IdAttivita = 1001"), QStringList{"CUP0001"});
    EXPECT_EQ(number("SELECT count(*) FROM AziendeCorsi WHERE IdAttivita = 1001"), 3);
    EXPECT_EQ(rows("SELECT Euro FROM Corsi_Spese_Approvate"), QStringList{"10"});
    EXPECT_EQ(QDir(folder.path()).entryList({"kl_*.txt"}, QDir::Files), QStringList{});
    EXPECT_FALSE(programFileExists("Kl5500.old"));
}

}  // namespace
