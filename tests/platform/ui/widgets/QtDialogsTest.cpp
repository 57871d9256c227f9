#include "platform/ui/widgets/QtDialogs.h"

#include "platform/ui/widgets/ItalianDialogTexts.h"
#include "platform/ui/widgets/ItalianFileList.h"
#include "platform/ui/widgets/MessageText.h"

#include "app/scripted/LayoutFaults.h"

#include <QAbstractButton>
#include <QAbstractProxyModel>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QFileSystemModel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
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

struct TextCase {
    const char* what;
    QString text;
    int style;
};

const QString kCrLf = QStringLiteral("\r\n");

std::vector<TextCase> textCases() {
    const QString address =
        "http://127.0.0.1:40123/cgi-bin/fp/upload/form_allegato_bin_upload.cgi?fr=ufficio%40ente."
        "example&su=Richiesta%20di%20assistenza%20KL5500&g=A&c=417&d=ENTE%20DI%20FORMAZIONE%20"
        "PROFESSIONALE%20VALDORNA&cp=&so=Debian%20GNU%2FLinux%2012&ie=&mem=8000&tel=&rif=&prb="
        "&ap=KL5500&file=%2Fhome%2Futente%2FKL5500%2FKL5500_29-12-2026_A417-000001.zip";
    return {
        {"a start-up notice",
         QStringList{"La tabella realtiva ai 'Centri di Costo' non è aggiornata.",
                     "Il codice conteggio della spesa 35.6 non è aggiornato.",
                     "Occorre eseguire l'aggiornamento delle tabelle di decodifica.",
                     "La funzione è accessibile dal menù principale."}
             .join(kCrLf),
         vbInformation},
        {"a two-line question",
         "Confermando l'operazione verrà eseguito lo scarico della data di sistema del Server della Regione "
         "Valdorna." +
             kCrLf + "Assicurarsi che la connessione ad Internet sia attiva. Proseguire?",
         vbYesNo | vbInformation},
        {"a question with a path",
         "Il file /home/utente/KL5500/Stampe/Rendiconto finale/StampaR1_2009_1234_definitivo.pdf esiste già. "
         "Sostituirlo ?",
         vbYesNo + vbQuestion + vbDefaultButton2},
        {"a ten-line warning",
         QStringList{"Proseguendo in questa operazione i dati di Consuntivo",
                     "della pratica 2009/1234 eventualmente presenti nelle basi dati locali,",
                     "ivi comprese le quote parte presenti nella base dati di VX7310,",
                     "dovranno essere rimossi per poter essere 'allineati'.",
                     "(verranno create copie di backup dei file KL5500.mdb e TenutaDoc.mdb",
                     "in modo da poterle ripristinare in caso di anomalia.",
                     "Si fa presente che in questa fase nessun altro utente deve essere connesso alla base dati di "
                     "VX7310.",
                     "", "Tutti i dati scaricati sostituiranno quelli presenti.", "Proseguire?"}
             .join(kCrLf),
         vbYesNo},
        {"a long paragraph",
         "Operazione ultimata con successo." + kCrLf + kCrLf +
             "IMPORTANTE: solo la ricezione della e-mail di conferma da parte della Regione Valdorna garantisce che "
             "la trasmissione è avvenuta in modo completo e corretto." +
             kCrLf +
             "Se non si riceve, nel giro di un giorno, l'e-mail di conferma, e l'indirizzo specificato è corretto, "
             "la Regione Valdorna potrebbe non avere ricevuto i dati." +
             kCrLf + "In questo caso è necessario ripetere la trasmissione.",
         vbInformation},
        {"an error",
         "Errore\r\n3163 - Il campo è troppo piccolo per accettare la quantità di dati che si è tentato "
         "di aggiungere.",
         vbCritical},
        {"an address longer than the screen",
         "Non è stato possibile aprire un browser con il modulo di richiesta di assistenza." + kCrLf +
             "Aprire con un browser l'indirizzo:" + kCrLf + address + kCrLf +
             "e allegare alla richiesta l'archivio delle basi dati:" + kCrLf +
             "/home/utente/KL5500/KL5500_29-12-2026_A417-000001.zip",
         vbExclamation},
        {"a short word", "Fine.", 0},
    };
}

// Every box shows its whole text, as wide as its lines need: no line cut
// at the box's edge, no line lost at its top or bottom, and the box on the
// screen; a line wider than the screen allows is broken, a word too
// long to break at a space (an address) too. The box keeps the request's
// text as it is (an address is copied from it into a browser).
TEST(QtMessageBoxLook, EveryTextIsShownWhole) {
    for (const TextCase& c : textCases()) {
        SCOPED_TRACE(c.what);
        auto box = QtDialogs::buildMessageBox(MessageRequest::fromStyle(c.text, c.style, QString("Titolo")));
        box->show();
        QApplication::processEvents();
        const auto* text = box->findChild<QTextEdit*>(MessageText::kName);
        ASSERT_TRUE(text);
        EXPECT_EQ(box->text(), c.text);
        EXPECT_EQ(text->toPlainText(), QString(c.text).replace(kCrLf, "\n"));
        const QStringList faults = layout_faults::cutText(*text, *box);
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join('\n'));
        // A box whose lines fit on the screen shows each on a line of its
        // own, as the request breaks them, and no scroll bar.
        const QRect free = box->screen()->availableGeometry();
        const QFontMetrics metrics(text->font());
        int widest = 0;
        for (const QString& line : c.text.split(kCrLf)) widest = std::max(widest, metrics.horizontalAdvance(line));
        if (widest + box->width() - text->width() <= free.width() * 5 / 8) {
            EXPECT_GE(text->viewport()->width(), widest) << widest;
        }
        EXPECT_FALSE(text->verticalScrollBar()->isVisible());
        EXPECT_LE(box->frameGeometry().width(), free.width());
        box->hide();
    }
}

// The check itself: a label too narrow or too low for its text is told,
// whether it paints a text document of its own (selectable) or the style
// draws its text.
TEST(QtMessageBoxLook, ACutTextIsTold) {
    const QString text = textCases().front().text;
    for (const Qt::TextInteractionFlags flags : {Qt::TextSelectableByMouse, Qt::NoTextInteraction}) {
        SCOPED_TRACE(int(flags));
        QWidget box;
        box.resize(700, 300);
        QLabel label(text, &box);
        label.setTextFormat(Qt::PlainText);
        label.setTextInteractionFlags(flags);
        box.show();
        label.setGeometry(10, 10, 600, 200);
        EXPECT_TRUE(layout_faults::cutText(label, box).isEmpty())
            << qPrintable(layout_faults::cutText(label, box).join('\n'));
        label.setGeometry(10, 10, 200, 200);
        EXPECT_EQ(layout_faults::cutText(label, box).filter("La tabella realtiva").size(), 1)
            << qPrintable(layout_faults::cutText(label, box).join('\n'));
        label.setGeometry(10, 10, 600, 30);
        EXPECT_EQ(layout_faults::cutText(label, box).filter("px of height").size(), 1)
            << qPrintable(layout_faults::cutText(label, box).join('\n'));
        label.setGeometry(10, 10, 750, 200);
        EXPECT_EQ(layout_faults::cutText(label, box).filter("runs out of the box").size(), 1);
    }
}

// The same check of a box's own text view: a line wider than the view, a
// text lower than its lines where the box could be taller, a view out of
// the box are told; a text that scrolls in a box as tall as the screen is
// not.
TEST(QtMessageBoxLook, ACutTextViewIsTold) {
    QWidget box;
    box.resize(700, 300);
    MessageText text(&box);
    text.setPlainText(textCases().front().text);
    box.show();
    const auto faults = [&] { return layout_faults::cutText(text, box); };
    text.setGeometry(10, 10, 600, 200);
    EXPECT_TRUE(faults().isEmpty()) << qPrintable(faults().join('\n'));
    text.setLineWrapMode(QTextEdit::NoWrap);
    text.setGeometry(10, 10, 200, 200);
    EXPECT_EQ(faults().filter("La tabella realtiva").size(), 1) << qPrintable(faults().join('\n'));
    text.setLineWrapMode(QTextEdit::WidgetWidth);
    text.setGeometry(10, 10, 600, 30);
    EXPECT_EQ(faults().filter("px of height").size(), 1) << qPrintable(faults().join('\n'));
    text.setGeometry(10, 10, 750, 200);
    EXPECT_EQ(faults().filter("runs out of the box").size(), 1) << qPrintable(faults().join('\n'));

    const QRect free = box.screen()->availableGeometry();
    box.resize(700, free.height() - (box.frameGeometry().height() - box.height()));
    box.move(free.topLeft());
    text.setGeometry(10, 10, 600, 30);
    EXPECT_TRUE(faults().isEmpty()) << qPrintable(faults().join('\n'));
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

// The print dialog's "..." of the file to print into opens the program's
// own file dialog, whose list reads the Italian way, at the proposed file;
// the file chosen there is the one printed into.
TEST(QtDialogsLanguage, ThePrintDialogsFileChooserIsTheProgramsOwn) {
    QTemporaryDir folder;
    const QString proposed = folder.filePath("Stampa Maturati.pdf");
    const QString chosen = folder.filePath("scelto.pdf");
    bool italianList = false;
    QString shownFolder;
    QTimer::singleShot(0, [&] {
        auto* print = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!print) return;
        auto* browse = print->findChild<QAbstractButton*>("fileBrowser");
        if (browse) {
            QTimer::singleShot(0, [&] {
                QWidget* modal = QApplication::activeModalWidget();
                auto* files = qobject_cast<QFileDialog*>(modal);
                if (!files) {
                    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
                    return;
                }
                italianList = qobject_cast<ItalianFileList*>(files->proxyModel()) != nullptr;
                shownFolder = files->directory().absolutePath();
                files->selectFile(chosen);
                QMetaObject::invokeMethod(files, "accept");
            });
            browse->click();
        }
        print->accept();
    });
    const PrinterChoice choice = QtDialogs().choosePrinter({.documentName = "Stampa Maturati", .pdfFile = proposed});
    EXPECT_TRUE(italianList);
    EXPECT_EQ(shownFolder, QDir(folder.path()).absolutePath());
    EXPECT_EQ(choice.pdfFile, chosen);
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
