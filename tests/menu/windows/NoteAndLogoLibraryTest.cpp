#include "core/ProgramFolder.h"
#include "core/Globals.h"
#include "menu/windows/ImmaginiProv.h"
#include "menu/windows/NotaInformativaDPS.h"
#include "platform/ui/widgets/Forms.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class NoteAndLogoLibraryTest : public ::testing::Test {
protected:
    ~NoteAndLogoLibraryTest() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_PathApp.clear();
    }
    TempFolder folder;
};

TEST_F(NoteAndLogoLibraryTest, TheNoteIsReadAndClosedEveryTime) {
    ScriptedDialogs dlg;
    for (int volta = 0; volta < 2; ++volta) {
        QTimer::singleShot(0, [] {
            NotaInformativaDPS& n = NotaInformativaDPS::instance();
            EXPECT_EQ(n.windowTitle(), "IMPORTATE Nota Informativa");
            EXPECT_EQ(n.control<QLabel>("Label4")->text(), "PERTANTO, ");
            EXPECT_TRUE(n.control<QLabel>("Label6")->text().startsWith("PRIMA DI PROCEDERE ALLA STAMPA"));
            EXPECT_FALSE(n.control<QLabel>("imgViduvD")->pixmap().isNull());
            EXPECT_EQ(n.control<QPushButton>("CmdEsci")->text(), "Letto");
            n.control<QPushButton>("CmdEsci")->click();
        });
        NotaInformativaDPS::instance().showModal();
        EXPECT_FALSE(NotaInformativaDPS::isLoaded());
    }
}

// "Letto" is the note's only answer: Enter and Esc give it, as a user
// expects of a box with one button, and the command goes on.
TEST_F(NoteAndLogoLibraryTest, EnterAndEscCloseTheNoteAsLettoDoes) {
    ScriptedDialogs dlg;
    for (const Qt::Key tasto : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        SCOPED_TRACE(tasto);
        bool chiusa = false;
        QTimer::singleShot(0, [&chiusa, tasto] {
            NotaInformativaDPS& n = NotaInformativaDPS::instance();
            QWidget* dove = QApplication::focusWidget() ? QApplication::focusWidget() : &n;
            QTest::keyClick(dove, tasto);
            chiusa = !NotaInformativaDPS::isLoaded();
            // Left open by the key, it is closed as read so that the test ends.
            if (!chiusa) n.control<QPushButton>("CmdEsci")->click();
        });
        NotaInformativaDPS::instance().showModal();
        EXPECT_TRUE(chiusa);
    }
}

TEST_F(NoteAndLogoLibraryTest, TheLibraryHoldsTheReadableTwoLetterLogosOfTheFolder) {
    kl::setProgramFolder(folder.path());
    QImage logo(30, 20, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    // Qt writes no GIF: a PNG under a ".gif" name does not read as one, so it
    // counts as unreadable, like a damaged file.
    ASSERT_TRUE(logo.save(folder.filePath("AT.png"), "PNG"));
    QFile::rename(folder.filePath("AT.png"), folder.filePath("AT.gif"));
    folder.writeBytes("CN.gif", "not a picture");
    folder.writeBytes("Torino.gif", "GIF89a");
    const ImmaginiProv& lib = ImmaginiProv::instance();
    EXPECT_EQ(lib.windowTitle(), "ImmaginiProv");
    EXPECT_FALSE(lib.contiene("AT"));
    EXPECT_FALSE(lib.contiene("CN"));
    EXPECT_FALSE(lib.contiene("TORINO"));
    EXPECT_TRUE(lib.logo("CN").isNull());
}

}  // namespace
