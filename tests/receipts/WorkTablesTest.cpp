#include "ReceiptsFixture.h"
#include "core/Globals.h"
#include "core/ReceiptsConnection.h"
#include "platform/db/Database.h"
#include "platform/ui/RunMode.h"
#include "receipts/ReceiptsLink.h"
#include "receipts/WorkTables.h"

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace {

using WorkTablesTest = receipts_test::ReceiptsFixture;

const QString kAltriUtentiTabelleLavoro = QStringLiteral(
    "Attenzione: altri utenti sono connessi alla base dati di VX7310.\r\nDurante l'elaborazione dei dati da "
    "trasmettere "
    "nessuna altra postazione deve essere connessa.\r\nChiudere tutti gli accessi da VX7310 e ritentare l'operazione.");

bool tableExists(kl::Database& db, const QString& name) {
    for (const auto& t : db.tableDefs())
        if (t->name() == name) return true;
    return false;
}

// The exit code of `action` run in a child process (another program, for
// the file locks).
int inChildProcess(const std::function<int()>& action) {
    const pid_t pid = fork();
    if (pid == 0) _exit(action());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 255;
}

TEST_F(WorkTablesTest, EliminaTabellaTempDropsOnlyTheExactName) {
    build();
    g_dbVX7310 = kl::Database::open(g_PathMdbVX7310, kl::OpenOptions::exclusiveWith(PasswordVX7310()));
    g_dbVX7310->execute("SELECT * INTO Prova2 FROM Corsi", kl::FailOnError);
    EliminaTabellaTemp("PROVA2");
    EXPECT_TRUE(tableExists(*g_dbVX7310, "Prova2")) << "a name differing in case drops nothing";
    EliminaTabellaTemp("Assente");
    EliminaTabellaTemp("Prova2");
    EXPECT_FALSE(tableExists(*g_dbVX7310, "Prova2"));
    g_dbVX7310->close();
    g_dbVX7310.reset();
}

TEST_F(WorkTablesTest, TheExclusiveProbeLeavesTheConnectionOpenExclusively) {
    build();
    ApriConnessioneVX7310("MULTIUTENZA");
    EXPECT_TRUE(VerificaAperturaDB());
    ASSERT_TRUE(g_cnVX7310 && g_cnVX7310->isOpen());
    EXPECT_TRUE(g_cnVX7310->options().exclusive);
    ChiudiConnessioneVX7310();
}

TEST_F(WorkTablesTest, AnotherUserOfTheReceiptsDatabaseIsToldAndRefused) {
    build();
    // This program holds the database shared; the probe runs in another one.
    ApriConnessioneVX7310("MULTIUTENZA");
    for (const char* modo : {"", "DEBUG"}) {
        const int esito = inChildProcess([modo] {
            g_cnVX7310.reset();
            g_ModoEsecuzione = QLatin1String(modo);
            ScriptedDialogs dialogs;
            if (g_ModoEsecuzione == QLatin1String("DEBUG")) dialogs.expectMessageContaining("Errore 3356\r\n");
            dialogs.expectMessage(kAltriUtentiTabelleLavoro)
                .withTitle("VX7310 - Elaborazione Dati.")
                .withIcon(kl::Icon::Information);
            const bool aperto = VerificaAperturaDB();
            const int mostrati = int(dialogs.shown().size());
            const bool atteso = mostrati == (g_ModoEsecuzione == QLatin1String("DEBUG") ? 2 : 1) &&
                                dialogs.shown().back().text == kAltriUtentiTabelleLavoro && !g_cnVX7310;
            _exit(!aperto && atteso ? 0 : 1);
            return 1;
        });
        EXPECT_EQ(esito, 0) << modo;
    }
    ChiudiConnessioneVX7310();
}

}  // namespace
