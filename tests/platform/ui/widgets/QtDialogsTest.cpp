#include "platform/ui/widgets/QtDialogs.h"

#include "platform/ui/widgets/ItalianDialogTexts.h"

#include <QAbstractButton>
#include <QAbstractProxyModel>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace kl;

namespace {

QStringList buttonTexts(const QMessageBox& box) {
    QStringList texts;
    for (const QAbstractButton* button : box.buttons()) texts << button->text();
    return texts;
}

struct BoxCase {
    int style;
    QStringList texts;
    QString defaultText;
    QString escapeText;  // empty: the box cannot be closed without a choice
};

class QtMessageBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(QtMessageBox, ButtonsInOrderWithDefaultAndEscape) {
    const BoxCase c = GetParam();
    auto box = QtDialogs::buildMessageBox(MessageRequest::fromStyle("testo", c.style));
    EXPECT_EQ(buttonTexts(*box), c.texts);
    ASSERT_NE(box->defaultButton(), nullptr);
    EXPECT_EQ(box->defaultButton()->text(), c.defaultText);
    if (c.escapeText.isEmpty())
        EXPECT_EQ(box->escapeButton(), nullptr);
    else
        EXPECT_EQ(box->escapeButton() ? box->escapeButton()->text() : QString(), c.escapeText);
    for (const QAbstractButton* button : box->buttons())
        EXPECT_EQ(QtDialogs::buttonText(QtDialogs::answerOf(button)), button->text());
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, QtMessageBox,
    ::testing::Values(BoxCase{vbOKOnly, {"OK"}, "OK", "OK"},
                      BoxCase{vbOKCancel + vbDefaultButton2, {"OK", "Annulla"}, "Annulla", "Annulla"},
                      BoxCase{vbAbortRetryIgnore + vbDefaultButton3, {"Interrompi", "Riprova", "Ignora"}, "Ignora", ""},
                      BoxCase{vbYesNoCancel + vbDefaultButton2, {"Sì", "No", "Annulla"}, "No", "Annulla"},
                      BoxCase{vbYesNo + vbDefaultButton2, {"Sì", "No"}, "No", ""},
                      BoxCase{vbYesNo, {"Sì", "No"}, "Sì", ""},
                      BoxCase{vbRetryCancel, {"Riprova", "Annulla"}, "Riprova", "Annulla"}));

TEST(QtMessageBoxLook, IconTitleAndTextAreTheRequests) {
    const std::pair<int, QMessageBox::Icon> icons[] = {
        {0, QMessageBox::NoIcon},
        {vbCritical, QMessageBox::Critical},
        {vbQuestion, QMessageBox::Question},
        {vbExclamation, QMessageBox::Warning},
        {vbInformation, QMessageBox::Information},
    };
    for (const auto& [style, icon] : icons) {
        auto box = QtDialogs::buildMessageBox(MessageRequest::fromStyle("riga 1\r\nriga 2", style, QString("Titolo")));
        EXPECT_EQ(box->icon(), icon) << style;
        EXPECT_EQ(box->windowTitle(), "Titolo");
        EXPECT_EQ(box->text(), "riga 1\r\nriga 2");
    }
}

// A line too long to break at a space (an address) is shown whole: the box
// grows to hold it, up to the screen's width.
TEST(QtMessageBoxLook, AnAddressTooLongToBreakIsShownWhole) {
    const QString address =
        "http://127.0.0.1:40123/dud/procedure-sw/KL5500/serKL5500_RichiestaAssistenza.jsp?operatore=A417&pratica=1234";
    auto box = QtDialogs::buildMessageBox(MessageRequest::fromStyle("Aprire con un browser l'indirizzo:\r\n" + address,
                                                                    vbExclamation, QString("Titolo")));
    box->show();
    QApplication::processEvents();
    const QLabel* label = box->findChild<QLabel*>("qt_msgbox_label");
    ASSERT_TRUE(label);
    EXPECT_GE(label->contentsRect().width(), QFontMetrics(label->font()).horizontalAdvance(address));
    EXPECT_LE(box->frameGeometry().width(), box->screen()->availableGeometry().width());
}

// Presses a key in the modal dialog once it is up.
void pressInModal(Qt::Key key) {
    QTimer::singleShot(0, [key] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal) QTest::keyClick(modal, key);
    });
}

TEST(QtMessageBoxRun, EnterAnswersTheDefaultButton) {
    QtDialogs dialogs;
    pressInModal(Qt::Key_Return);
    EXPECT_EQ(dialogs.message(MessageRequest::fromStyle("Continuare?", vbYesNo + vbDefaultButton2)), Answer::No);
}

TEST(QtMessageBoxRun, EscapeAnswersCancel) {
    QtDialogs dialogs;
    pressInModal(Qt::Key_Escape);
    EXPECT_EQ(dialogs.message(MessageRequest::fromStyle("Salvare?", vbYesNoCancel)), Answer::Cancel);
}

TEST(QtInputBox, CancelGivesEmptyTextAndOkTheTypedOne) {
    QtDialogs dialogs;
    pressInModal(Qt::Key_Escape);
    EXPECT_EQ(dialogs.inputBox({"Numero", std::nullopt, "12"}), "");
    pressInModal(Qt::Key_Return);
    EXPECT_EQ(dialogs.inputBox({"Numero", std::nullopt, "12"}), "12");
}

// The window under a dialog can go while the dialog is up; Qt then deletes
// the dialog with it, and the dialog must not be deleted a second time.
TEST(QtDialogsOverAWindowThatGoes, TheDialogEndsWithItsWindowAndGivesNoAnswer) {
    QtDialogs dialogs;
    const auto closeWindowUnderModal = [](QWidget* window) {
        QTimer::singleShot(0, [window] {
            ASSERT_NE(QApplication::activeModalWidget(), nullptr);
            delete window;
        });
    };
    const auto windowUnder = [] {
        auto* window = new QWidget;
        window->show();
        QApplication::setActiveWindow(window);
        return window;
    };

    QWidget* window = windowUnder();
    ASSERT_EQ(QApplication::activeWindow(), window);
    closeWindowUnderModal(window);
    EXPECT_EQ(dialogs.message(MessageRequest::fromStyle("Salvare?", vbYesNoCancel)), Answer::Cancel);

    closeWindowUnderModal(windowUnder());
    EXPECT_EQ(dialogs.inputBox({"Numero", std::nullopt, "12"}), "");

    closeWindowUnderModal(windowUnder());
    dialogs.showText({"Elenco", "riga"});
}

TEST(QtDialogsLanguage, ThePrintDialogSpeaksItalian) {
    QPrinter printer;
    const auto texts = [&printer] {
        QPrintDialog dialog(&printer);
        QStringList found{dialog.windowTitle()};
        for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) found << button->text();
        return found;
    };
    ASSERT_TRUE(texts().contains("Cancel"));
    {
        const ItalianDialogTexts italian;
        ASSERT_TRUE(italian.installed()) << "install qt6-translations-l10n (scripts/install-deps.sh)";
        const QStringList shown = texts();
        EXPECT_TRUE(shown.contains("Annulla")) << qPrintable(shown.join('|'));
        EXPECT_TRUE(shown.contains("Stampa")) << qPrintable(shown.join('|'));
        EXPECT_FALSE(shown.contains("Cancel")) << qPrintable(shown.join('|'));
    }
    EXPECT_TRUE(texts().contains("Cancel"));
}

// The file dialogs list a folder the Italian way, whatever the machine's
// locale: a folder's kind, a file's kind by its extension, the size with
// the decimal comma, the date dd/mm/yyyy hh.mm.
TEST(QtFileDialog, TheFileListSpeaksItalian) {
    QTemporaryDir folder;
    QDir(folder.path()).mkdir("Ricevute");
    QFile file(folder.filePath("modello.pdf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(1536, 'x'));
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2009, 2, 3), QTime(14, 5)), QFileDevice::FileModificationTime));
    file.close();
    auto dialog = QtDialogs::buildFileDialog("Apri", folder.path(), QString());
    auto* list = dialog->proxyModel();
    ASSERT_TRUE(list);
    auto* files = qobject_cast<QFileSystemModel*>(list->sourceModel());
    ASSERT_TRUE(files);
    QSignalSpy loaded(files, &QFileSystemModel::directoryLoaded);
    files->setRootPath(folder.path());
    const QModelIndex root = files->index(folder.path());
    if (files->rowCount(root) < 2) {
        ASSERT_TRUE(loaded.wait(5000));
    }
    const auto cell = [&](const QString& name, int column) {
        return list->mapFromSource(files->index(folder.filePath(name)).siblingAtColumn(column)).data().toString();
    };
    EXPECT_EQ(cell("Ricevute", 2), "Cartella");
    EXPECT_EQ(cell("modello.pdf", 2), "File PDF");
    EXPECT_EQ(cell("modello.pdf", 1), "1,50 KiB");
    EXPECT_EQ(cell("modello.pdf", 3).toStdString(), "03/02/2009 14.05");
}

}  // namespace
