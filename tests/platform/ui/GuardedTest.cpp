#include "platform/ui/Guarded.h"

#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "support/ErrorLogCapture.h"
#include "support/ScriptedDialogs.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kl;

namespace {

TEST(Guarded, AppErrorIsShownAsNumberAndDescription) {
    ScriptedDialogs dlg;
    dlg.expectMessage("13 - Tipo non corrispondente").withIcon(Icon::Critical).withTitle("KL5500");
    EXPECT_FALSE(guarded([] { raiseError(err::TypeMismatch); }));
}

TEST(Guarded, DatabaseErrorShowsItsTextAndLogsWhatFailed) {
    QTemporaryDir dir;
    auto db = Database::create(dir.filePath("guarded.mdb"), "Segreta#3");
    db->execute("CREATE TABLE Corsi (IdAttivita LONG CONSTRAINT PrimaryKey PRIMARY KEY)", FailOnError);
    db->execute("INSERT INTO Corsi VALUES (1)", FailOnError);
    ErrorLogCapture log;
    ScriptedDialogs dlg;
    dlg.expectMessage(
           "3022 - Le modifiche richieste alla tabella non sono state apportate perché creerebbero "
           "valori duplicati nell'indice, nella chiave primaria o nella relazione.")
        .withIcon(Icon::Critical);
    EXPECT_FALSE(guarded([&] { db->execute("INSERT INTO Corsi (IdAttivita) VALUES (1)", FailOnError); }));

    const QString text = log.text();
    EXPECT_TRUE(text.contains("[guarded] 3022 - Le modifiche richieste")) << text.toStdString();
    EXPECT_TRUE(text.contains("\n    SQL: INSERT INTO Corsi (IdAttivita) VALUES (1)\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\n    Translation: INSERT INTO ")) << text.toStdString();
    EXPECT_TRUE(text.contains("\n    SQLite: UNIQUE constraint failed: ")) << text.toStdString();
    EXPECT_TRUE(text.contains("(extended code ")) << text.toStdString();
    EXPECT_FALSE(text.contains("Segreta#3"));
}

TEST(Guarded, OtherExceptionsAreShownToo) {
    ScriptedDialogs dlg;
    dlg.expectMessage("51 - vector::at").withIcon(Icon::Critical);
    EXPECT_FALSE(guarded([] { throw std::out_of_range("vector::at"); }));
    dlg.expectMessageContaining("51 - ");
    EXPECT_FALSE(guarded([] { throw 42; }));
}

TEST(Guarded, CompletedHandlerShowsNothing) {
    ScriptedDialogs dlg;
    int runs = 0;
    EXPECT_TRUE(guarded([&] { ++runs; }));
    EXPECT_EQ(runs, 1);
}

TEST(Guarded, EndOfProgramStopsTheHandlerWithoutAMessage) {
    ScriptedDialogs dlg;
    bool ranOn = false;
    EXPECT_FALSE(guarded([&] {
        EndProgram();
        ranOn = true;
    }));
    EXPECT_FALSE(ranOn);
    EXPECT_TRUE(programEnded());
    EXPECT_TRUE(dlg.shown().empty());
}

TEST(Guarded, SlotConnectedToASignalReportsInsteadOfAborting) {
    ScriptedDialogs dlg;
    dlg.expectMessage("3024 - File non trovato");
    QPushButton button;
    QObject::connect(&button, &QPushButton::clicked, guardedSlot([] { throw AppError(3024, "File non trovato"); }));
    button.click();
    EXPECT_EQ(dlg.messages().size(), 1);
}

}  // namespace
