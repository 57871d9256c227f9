// In the "DEBUG" run mode a step of the check-list services that fails can
// be run again from the box "Resume".

#include "CheckListServiceFixture.h"

#include "checklists/CheckItems.h"
#include "checklists/CheckListNumber.h"
#include "checklists/OperationData.h"
#include "checklists/OperationIds.h"
#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/DbCore.h"
#include "platform/ui/RunMode.h"
#include "support/ErrorNumber.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>

namespace {
namespace ripresa {

using kl::test::ScriptedReply;

class CheckListDebugTest : public CheckListServiceFixture {
protected:
    void SetUp() override {
        kl::setRawCommandLine("DEBUG");
        sql("INSERT INTO OperazioneNumCheckList (IdOperazione, Periodo, NumCheckList, AssePor4, IdConvenzione, "
            "Denominazione, PeriodoAttuazIni, PeriodoAttuazFine, ImportoApprovato) VALUES (77, 'R', 555, 'A', 9, "
            "'vuoto', 'a', 'b', 1)");
    }
    ~CheckListDebugTest() override {
        kl::setRawCommandLine(QString());
        g_ModoEsecuzione.clear();
    }
    // The service answers `prima` once, then `poi`.
    void dueRisposte(const QString& chiave, const ScriptedReply& prima, const ScriptedReply& poi) {
        services.rescript(percorso(chiave), prima);
        services.script(percorso(chiave), poi);
    }
    // The folder CAR made a file: moving a downloaded file there fails until
    // the box puts the folder back.
    void cartellaCarBloccata() {
        QDir(folder.path() + "/CAR").removeRecursively();
        QFile f(folder.path() + "/CAR");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    std::function<void()> cartellaCarRipristinata() {
        return [this] {
            QFile::remove(folder.path() + "/CAR");
            QDir(folder.path()).mkpath("CAR");
        };
    }
};

TEST_F(CheckListDebugTest, TheServicesAreAskedAgainAfterResume) {
    // Operation data: a record that cannot be read, then a good one.
    dueRisposte("SCARICOANAGOPERAZIONE", ScriptedReply::text("#x#"),
                ScriptedReply::record({"78", "A1", "Altro", "10", "01/09/2009", "30/06/2010", "6"}));
    dialogs.expectMessage("Resume").answer(kl::Answer::Ok);
    EXPECT_TRUE(ScaricaAnagraficaOperazione(lista, 78));
    dialogs.verify();
    EXPECT_EQ(richieste("SCARICOANAGOPERAZIONE").size(), 2);
    EXPECT_EQ(rows("SELECT Denominazione FROM OperazioneNumCheckList WHERE IdOperazione = 78"), QStringList{"Altro"});

    // The same, the retry declined: False, the window's number 0.
    dueRisposte("SCARICOANAGOPERAZIONE", ScriptedReply::text("#x#"),
                ScriptedReply::record({"79", "A1", "Altro", "10", "01/09/2009", "30/06/2010", "6"}));
    lista.numero = 5;
    dialogs.expectMessage("Resume").answer(kl::Answer::Cancel);
    // The field refused reaches the caller, to be told in its box.
    EXPECT_EQ(errorNumberOf([&] { ScaricaAnagraficaOperazione(lista, 79); }), 13);
    dialogs.verify();
    EXPECT_EQ(lista.numero, 0);

    // The number of an operation.
    dueRisposte("SCARICO_NUM_CHECK_LIST", ScriptedReply::text("#abc#"), ScriptedReply::record({"42"}));
    dialogs.expectMessage("Resume").answer(kl::Answer::Ok);
    EXPECT_TRUE(ScaricaNumCheckListOperazione(lista, 77));
    dialogs.verify();
    EXPECT_EQ(lista.numero, 42);

    // The operation's data refreshed: the error's description first.
    dueRisposte("COMPLETAOPERAZIONE", ScriptedReply::text("#77#,#A#,#Nome#,#1,5#,#a#,#b#"),
                ScriptedReply::record({"77", "A2", "Corso base", "1.5", "01/09/2009", "30/06/2010"}));
    dialogs.expectInputBox().answer("P");
    dialogs
        .expectMessage(
            "Il campo ImportoApprovato del servizio COMPLETAOPERAZIONE riporta \"1,5\", che non è un importo "
            "con il punto per i decimali")
        .withTitle("");
    dialogs.expectMessage("Resume").answer(kl::Answer::Ok);
    dialogs.expectInputBox().answer("P");
    EXPECT_TRUE(CompletaOperazione(lista, 77));
    dialogs.verify();
    EXPECT_EQ(rows("SELECT Denominazione FROM OperazioneNumCheckList WHERE IdOperazione = 77"),
              QStringList{"Corso base"});
}

TEST_F(CheckListDebugTest, TheDownloadsOfFilesAreRunAgainAfterResume) {
    risposta("SCARICO_ITEM_CHECK_LIST",
             ScriptedReply::container({{"ListaCheck.txt",
                                        {"#04/03/2009#,#CRE#,#1#,#1#,#Registro#,#C#,#1#,##,#C1#,#2#,#Ind#,#S#,#L#,#x#,"
                                         "#77#,#999#"}}}));
    cartellaCarBloccata();
    dialogs.expectMessage("Resume").answer(kl::Answer::Ok).andDo(cartellaCarRipristinata());
    EXPECT_TRUE(ScaricaVociListaOperazione(lista, 77));
    dialogs.verify();
    EXPECT_TRUE(folder.exists("CAR/77ListaCheck.CAR"));
    EXPECT_EQ(rows("SELECT Count(*) FROM OperazioneCheckList"), QStringList{"1"}) << "loaded once, not twice";
    EXPECT_EQ(richieste("SCARICO_ITEM_CHECK_LIST").size(), 1);

    risposta("SCARICOIDOPERAZIONE", ScriptedReply::container({{"IIDDoperazioni.tx1", {"#1001#,#77#"}}}));
    cartellaCarBloccata();
    dialogs.expectInputBox().answer("P");
    dialogs.expectMessage("Resume").answer(kl::Answer::Ok).andDo(cartellaCarRipristinata());
    EXPECT_TRUE(ScaricaIdOperazioni(lista));
    dialogs.verify();
    EXPECT_EQ(richieste("SCARICOIDOPERAZIONE").size(), 1) << "only the move is run again";
    EXPECT_TRUE(folder.exists("CAR/IIDDoperazioni.CAR"));
    EXPECT_EQ(rows("SELECT IdOperazione FROM Corsi WHERE IdAttivita = 1001"), QStringList{"77"});
}

TEST_F(CheckListDebugTest, TheIdentifierLoaderRunsAgainInTheDebugRunMode) {
    kl::setRawCommandLine(QString());
    const QString file = folder.path() + "/id.txt";
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#1001#,#77#\r\n#1002#,#78#\r\n");
    }
    const auto blocca = [](bool si) {
        ASSERT_EQ(sqlite3_exec(g_dbKL5500->core()->handle(),
                               si ? "CREATE TRIGGER NoUpdate BEFORE UPDATE ON Corsi WHEN NEW.IdAttivita = 1002 BEGIN "
                                    "SELECT RAISE(ABORT, 'modifica rifiutata'); END"
                                  : "DROP TRIGGER NoUpdate",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
    };
    // Outside the run mode: no box, nothing written.
    blocca(true);
    EXPECT_FALSE(CaricaCorsiIdOperazione(lista, file));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(rows("SELECT IdOperazione FROM Corsi WHERE IdAttivita = 1001"), QStringList{"<null>"});

    g_ModoEsecuzione = "DEBUG";
    dialogs.expectMessage("Resume").answer(kl::Answer::Ok).andDo([&] { blocca(false); });
    EXPECT_TRUE(CaricaCorsiIdOperazione(lista, file));
    dialogs.verify();
    EXPECT_EQ(rows("SELECT IdAttivita, IdOperazione FROM Corsi WHERE IdAttivita < 1003 ORDER BY IdAttivita"),
              (QStringList{"1001|77", "1002|78"}));
}

}  // namespace ripresa
}  // namespace
