// A user at the program's screen, for the tests that run the program as it
// is: linked with the program's own main (app/main.cpp), it starts with the
// application and, every few milliseconds, answers the message box on
// screen or does the next step of its script once the main menu is up. The
// script is named by the environment variable KL_SCRIPTED_USER; every box
// and step is written to standard output, one line each, for the test to
// read.
//
// Scripts:
//   esci       clicks "Esci" on the main menu;
//   aperto     ends the program from an event handler while the menu and
//              KL5500.mdb are open;
//   modale     opens the receipts-path window from the menu and, while it
//              waits modally, ends the program from an event handler;
//   risposta   moves the receipts database away, opens the receipts-path
//              window from the menu, clicks its "Esci" and answers "Sì" to
//              "Chiudere l'applicativo?";
//   dichiarazione  opens the expense declaration from the menu, chooses the
//              first activity of the list and confirms it, copies the
//              approved values, fills the declaration's boxes, confirms
//              it, tells the activity's state the choice then shows,
//              leaves the choice and ends with "Esci";
//   rendiconto opens the final report from the menu, tells its caption
//              and closes it when it comes up, and ends with "Esci" once the
//              menu is alone at rest again;
//   sezione1   opens the final report from the menu (in DEBUG, recording the
//              closing declaration as sent), its section 1 and there the
//              activity whose line holds the text of KL_SEZ1_ACTIVITY, tells
//              the closing maturato the window shows, confirms the window,
//              tells what is on screen then, leaves the choice and the final
//              report and ends with "Esci";
//   giro       walks the commands given in KL_WALK (Walk.h), printing to
//              the PDF file named by KL_PDF_FILE when given (chosen as the
//              printer before the walk; with KL_NO_PRINTER set, the machine
//              has no printer and the file is chosen in the print dialog
//              when one comes up);
//   trasmissione  opens the transmission from the main menu (its checks
//              answered with their default buttons, its information note
//              closed), tells every window it brings up, sends from the
//              transmission window, types the e-mail address in the send
//              window and sends, leaves the transmission window when it
//              comes back and ends with "Esci";
//   definitiva opens the final report from the menu, its print-and-send
//              window, chooses there to print to the PDF file
//              "StampaR1.pdf" of the program folder ("Imposta stampante",
//              "Print to File"), then "Stampa Definitivo Trasmissione Dati"
//              (its checks answered with their default buttons), tells
//              every window it brings up; when the send window comes it
//              confirms it, prints from the print window that follows,
//              tells what the R/1 print window (of whichever layout)
//              shows when its print ends
//              and leaves it and the print window; once the print-and-send
//              window is back leaves it and the final report and ends with
//              "Esci";
//   bozza      opens the final report from the menu, its print-and-send
//              window, chooses there to print to the PDF file
//              "StampaR1.pdf" of the program folder, then "Stampa Bozza"
//              (its boxes answered with their default buttons); tells the
//              R/1 print window that comes up, and what it shows once its
//              print has ended, and leaves it, the print-and-send window and
//              the final report, and ends with "Esci";
//   importa    opens the import from the menu, chooses the file named by
//              KL_IMPORT_FILE in its file dialog, tells the choice, imports
//              it (its boxes answered with their default buttons) and once
//              the window has closed ends with "Esci";
//   riscarico  opens the final report from the menu, its update command and
//              there the re-download of the transmitted consuntivo (its
//              boxes answered with their default buttons; a login, when
//              asked, with an address and a password typed), and once the
//              final report is enabled again leaves it and ends with "Esci";
//   aggiorna   the same with the standard update of the final report;
//   tabelle    opens the download from the menu, chooses "Aggiorna Base
//              Dati" (its boxes answered with their default buttons; a login,
//              when asked, with an address and a password typed) and, once
//              the menu is back, ends with "Esci";
//   scarico    opens the download from the menu, chooses "Scarica Pratica",
//              logs in (an address and a password typed), tells the dossier
//              list once it is filled, downloads its first dossier (its boxes
//              answered with their default buttons: a download ends the
//              program for its restart) and, should the menu come back, ends
//              with "Esci";
//   secondarevisione  opens the final report from the menu, its "II
//              Revisione - Stampa Mod. R1" (its question answered with the
//              default button), and in the print window (of the M or the P
//              layout) chooses the PDF
//              file named by KL_PDF_FILE as the printer, as the print
//              dialog does, prints, tells the status line once the run has
//              ended, leaves the window and the final report and ends with
//              "Esci";
//   (other)    only answers the boxes (their default button).
//
// With KL_TELL_PRINT_FILE set, every box is followed by what the PDF file
// the program prints into holds at that moment ("print file at the box:
// 12 pages, whole" or "... missing").
// KL_WALK_SHOTS names a folder where the screen is kept as a picture while
// each box is up (and each window a walk opens, Walk.h).
// What the program asks the desktop to open is told, never opened.
// KL_SCRIPTED_LIMIT: the seconds after which a program that no step ended
// is stopped (60 unless given).

#include "LayoutFaults.h"
#include "Rest.h"
#include "Screen.h"
#include "Walk.h"

#include "core/Globals.h"
#include "menu/windows/Main.h"
#include "menu/windows/PathVX7310.h"
#include "platform/print/PdfPrintDevice.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "platform/ui/Guarded.h"
#include "platform/ui/widgets/MessageText.h"
#include "startup/windows/SplashScreen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QRegularExpression>
#include <QPrintDialog>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

using scripted::clickLater;
using scripted::logIn;
using scripted::modalNamed;
using scripted::say;
using scripted::type;

// The system printer of a machine that has none: nothing to print on.
class NoPrinter : public kl::PrintDevice {
public:
    QString name() const override { return QString(); }
    kl::PageGeometry geometry(kl::Orientation orientation) const override {
        return kl::PageGeometry::a4(orientation, 360.0);
    }
    void printJob(const kl::PrintJob&) override {
        throw kl::AppError(482, QStringLiteral("Errore della stampante: nessuna stampante installata"));
    }
    bool available() const override { return false; }
};

// A box whose text was cut was met.
bool g_cutText = false;

// Ticks at rest after which what a command brings up has come (Walk.cpp).
constexpr int kSettled = 3;

// The main menu on screen waiting for the user: no window over it, and no
// command of it still running (Rest.h).
bool menuUp() {
    return Main::isLoaded() && Main::instance().isVisible() && !QApplication::activeModalWidget() && scripted::atRest();
}

bool pathWindowWaiting() {
    return PathVX7310::isLoaded() && QApplication::activeModalWidget() == &PathVX7310::instance();
}

void endFromAHandler() {
    say(QStringLiteral("ending with KL5500.mdb %1").arg(g_dbKL5500 && g_dbKL5500->isOpen() ? "open" : "closed"));
    kl::guarded([] { kl::EndProgram(); });
}

class ScriptedUser : public QObject {
public:
    explicit ScriptedUser(QObject* parent) : QObject(parent), script_(qEnvironmentVariable("KL_SCRIPTED_USER")) {
        // A walk prints to the PDF file named by KL_PDF_FILE, as a user
        // without a printer chooses one.
        if (script_ == u"giro" && qEnvironmentVariableIsSet("KL_NO_PRINTER"))
            kl::setPrinter(std::make_unique<kl::Printer>(std::make_shared<NoPrinter>()));
        else if (script_ == u"giro" && !qEnvironmentVariable("KL_PDF_FILE").isEmpty())
            kl::setPrinter(std::make_unique<kl::Printer>(
                std::make_shared<kl::PdfPrintDevice>(qEnvironmentVariable("KL_PDF_FILE"))));
        auto* tick = new QTimer(this);
        connect(tick, &QTimer::timeout, this, [this] { step(); });
        tick->start(20);
    }

private:
    void step() {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            answer(*box);
            return;
        }
        if (auto* input = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
            typeAnswer(*input);
            return;
        }
        menuAlone_ = menuUp() ? menuAlone_ + 1 : 0;
        if (script_ == u"esci" && step_ == 0 && menuUp()) {
            next("menu up: clicking Esci");
            clickLater(Main::instance().control<QPushButton>(QStringLiteral("CmdEsci")));
        } else if (script_ == u"aperto" && step_ == 0 && menuUp()) {
            next("menu up");
            endFromAHandler();
        } else if ((script_ == u"modale" || script_ == u"risposta") && step_ == 0 && menuUp()) {
            if (script_ == u"risposta") QFile::rename(g_PathMdbVX7310, g_PathMdbVX7310 + QStringLiteral(".spostato"));
            next("menu up: opening the receipts-path window");
            clickLater(Main::instance().control<QPushButton>(QStringLiteral("CmdVX7310")));
        } else if (script_ == u"modale" && step_ == 1 && pathWindowWaiting()) {
            next("receipts-path window waiting");
            endFromAHandler();
        } else if (script_ == u"dichiarazione") {
            declarationStep();
        } else if (script_ == u"rendiconto") {
            finalReportStep();
        } else if (script_ == u"sezione1") {
            sectionOneStep();
        } else if (script_ == u"giro") {
            walk_.tick();
        } else if (script_ == u"importa") {
            importStep();
        } else if (script_ == u"trasmissione") {
            transmissionStep();
        } else if (script_ == u"definitiva") {
            definitiveStep();
        } else if (script_ == u"bozza") {
            draftStep();
        } else if (script_ == u"secondarevisione") {
            secondRevisionStep();
        } else if (script_ == u"riscarico" || script_ == u"aggiorna") {
            redownloadStep();
        } else if (script_ == u"scarico" || script_ == u"tabelle") {
            downloadStep();
        } else if (script_ == u"risposta" && step_ == 1 && pathWindowWaiting()) {
            next("receipts-path window waiting: clicking Esci");
            clickLater(PathVX7310::instance().control<QPushButton>(QStringLiteral("CmdEsci")));
        }
    }

    void importStep() {
        if (step_ == 0 && menuUp()) {
            next("menu up: opening the import");
            clickLater(Main::instance().control<QPushButton>(QStringLiteral("cmdImporta")));
        } else if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                   dialog && (step_ == 1 || step_ == 2)) {
            // The path is typed into the file name box, as a user does (the
            // dialog's own choice leaves a box that has the focus alone);
            // typed again until the dialog closes.
            if (step_ == 1) next("file dialog: choosing the file");
            if (tries_++ % 10 != 0) return;
            if (auto* nome = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                nome->setText(qEnvironmentVariable("KL_IMPORT_FILE"));
            else
                dialog->selectFile(qEnvironmentVariable("KL_IMPORT_FILE"));
            QTimer::singleShot(0, dialog, [dialog] { static_cast<QDialog*>(dialog)->accept(); });
        } else if (QWidget* import = modalNamed("Importa"); import && step_ == 2) {
            ++step_;
            say(QStringLiteral("import window: %1: importing")
                    .arg(import->findChild<QLabel*>(QStringLiteral("lblSelezFile"))->text()));
            clickLater(import->findChild<QPushButton*>(QStringLiteral("cmdImport")));
        } else if (step_ == 3 && menuUp()) {
            next("menu up again: clicking Esci");
            clickLater(Main::instance().control<QPushButton>(QStringLiteral("CmdEsci")));
        }
    }

    void declarationStep() {
        if (step_ == 0 && menuUp()) {
            next("menu up: opening the declaration");
            clickLater(Main::instance().control<QPushButton>(QStringLiteral("cmdDichiar")));
        } else if (QWidget* choice = modalNamed("SelCorso"); choice && step_ == 1) {
            auto* list = choice->findChild<QComboBox*>(QStringLiteral("cmbCorsi"));
            list->setCurrentIndex(1);
            say(QStringLiteral("activity choice: %1 (%2): confirming")
                    .arg(list->currentText().simplified(), state(*choice)));
            ++step_;
            clickLater(choice->findChild<QPushButton*>(QStringLiteral("CmdConfer")));
        } else if (QWidget* declaration = modalNamed("DichiarazioneCosti"); declaration && step_ == 2) {
            next("declaration up: copying the approved values");
            clickLater(declaration->findChild<QPushButton*>(QStringLiteral("cmdCopia")));
        } else if (QWidget* declaration = modalNamed("DichiarazioneCosti"); declaration && step_ == 3) {
            next("filling the declaration");
            type(*declaration, "txtMaschi_C", QStringLiteral("10"));
            type(*declaration, "txtSpeseSostenuteE", QStringLiteral("1000,00"));
            type(*declaration, "txtIndir", QStringLiteral("VIA PO 1"));
            type(*declaration, "txtComune", QStringLiteral("TORINO"));
            type(*declaration, "txtCAP", QStringLiteral("10121"));
            type(*declaration, "txtPref", QStringLiteral("011"));
            type(*declaration, "txtTel", QStringLiteral("555123"));
            // With the receipts compulsory the amount comes from the
            // receipts database.
            auto* calcola = declaration->findChild<QPushButton*>(QStringLiteral("cmdCalcola"));
            if (calcola && calcola->isEnabled()) clickLater(calcola);
        } else if (QWidget* declaration = modalNamed("DichiarazioneCosti"); declaration && step_ == 4) {
            // A periodic declaration shares a total of hours among the items.
            auto* ripartizione = declaration->findChild<QPushButton*>(QStringLiteral("cmdRipartizione"));
            if (ripartizione && ripartizione->isEnabled()) {
                next("sharing 100 hours among the items");
                clickLater(ripartizione);
            } else {
                step_ = 6;
            }
        } else if (QWidget* ore = modalNamed("Inserisci"); ore && step_ == 5) {
            ++step_;
            type(*ore, "TxtTotOre", QStringLiteral("100"));
            clickLater(ore->findChild<QPushButton*>(QStringLiteral("OKButton")));
        } else if (QWidget* declaration = modalNamed("DichiarazioneCosti"); declaration && step_ == 6) {
            // The private contribution's item 4.1 expects no value: entered
            // as 0 on its row, through the entry dialog.
            ++step_;
            auto* grid = declaration->findChild<QTableView*>(QStringLiteral("dbGridSpese_C"));
            for (int r = 0; grid && r < grid->model()->rowCount(); ++r) {
                const auto cell = [&](int c) { return grid->model()->index(r, c).data().toString(); };
                if (cell(11) == u"4" && cell(13) == u"1") {
                    say(QStringLiteral("item 4.1: entering 0"));
                    grid->setCurrentIndex(grid->model()->index(r, 11));
                    clickLater(declaration->findChild<QPushButton*>(QStringLiteral("cmdIns_C")));
                    return;
                }
            }
            ++step_;
        } else if (QWidget* entry = modalNamed("ImputaCons"); entry && step_ == 7) {
            ++step_;
            type(*entry, "txtValAtt", QStringLiteral("0"));
            clickLater(entry->findChild<QPushButton*>(QStringLiteral("CmdConfer")));
        } else if (QWidget* declaration = modalNamed("DichiarazioneCosti"); declaration && step_ == 8) {
            say(QStringLiteral("amount %1: confirming")
                    .arg(declaration->findChild<QLineEdit*>(QStringLiteral("txtSpeseSostenuteE"))->text()));
            ++step_;
            clickLater(declaration->findChild<QPushButton*>(QStringLiteral("CmdConfer")));
        } else if (QWidget* choice = modalNamed("SelCorso"); choice && step_ == 9) {
            say(QStringLiteral("activity choice again: %1").arg(state(*choice)));
            next("leaving the activity choice");
            clickLater(choice->findChild<QPushButton*>(QStringLiteral("CmdAnnul")));
        } else if (step_ == 10 && menuUp()) {
            next("menu up: clicking Esci");
            clickLater(Main::instance().control<QPushButton>(QStringLiteral("CmdEsci")));
        }
    }

    void finalReportStep() {
        if (step_ == 0 && menuUp()) {
            next("menu up: opening the final report");
            clickLater(Main::instance().control<QPushButton>(QStringLiteral("CmdRendiconto")));
        } else if (QWidget* window = modalNamed("FrmRendiconti"); window && step_ == 1) {
            say(QStringLiteral("final report up: %1").arg(window->windowTitle()));
            next("leaving the final report");
            window->close();
        } else if (step_ >= 1 && menuAlone_ > kSettled) {
            // The menu alone at rest: the command has ended.
            step_ = 100;
            next("menu up: clicking Esci");
            clickLater(Main::instance().control<QPushButton>(QStringLiteral("CmdEsci")));
        }
    }

    void redownloadStep() {
        if (step_ == 0 && menuUp()) {
            next("menu up: opening the final report");
            clickLater(Main::instance().control<QPushButton>(QStringLiteral("CmdRendiconto")));
        } else if (QWidget* report = modalNamed("FrmRendiconti"); report && step_ == 1) {
            next("final report up: clicking Aggiornamento Pratica");
            clickLater(report->findChild<QPushButton*>(QStringLiteral("CmdAggiorna")));
        } else if (QWidget* choice = modalNamed("FrmSceltaTipoScarico"); choice && step_ == 2) {
            const bool standard = script_ == u"aggiorna";
            say(QStringLiteral("choice up: %1: clicking the %2")
                    .arg(choice->windowTitle(),
                         standard ? QStringLiteral("standard update") : QStringLiteral("re-download")));
            ++step_;
            clickLater(choice->findChild<QPushButton*>(standard ? QStringLiteral("CmdAggiorna")
                                                                : QStringLiteral("CmdScarica40")));
        } else if (QWidget* login = modalNamed("FrmPwd"); login && step_ == 3 && login != loggedIn_) {
            loggedIn_ = login;
            say(QStringLiteral("login up: typing the address and the password"));
            logIn(*login);
        } else if (QWidget* report = modalNamed("FrmRendiconti");
                   report && step_ == 3 &&
                   report->findChild<QPushButton*>(QStringLiteral("CmdAggiorna"))->isEnabled()) {
            next("final report enabled again: leaving it");
            report->close();
        } else if (step_ == 4 && menuUp()) {
            next("menu up: clicking Esci");
            clickLater(Main::instance().control<QPushButton>(QStringLiteral("CmdEsci")));
        }
    }

    // "scarico" downloads a dossier from the list; "tabelle" the decoding
    // tables, which bring no list.
    void downloadStep() {
        const bool tabelle = script_ == u"tabelle";
        if (step_ == 0 && menuUp()) {
            next("menu up: opening the download");
            clickLater(Main::instance().control<QPushButton>(QStringLiteral("CmdScarica")));
        } else if (QWidget* choice = modalNamed("frmFlagAgg"); choice && step_ == 1) {
            next(tabelle ? "download choice up: choosing the decoding tables"
                         : "download choice up: choosing the dossier");
            choice->findChild<QRadioButton*>(tabelle ? QStringLiteral("optAggiorna") : QStringLiteral("optPratica"))
                ->setChecked(true);
            clickLater(choice->findChild<QPushButton*>(QStringLiteral("cmdOK")));
        } else if (QWidget* login = modalNamed("FrmPwd"); login && step_ == 2) {
            next("login up: typing the address and the password");
            logIn(*login);
        } else if (QWidget* list = modalNamed("FrmListPrat"); list && step_ == 3) {
            auto* dossiers = list->findChild<QListWidget*>(QStringLiteral("lstPratiche"));
            if (dossiers->count() == 0 || !list->findChild<QPushButton*>(QStringLiteral("CmdScar"))->isEnabled())
                return;
            QStringList lines;
            for (int i = 0; i < dossiers->count(); ++i) lines << dossiers->item(i)->text();
            ++step_;
            say(QStringLiteral("dossier list: %1: downloading the first").arg(lines.join(QStringLiteral("; "))));
            dossiers->setCurrentRow(0);
            clickLater(list->findChild<QPushButton*>(QStringLiteral("CmdScar")));
        } else if ((step_ == 4 || (tabelle && step_ >= 2)) && step_ <= 4 && menuUp()) {
            step_ = 4;
            next("menu up again: clicking Esci");
            clickLater(Main::instance().control<QPushButton>(QStringLiteral("CmdEsci")));
        }
    }

    void sectionOneStep() {
        if (step_ == 0 && menuUp()) {
            next("menu up: opening the final report");
            clickLater(Main::instance().control<QPushButton>(QStringLiteral("CmdRendiconto")));
        } else if (QWidget* report = modalNamed("FrmRendiconti"); report && step_ == 1) {
            next("final report up: opening section 1");
            clickLater(report->findChild<QPushButton*>(QStringLiteral("cmdSez1")));
        } else if (QWidget* choice = modalNamed("Sez1_SelCorso"); choice && step_ == 2) {
            auto* list = choice->findChild<QComboBox*>(QStringLiteral("cmbCorsi"));
            const QString wanted = qEnvironmentVariable("KL_SEZ1_ACTIVITY");
            int line = -1;
            for (int i = 1; i < list->count() && line < 0; ++i)
                if (list->itemText(i).contains(wanted)) line = i;
            if (line < 0) {
                next("section-1 choice: no such activity");
                clickLater(choice->findChild<QPushButton*>(QStringLiteral("CmdAnnul")));
                step_ = 6;
                return;
            }
            list->setCurrentIndex(line);
            say(QStringLiteral("section-1 choice: %1: confirming").arg(list->currentText().simplified()));
            ++step_;
            clickLater(choice->findChild<QPushButton*>(QStringLiteral("CmdConfer")));
        } else if (QWidget* window = modalNamed("Sez1_Consuntivo"); window && step_ == 3) {
            const auto* total = window->findChild<QLabel*>(QStringLiteral("lblTotSpese_PE"));
            const auto* privato = window->findChild<QLabel*>(QStringLiteral("lbl17"));
            say(QStringLiteral("section 1 up: maturato %1, private contribution %2: confirming")
                    .arg(total ? total->text() : QString(),
                         privato && !privato->isHidden() ? QStringLiteral("shown") : QStringLiteral("not shown")));
            ++step_;
            clickLater(window->findChild<QPushButton*>(QStringLiteral("CmdConfer")));
        } else if (QWidget* window = modalNamed("Sez1_Consuntivo");
                   window && step_ == 4 && scripted::atRest() && ++idle_ > kSettled) {
            idle_ = 0;
            next("section 1 still up after confirming: cancelling");
            clickLater(window->findChild<QPushButton*>(QStringLiteral("CmdAnnul")));
        } else if (QWidget* choice = modalNamed("Sez1_SelCorso"); choice && step_ >= 4 && step_ < 6) {
            step_ = 5;
            next("section-1 choice again: leaving it");
            clickLater(choice->findChild<QPushButton*>(QStringLiteral("CmdAnnul")));
        } else if (QWidget* report = modalNamed("FrmRendiconti"); report && step_ == 6) {
            next("leaving the final report");
            report->close();
        } else if (step_ == 7 && menuUp()) {
            next("menu up: clicking Esci");
            clickLater(Main::instance().control<QPushButton>(QStringLiteral("CmdEsci")));
        }
    }

    void transmissionStep() {
        tellNewWindow();
        if (step_ == 0 && menuUp()) {
            next("menu up: opening the transmission");
            clickLater(Main::instance().control<QPushButton>(QStringLiteral("cmdInvia")));
        } else if (QWidget* note = modalNamed("NotaInformativaDPS"); note && step_ == 1) {
            next("information note up: closing it");
            clickLater(note->findChild<QPushButton*>(QStringLiteral("CmdEsci")));
        } else if (QWidget* window = modalNamed("Trasmis"); window && step_ == 2) {
            say(QStringLiteral("transmission up: %1").arg(window->windowTitle()));
            next("sending");
            clickLater(window->findChild<QPushButton*>(QStringLiteral("cmdSend")));
        } else if (QWidget* send = modalNamed("frmInet"); send && step_ == 3) {
            next("send window up: typing the address and sending");
            type(*send, "txFrom", QStringLiteral("ente@esempio.it"));
            clickLater(send->findChild<QPushButton*>(QStringLiteral("Cmd_Send")));
        } else if (QWidget* window = modalNamed("Trasmis"); window && step_ == 4) {
            next("transmission window again: leaving it");
            clickLater(window->findChild<QPushButton*>(QStringLiteral("CmdEsci")));
        } else if (step_ >= 1 && menuAlone_ > kSettled) {
            // The menu alone at rest: the command has ended.
            step_ = 100;
            next("menu up: clicking Esci");
            clickLater(Main::instance().control<QPushButton>(QStringLiteral("CmdEsci")));
        }
    }

    // Tells every window a command brings up, once.
    void tellNewWindow() {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != shown_) {
            shown_ = modal;
            say(QStringLiteral("window up: %1").arg(modal->objectName()));
        }
    }

    static QPushButton* button(QWidget& window, const char* name) {
        return window.findChild<QPushButton*>(QLatin1String(name));
    }

    // Steps 0 to 3 of the scripts that print from the print-and-send window:
    // the final report from the menu, its print-and-send window, and there
    // the printer set to the PDF file "StampaR1.pdf" of the program folder.
    // True when it took this tick.
    bool toPrintAndSendOnPdf() {
        if (step_ == 0 && menuUp()) {
            next("menu up: opening the final report");
            clickLater(Main::instance().control<QPushButton>(QStringLiteral("CmdRendiconto")));
        } else if (QWidget* report = modalNamed("FrmRendiconti"); report && step_ == 1) {
            next("final report up: opening the print-and-send window");
            clickLater(button(*report, "cmdStampaInvia"));
        } else if (QWidget* window = modalNamed("StTrasm"); window && step_ == 2) {
            next("print-and-send window up: choosing the printer");
            clickLater(button(*window, "cmdImpostaPrinter"));
        } else if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
                   dialog && step_ == 3) {
            printToFile(*dialog);
        } else {
            return false;
        }
        return true;
    }

    void definitiveStep() {
        tellNewWindow();
        if (toPrintAndSendOnPdf()) return;
        if (QWidget* window = modalNamed("StTrasm"); window && step_ == 4) {
            next("print-and-send window up: definitive print and send");
            clickLater(button(*window, "cmdInvia1"));
        } else if (QWidget* send = modalNamed("Invia"); send && step_ == 5 && printing_ == 0) {
            ++printing_;
            say(QStringLiteral("R/1 send window up: confirming"));
            clickLater(button(*send, "cmdConf"));
        } else if (QWidget* print = modalNamed("RendTrasmis"); print && step_ == 5 && printing_ == 1) {
            ++printing_;
            const auto* date = print->findChild<QLineEdit*>(QStringLiteral("maskDataStampa"));
            say(QStringLiteral("print window up: print date %1: printing").arg(date ? date->text() : QString()));
            clickLater(button(*print, "cmdStampa"));
        } else if (QWidget* print = r1PrintWindow();
                   print && step_ == 5 && printing_ == 2 && button(*print, "CmdEsci")->isEnabled()) {
            ++printing_;
            const auto* status = print->findChild<QLabel*>(QStringLiteral("LblStampaDi"));
            const auto* kind = print->findChild<QLabel*>(QStringLiteral("LblTipStampa"));
            say(QStringLiteral("R/1 print window: %1, %2: leaving it")
                    .arg(kind ? kind->text().simplified() : QString(),
                         status ? status->text().simplified() : QString()));
            clickLater(button(*print, "CmdEsci"));
        } else if (QWidget* print = modalNamed("RendTrasmis");
                   print && step_ == 5 && printing_ >= 2 && scripted::atRest() && ++idle_ > kSettled) {
            // Its exit does nothing while its print runs: tried again at
            // rest until the window goes.
            idle_ = 0;
            if (!leavingPrint_) say(QStringLiteral("print window again: leaving it"));
            leavingPrint_ = true;
            clickLater(button(*print, "CmdEsci"));
        } else if (QWidget* window = modalNamed("StTrasm");
                   window && step_ == 5 && scripted::atRest() && ++idle_ > kSettled) {
            // Its return command does nothing while a command runs: tried
            // again at rest until the window goes.
            idle_ = 0;
            if (!leaving_) say(QStringLiteral("print-and-send window again: leaving it"));
            leaving_ = true;
            clickLater(button(*window, "cmdRitorna"));
        } else if (QWidget* report = modalNamed("FrmRendiconti"); report && step_ == 5 && leaving_) {
            next("leaving the final report");
            report->close();
        } else if (step_ == 6 && menuUp()) {
            next("menu up: clicking Esci");
            clickLater(Main::instance().control<QPushButton>(QStringLiteral("CmdEsci")));
        }
    }

    // The R/1 print window the layout of the dossier opens (current or
    // older, M or P), on top.
    static QWidget* r1PrintWindow() {
        for (const char* name : {"StRendiconti_M_NEW", "StRendiconti_P_NEW", "StRendiconti", "StRendiconti_P"})
            if (QWidget* print = modalNamed(name)) return print;
        return nullptr;
    }

    void draftStep() {
        if (toPrintAndSendOnPdf()) return;
        if (QWidget* window = modalNamed("StTrasm"); window && step_ == 4) {
            next("print-and-send window up: draft print");
            clickLater(button(*window, "cmdStBozza"));
        } else if (QWidget* print = QApplication::activeModalWidget();
                   print && step_ == 5 && print->objectName().startsWith(QLatin1String("StRendiconti")) &&
                   printEnded(*print)) {
            ++step_;
            const auto* status = print->findChild<QLabel*>(QStringLiteral("LblStampaDi"));
            const auto* kind = print->findChild<QLabel*>(QStringLiteral("LblTipStampa"));
            say(QStringLiteral("R/1 print window %1 \"%2\": %3, %4: leaving it")
                    .arg(print->objectName(), print->windowTitle(), kind ? kind->text().simplified() : QString(),
                         status ? status->text().simplified() : QString()));
            clickLater(button(*print, "CmdEsci"));
        } else if (QWidget* window = modalNamed("StTrasm");
                   window && (step_ == 5 || step_ == 6) && scripted::atRest() && ++idle_ > kSettled) {
            // Back without a print window (refused), or after it: its return
            // command is tried again at rest until the window goes.
            idle_ = 0;
            if (!leaving_) say(QStringLiteral("print-and-send window again: leaving it"));
            leaving_ = true;
            step_ = 6;
            clickLater(button(*window, "cmdRitorna"));
        } else if (QWidget* report = modalNamed("FrmRendiconti"); report && step_ == 6 && leaving_) {
            next("leaving the final report");
            report->close();
        } else if (step_ == 7 && menuUp()) {
            next("menu up: clicking Esci");
            clickLater(Main::instance().control<QPushButton>(QStringLiteral("CmdEsci")));
        }
    }

    // An R/1 print window whose print has ended: its exit is enabled after
    // a status line was set (the exit is enabled too before the print has
    // started).
    static bool printEnded(QWidget& print) {
        auto* status = print.findChild<QLabel*>(QStringLiteral("LblStampaDi"));
        return status && !status->text().isEmpty() && button(print, "CmdEsci") && button(print, "CmdEsci")->isEnabled();
    }

    // "Print to File (PDF)" chosen in the print dialog, into the file
    // "StampaR1.pdf" of the program folder.
    void printToFile(QPrintDialog& dialog) {
        next("print dialog up: printing to a PDF file");
        scripted::printToFile(dialog, QDir::current().filePath(QStringLiteral("StampaR1.pdf")));
    }

    void secondRevisionStep() {
        if (step_ == 0 && menuUp()) {
            next("menu up: opening the final report");
            clickLater(Main::instance().control<QPushButton>(QStringLiteral("CmdRendiconto")));
        } else if (QWidget* report = modalNamed("FrmRendiconti"); report && step_ == 1) {
            next("final report up: opening the second revision");
            clickLater(button(*report, "CmdStIIR1"));
        } else if (QWidget* window = secondRevisionWindow(); window && step_ == 2) {
            say(QStringLiteral("print window up: %1").arg(window->windowTitle()));
            next("printing to the PDF file");
            kl::setPrinter(std::make_unique<kl::Printer>(
                std::make_shared<kl::PdfPrintDevice>(qEnvironmentVariable("KL_PDF_FILE"))));
            clickLater(button(*window, "cmdStampa"));
        } else if (QWidget* window = secondRevisionWindow(); window && step_ == 3 && ended(*window)) {
            say(QStringLiteral("print window again: %1")
                    .arg(window->findChild<QLabel*>(QStringLiteral("LblStampaDi"))->text()));
            next("leaving the print window");
            clickLater(button(*window, "CmdEsci"));
        } else if (QWidget* report = modalNamed("FrmRendiconti"); report && step_ == 4) {
            next("leaving the final report");
            report->close();
        } else if (step_ == 5 && menuUp()) {
            next("menu up: clicking Esci");
            clickLater(Main::instance().control<QPushButton>(QStringLiteral("CmdEsci")));
        }
    }

    // The second revision's print window of either layout.
    static QWidget* secondRevisionWindow() {
        QWidget* window = modalNamed("StRendicontiII");
        return window ? window : modalNamed("StRendicontiII_P");
    }

    // The print window's run has ended: its status line says so and its
    // print command is back.
    static bool ended(QWidget& window) {
        auto* stato = window.findChild<QLabel*>(QStringLiteral("LblStampaDi"));
        return stato &&
               (stato->text() == QStringLiteral("Stampa MOD. R/1 eseguita.") ||
                stato->text().startsWith(QStringLiteral("Stampa effettuata nel file "))) &&
               button(window, "cmdStampa")->isEnabled();
    }

    static QString state(QWidget& choice) {
        auto* label = choice.findChild<QLabel*>(QStringLiteral("lblRendicontato"));
        return label ? label->text().simplified() : QString();
    }

    void next(const char* what) {
        ++step_;
        say(QString::fromUtf8(what));
    }

    void answer(QMessageBox& box) {
        if (answered_ == &box) return;  // answered: its click is on its way
        if (!pictured(box)) return;
        answered_ = &box;
        say(QStringLiteral("box \"%1\": %2").arg(box.windowTitle(), box.text().simplified()));
        if (qEnvironmentVariableIsSet("KL_TELL_PRINT_FILE")) tellPrintFile();
        if (const auto* text = box.findChild<QTextEdit*>(QLatin1String(kl::MessageText::kName)))
            tellCutText(layout_faults::cutText(*text, box), box);
        QAbstractButton* choice = box.defaultButton();
        if (box.windowTitle() == QStringLiteral("Chiudere l'applicativo?")) {
            for (QAbstractButton* b : box.buttons())
                if (b->text() == QStringLiteral("Sì")) choice = b;
        }
        if (script_ == u"giro" && !walk_.answer().isEmpty()) {
            for (QAbstractButton* b : box.buttons())
                if (b->text() == walk_.answer()) choice = b;
        }
        if (!choice && !box.buttons().isEmpty()) choice = box.buttons().constFirst();
        say(QStringLiteral("answer: %1").arg(choice ? choice->text() : QStringLiteral("(none)")));
        if (choice) clickLater(choice);
    }

    // KL_WALK_SHOTS: a folder where the screen is kept as a picture while
    // each box is up ("box-1.png", ...), for a look; the box waits a second
    // for it before it is answered. False while it waits.
    bool pictured(QWidget& box) {
        const QString shots = qEnvironmentVariable("KL_WALK_SHOTS");
        if (shots.isEmpty()) return true;
        if (pictured_ == &box) return shotTaken_;
        pictured_ = &box;
        shotTaken_ = false;
        QTimer::singleShot(1000, &box, [this, &box, shots] {
            if (QScreen* screen = box.screen())
                screen->grabWindow(0).save(QStringLiteral("%1/box-%2.png").arg(shots).arg(++shots_));
            shotTaken_ = true;
        });
        return false;
    }

    // A box whose text the display cuts is told ("layout of the box: ..."),
    // and the program then ends with exit code 4, so that every walk that
    // meets it fails.
    static void tellCutText(const QStringList& faults, const QWidget& box) {
        for (const QString& fault : faults)
            say(QStringLiteral("box \"%1\": layout of the box: %2").arg(box.windowTitle(), fault));
        if (faults.isEmpty() || g_cutText) return;
        g_cutText = true;
        std::atexit([] { std::_Exit(4); });
    }

    // What the PDF file the program prints into holds while a box is up:
    // "print file at the box: missing", or its pages and whether it is a
    // whole PDF ("whole": it ends with the PDF's end mark).
    static void tellPrintFile() {
        const kl::PrintDevice& device = kl::printer().device();
        if (!device.writesFile()) return;
        QFile file(device.name());
        if (!file.open(QIODevice::ReadOnly)) {
            say(QStringLiteral("print file at the box: missing"));
            return;
        }
        const QByteArray bytes = file.readAll();
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
        say(QStringLiteral("print file at the box: %1 pages, %2")
                .arg(QString::fromLatin1(bytes).count(page))
                .arg(bytes.startsWith("%PDF") && bytes.trimmed().endsWith("%%EOF") ? QStringLiteral("whole")
                                                                                   : QStringLiteral("cut off")));
    }

    // An input box gets the walk's answer, else nothing.
    void typeAnswer(QInputDialog& input) {
        if (typed_ == &input) return;
        typed_ = &input;
        // In DEBUG the services ask which database to download from: the
        // production one, which the stand-in plays.
        const bool database = input.windowTitle() == QLatin1String("Scelta DB Produzione o test");
        const QString text = script_ == u"giro" ? walk_.answer() : database ? QStringLiteral("P") : QString();
        say(QStringLiteral("input \"%1\": %2").arg(input.windowTitle(), input.labelText().simplified()));
        for (const QLabel* label : input.findChildren<QLabel*>())
            if (label->text() == input.labelText()) tellCutText(layout_faults::cutText(*label, input), input);
        say(QStringLiteral("typed: %1").arg(text));
        input.setTextValue(text);
        QTimer::singleShot(0, &input, &QDialog::accept);
    }

    QString script_;
    int step_ = 0;
    int tries_ = 0;
    int idle_ = 0;
    int menuAlone_ = 0;  // ticks in a row with the main menu up at rest
    QPointer<QMessageBox> answered_;
    QPointer<QWidget> pictured_;
    bool shotTaken_ = false;
    int shots_ = 0;
    QPointer<QInputDialog> typed_;
    QPointer<QWidget> loggedIn_;
    scripted::Walk walk_;
    QPointer<QWidget> shown_;
    bool leaving_ = false;
    int printing_ = 0;
    bool leavingPrint_ = false;
};

void startScriptedUser() {
    // The splash plays its pictures without waiting between them: no walk
    // looks at it, and every test starts the program anew.
    SplashScreen::setPictureTimeForTests(0);
    // A program that no step ends is stopped here, not by the test's wait.
    const int limit = qEnvironmentVariableIntValue("KL_SCRIPTED_LIMIT");
    QTimer::singleShot(limit > 0 ? limit * 1000 : 60000, [] {
        say(QStringLiteral("scripted user: the program did not end"));
        std::_Exit(3);
    });
    new ScriptedUser(QCoreApplication::instance());
    new scripted::Desktop(QCoreApplication::instance());
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(startScriptedUser)
