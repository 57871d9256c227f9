#pragma once

#include "support/ScriptedDialogs.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// A second-revision form's run opens with the bar at 0 before the front
// page's status, and a directive with check lists changes nothing of the
// whole run or of section 5-C alone: no check list follows. `sql` runs a
// statement on the fixture dossier, `run` prints a section key and returns
// the pages printed, `eventi` is what the bar and status line showed during
// the last run.
template <typename Sql, typename Run>
void expectAperturaESenzaCheckList(const ScriptedDialogs& dialogs, const QStringList& eventi, Sql sql, Run run) {
    for (const char* chiave : {"", "NonRend"}) {
        SCOPED_TRACE(chiave);
        sql("UPDATE Direttiva SET CheckList = 'N'");
        const int pagine = run(QString::fromLatin1(chiave));
        const QStringList senza = eventi;
        sql("UPDATE Direttiva SET CheckList = 'S'");
        EXPECT_EQ(run(QString::fromLatin1(chiave)), pagine);
        EXPECT_EQ(eventi, senza);
        EXPECT_TRUE(dialogs.shown().empty());
    }
    run(QString());
    EXPECT_EQ(eventi.mid(0, 2), QStringList({"barra: 0", "stato: Stampa FRONTESPIZIO in corso ..."}));
}
