#include "Walk.h"

#include "LayoutFaults.h"
#include "Rest.h"
#include "Screen.h"

#include "menu/windows/Main.h"
#include "platform/net/HttpTransfer.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QItemSelectionModel>
#include <QTabWidget>

#include <utility>

namespace scripted {

namespace {

// Ticks at rest (Rest.h) a window stays on top before its command is
// clicked, and alone on top again before the step ends: between two ticks
// the event loop delivers what the program posted for later (its only timer
// is a request's time limit, inside the request's wait), so a window it
// still brings up comes before the end.
constexpr int kReady = 2;
constexpr int kQuiet = 3;
// Ticks at rest between two attempts to close a window that came up.
constexpr int kCloseAgain = 10;

bool visible(const QPointer<QWidget>& w) { return w && w->isVisible(); }

QWidget* visibleNamed(const QString& name) {
    if (name == u"Main") return Main::isLoaded() && Main::instance().isVisible() ? &Main::instance() : nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
}

// A window that ignores its closing is left through its own exit command.
void close(QWidget& window, int attempt) {
    if (attempt % 2 == 0) {
        window.close();
        return;
    }
    for (const char* name : {"CmdEsci", "cmdEsci", "CmdAnnul", "cmdAnnulla", "cmdRitorna", "CmdChiudi", "cmdChiudi"}) {
        auto* exit = window.findChild<QAbstractButton*>(QLatin1String(name));
        if (exit && exit->isEnabled() && exit->isVisible()) {
            clickLater(exit);
            return;
        }
    }
    window.close();
}

// What is wrong with the layout of a window that came up (LayoutFaults.h);
// a window inside the program's frame lies inside it too. KL_WALK_SHOTS: a
// folder where each window is kept as a picture, for a look.
QStringList layoutFaults(QWidget& w) {
    // Looked at as laid out for the display, once its pending layouts are done.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (const QString shots = qEnvironmentVariable("KL_WALK_SHOTS"); !shots.isEmpty())
        w.window()->grab().save(QStringLiteral("%1/%2.png").arg(shots, w.objectName()));
    const layout_faults::Shown shown = [&w](const QWidget& c) { return layout_faults::shownNow(c, w); };
    QStringList faults = layout_faults::all(w, shown) + layout_faults::blankButtons(w, shown);
    if (const QWidget* sub = w.isWindow() ? nullptr : w.parentWidget();
        sub && sub->parentWidget() && !sub->parentWidget()->rect().contains(sub->geometry()))
        faults << QStringLiteral("runs out of the program's frame");
    return faults;
}

}  // namespace

Walk::Walk() {
    for (const QString& line : qEnvironmentVariable("KL_WALK").split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList step = line.split(QLatin1Char('|'));
        if (step.at(0) == u"intanto" && !steps_.isEmpty())
            meanwhile_[steps_.size() - 1] << step;
        else
            steps_ << step;
    }
}

QWidget* Walk::onTop(const QString& window) const {
    if (window == u"Main") {
        const bool up = Main::isLoaded() && Main::instance().isVisible() && !QApplication::activeModalWidget();
        return up ? &Main::instance() : nullptr;
    }
    QWidget* w = QApplication::activeModalWidget();
    return w && w->objectName() == window && w->isVisible() ? w : nullptr;
}

QString Walk::label() const {
    const QStringList& step = steps_.at(at_);
    return step.size() > 2 && step.at(0) != u"lascia" && step.at(0) != u"accedi"
               ? step.at(1) + QLatin1Char('.') + step.at(2)
               : step.value(1);
}

void Walk::say(const QString& what) const { scripted::say(QStringLiteral("walk %1: %2").arg(label(), what)); }

void Walk::tick() {
    if (ended_) return;
    if (at_ >= steps_.size()) {
        if (!onTop(QStringLiteral("Main"))) return;
        ended_ = true;
        scripted::say(QStringLiteral("walk: done: clicking Esci"));
        clickLater(Main::instance().control<QPushButton>(QStringLiteral("CmdEsci")));
        return;
    }
    // A window is looked at, and acted on, only at rest: while a command of
    // the program still runs under this tick (waiting for a reply, say) it
    // shows what that command shows meanwhile, not what the user gets.
    rest_ = atRest();
    if (rest_) lookAtNewWindows();
    if (!menuTold_ && rest_ && onTop(QStringLiteral("Main"))) {
        menuTold_ = true;
        for (const QString& fault : layoutFaults(Main::instance()))
            scripted::say(QStringLiteral("walk: layout of Main: ") + fault);
    }
    if (!running_) {
        start();
    } else if (steps_.at(at_).at(0) == u"lascia") {
        leave();
    } else {
        if (!rest_ && inClick_ && !meanwhile_.value(at_).isEmpty()) clickMeanwhile();
        observe();
    }
}

void Walk::start() {
    const QStringList& step = steps_.at(at_);
    QWidget* window = onTop(step.value(1));
    if (!window || !rest_ || ++ready_ < kReady) {
        if (!window || !rest_) ready_ = 0;
        return;
    }
    const QString kind = step.at(0);
    if (kind == u"lascia") {
        say(QStringLiteral("leaving"));
        running_ = true;
        close(*window, closing_ = 0);
        return;
    }
    if (kind == u"accedi") {
        before_.clear();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) before_.insert(w);
        say(QStringLiteral("logging in"));
        running_ = true;
        logIn(*window);
        return;
    }
    if (kind == u"scrivi") {
        say(QStringLiteral("typing \"%1\"").arg(step.value(3)));
        type(*window, qPrintable(step.value(2)), step.value(3));
        next();
        return;
    }
    if (kind == u"scegli") {
        auto* list = window->findChild<QComboBox*>(step.value(2));
        const int line = step.value(3).toInt();
        auto* tabs = list ? nullptr : window->findChild<QTabWidget*>(step.value(2));
        auto* grid = list || tabs ? nullptr : window->findChild<QAbstractItemView*>(step.value(2));
        if (tabs && line < tabs->count()) {
            // As a user's click on the tab: the boxes its change shows are
            // answered, and the step ends once the window is alone on top.
            say(QStringLiteral("tab %1 \"%2\"").arg(line).arg(tabs->tabText(line)));
            before_.clear();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible()) before_.insert(w);
            running_ = true;
            QTimer::singleShot(0, tabs, [this, tabs, line] {
                inClick_ = true;
                tabs->setCurrentIndex(line);
                inClick_ = false;
            });
            return;
        }
        if (grid && grid->model() && line < grid->model()->rowCount()) {
            // As a user's click on the row: it becomes the current one.
            grid->setFocus();
            grid->setCurrentIndex(grid->model()->index(line, 0));
            grid->selectionModel()->select(grid->currentIndex(),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            say(QStringLiteral("row %1").arg(line));
        } else if (!list || line >= list->count()) {
            say(QStringLiteral("missing"));
        } else {
            // As a user's choice: the line becomes current, then the list
            // tells it was chosen.
            list->setCurrentIndex(line);
            emit list->activated(line);
            say(QStringLiteral("line %1 \"%2\"").arg(line).arg(list->currentText().simplified()));
        }
        next();
        return;
    }
    if (kind == u"leggi") {
        auto* grid = window->findChild<QAbstractItemView*>(step.value(2));
        const QAbstractItemModel* model = grid ? grid->model() : nullptr;
        auto* box = grid ? nullptr : window->findChild<QLineEdit*>(step.value(2));
        if (box) {
            say(QStringLiteral("text \"%1\"").arg(box->text()));
        } else if (!model) {
            say(QStringLiteral("missing"));
        } else {
            say(QStringLiteral("%1 rows").arg(model->rowCount()));
            for (int row = 0; row < model->rowCount(); ++row) {
                QStringList cells;
                for (int column = 0; column < model->columnCount(); ++column)
                    cells << model->index(row, column).data().toString().simplified();
                say(QStringLiteral("row %1: %2").arg(row).arg(cells.join(QStringLiteral(" | "))));
            }
            // The grid's headings as it is filled and laid out now.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            const QWidget& shown = *window;
            for (const QString& fault : layout_faults::cutHeadings(*grid->parentWidget(), [&shown](const QWidget& c) {
                     return layout_faults::shownNow(c, shown);
                 }))
                say(QStringLiteral("layout of %1: %2").arg(window->objectName(), fault));
        }
        next();
        return;
    }
    auto* command = window->findChild<QAbstractButton*>(step.value(2));
    if (!command) {
        say(QStringLiteral("missing"));
        next();
        return;
    }
    if (!command->isEnabled() || !command->isVisible()) {
        say(QStringLiteral("disabled"));
        next();
        return;
    }
    before_.clear();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) before_.insert(w);
    answer_ = kind == u"entra" ? step.value(4) : step.value(3);
    running_ = true;
    say(QStringLiteral("clicking"));
    // The step ends only once the click has returned: a command waiting for
    // a reply keeps its window on top alone meanwhile.
    QTimer::singleShot(0, command, [this, command] {
        inClick_ = true;
        command->click();
        inClick_ = false;
    });
}

void Walk::observe() {
    const QStringList& step = steps_.at(at_);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || before_.contains(w) || qobject_cast<QMessageBox*>(w) || qobject_cast<QInputDialog*>(w) ||
            told_.contains(w))
            continue;
        told_ << w;
        unlooked_ << w;
        say(QStringLiteral("window %1 \"%2\"").arg(w->objectName(), w->windowTitle()));
    }
    if (step.at(0) == u"entra" || step.at(0) == u"accedi") {
        // On top is not enough: the command that brought the window up may
        // still wait for a reply in it, with its boxes to come. The step
        // ends once the window has been on top at rest for a few ticks, as
        // a clic ends "back", so that those boxes are the step's own and the
        // next step meets the window as the user gets it.
        const QString then = step.value(step.at(0) == u"entra" ? 3 : 2);
        if (!onTop(then) || !rest_) {
            quiet_ = 0;
        } else if (++quiet_ > kQuiet) {
            say(QStringLiteral("in %1").arg(then));
            next();
        }
        return;
    }
    // The windows that came up are closed, the one on top first.
    QWidget* open = nullptr;
    for (const QPointer<QWidget>& w : told_)
        if (visible(w) && (!open || w == QApplication::activeModalWidget())) open = w;
    if (open) {
        quiet_ = 0;
        // Closed once it has been looked at, at rest.
        if (!rest_ || unlooked_.contains(open) || closing_++ % kCloseAgain != 0) return;
        // A print dialog prints to the PDF file of KL_PDF_FILE when given, as
        // a user without a printer chooses.
        auto* print = qobject_cast<QPrintDialog*>(open);
        if (const QString file = qEnvironmentVariable("KL_PDF_FILE"); print && !file.isEmpty()) {
            const auto* proposto = print->findChild<QLineEdit*>(QStringLiteral("filename"));
            say(QStringLiteral("printing to the PDF file (proposed: %1)").arg(proposto ? proposto->text() : QString()));
            printToFile(*print, file);
        } else {
            close(*open, closing_ / kCloseAgain);
        }
        return;
    }
    closing_ = 0;
    if (inClick_) {
        quiet_ = 0;
    } else if (!visibleNamed(step.value(1))) {
        say(QStringLiteral("closed %1").arg(step.value(1)));
        next();
    } else if (!onTop(step.value(1)) || !rest_) {
        quiet_ = 0;
    } else if (++quiet_ > kQuiet) {
        say(QStringLiteral("back"));
        next();
    }
}

void Walk::lookAtNewWindows() {
    const QList<QPointer<QWidget>> windows = std::exchange(unlooked_, {});
    for (const QPointer<QWidget>& w : windows) {
        // One gone before it came to rest showed the user nothing to look at.
        if (!visible(w)) continue;
        for (const QString& fault : layoutFaults(*w))
            say(QStringLiteral("layout of %1: %2").arg(w->objectName(), fault));
    }
}

void Walk::leave() {
    const QString window = steps_.at(at_).value(1);
    if (!visibleNamed(window)) {
        say(QStringLiteral("left"));
        next();
    } else if (onTop(window) && rest_ && ++closing_ % kCloseAgain == 0) {
        close(*onTop(window), closing_ / kCloseAgain);
    }
}

void Walk::clickMeanwhile() {
    const QStringList click = meanwhile_.value(at_).constFirst();
    QWidget* window = onTop(click.value(1));
    if (!window || QApplication::activeModalWidget()) return;
    bool waiting = false;
    for (const kl::HttpTransfer* transfer : window->findChildren<kl::HttpTransfer*>())
        waiting = waiting || transfer->StillExecuting();
    if (!waiting) return;
    meanwhile_[at_].removeFirst();
    auto* command = window->findChild<QAbstractButton*>(click.value(2));
    say(QStringLiteral("meanwhile clicking %1.%2%3")
            .arg(click.value(1), click.value(2), command ? QString() : QStringLiteral(": missing")));
    if (command) clickLater(command);
}

void Walk::next() {
    for (const QStringList& click : meanwhile_.take(at_))
        say(QStringLiteral("%1.%2 never waited for").arg(click.value(1), click.value(2)));
    ++at_;
    running_ = false;
    ready_ = quiet_ = closing_ = 0;
    told_.clear();
    before_.clear();
    answer_.clear();
}

}  // namespace scripted

#include <QDesktopServices>

namespace scripted {

namespace {
const char* const kSchemes[] = {"http", "https", "mailto", "file"};
}

Desktop::Desktop(QObject* parent) : QObject(parent) {
    for (const char* scheme : kSchemes) QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
}

Desktop::~Desktop() {
    for (const char* scheme : kSchemes) QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

void Desktop::open(const QUrl& url) { scripted::say(QStringLiteral("desktop opens ") + url.toString()); }

}  // namespace scripted

#include "moc_Walk.cpp"
