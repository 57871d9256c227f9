#include "platform/ui/widgets/QtDialogs.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

// How a message box sits on the screen as the user meets it: at rest it
// paints nothing, it never runs off the screen, its title reads whole and
// it stands over its window. The screen tests hold on any screen; CTest runs
// them once more on a 1024x768 screen as well (CMakeLists.txt).

using namespace kl;

namespace box_on_screen {

const QString kCrLf = QStringLiteral("\r\n");

// The text of "Calcolo ore presenza": a line for each trainee whose hours
// changed.
QString traineeLines(int count) {
    QStringList lines{QStringLiteral("Sono state ricalcolate le ore di presenza dei seguenti allievi:")};
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("%1 - ROSSI MARIO GIUSEPPE (RSSMGS80A01H501U): ore presenza da %2 a %3")
                     .arg(i)
                     .arg(100 + i)
                     .arg(98 + i);
    return lines.join(kCrLf);
}

std::unique_ptr<QMessageBox> shownBox(const QString& text, int style, const QString& title, QWidget* parent = nullptr) {
    auto box = QtDialogs::buildMessageBox(MessageRequest::fromStyle(text, style, title), parent);
    box->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    return box;
}

// Paints of a window and of everything inside it.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(const QWidget& window) : window_(window) { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->window() == &window_) ++count;
        return false;
    }

private:
    const QWidget& window_;
};

// Events are processed until the window has painted nothing for a
// fifth of a second (at most ten seconds).
void settle(const QWidget& window) {
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        PaintCounter paints(window);
        QTest::qWait(200);
        if (paints.count == 0 || waited.elapsed() > 10000) return;
    }
}

struct IdleCase {
    const char* what;
    QString text;
};

// A box at rest paints nothing: whatever its text, once it is drawn it
// waits for the user without drawing itself again.
TEST(WholeTextMessageBoxAtRest, PaintsNothing) {
    const IdleCase cases[] = {
        {"a short line", QStringLiteral("Fine.")},
        {"ten lines", traineeLines(9)},
        {"a word longer than the box",
         QStringLiteral("Aprire con un browser l'indirizzo:") + kCrLf +
             QStringLiteral(
                 "http://127.0.0.1:40123/cgi-bin/fp/upload/form_allegato_bin_upload.cgi?fr=ufficio%40ente.") +
             QString(300, QLatin1Char('x'))},
        {"a text taller than the screen", traineeLines(100)},
    };
    for (const IdleCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto box = shownBox(c.text, vbInformation, QStringLiteral("Titolo"));
        settle(*box);
        PaintCounter paints(*box);
        QTest::qWait(1000);
        EXPECT_LE(paints.count, 2);
    }
}

// The text can be selected with the mouse and copied with the keyboard
// (an address is copied from a box into a browser); Tab still goes from
// button to button only.
TEST(WholeTextMessageBoxAtRest, TheTextIsSelectedWithTheMouseAndCopied) {
    const QString address = QStringLiteral("http://127.0.0.1:40123/cgi-bin/upload.cgi?fr=ufficio%40ente.example");
    auto box = shownBox(QStringLiteral("Aprire con un browser l'indirizzo:") + kCrLf + address, vbOKOnly,
                        QStringLiteral("Titolo"));
    auto* text = box->findChild<QAbstractScrollArea*>();
    ASSERT_TRUE(text);
    QWidget* view = text->viewport();
    const int secondLine = QFontMetrics(text->font()).height() * 3 / 2;
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(1, secondLine));
    QTest::mouseMove(view, QPoint(view->width() - 1, secondLine));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(view->width() - 1, secondLine));
    QApplication::clipboard()->clear();
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), address);
    EXPECT_EQ(text->focusPolicy(), Qt::ClickFocus);
}

// A box taller than the screen is made as tall as the screen lets it be:
// its text scrolls inside it, its buttons stay in sight, and the user can
// scroll to the last line.
TEST(WholeTextMessageBoxOnTheScreen, ATextTallerThanTheScreenScrollsWithTheButtonsInSight) {
    for (const int lines : {74, 100}) {
        SCOPED_TRACE(lines);
        auto box = shownBox(traineeLines(lines), vbOKOnly | vbInformation, QStringLiteral("Calcolo ore presenza"));
        const QRect free = box->screen()->availableGeometry();
        EXPECT_TRUE(free.contains(box->frameGeometry())) << free.height() << " " << box->frameGeometry().height();
        for (const QAbstractButton* button : box->buttons()) {
            const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
            EXPECT_TRUE(free.contains(onScreen)) << qPrintable(button->text()) << " at " << onScreen.y();
        }
        const auto* text = box->findChild<QAbstractScrollArea*>();
        ASSERT_TRUE(text);
        EXPECT_TRUE(text->verticalScrollBar()->isVisible());
        EXPECT_GT(text->verticalScrollBar()->maximum(), 0);
        // Nearly the screen's height: no scrolling a box could spare.
        EXPECT_GT(box->frameGeometry().height(), free.height() * 9 / 10);
    }
}

// The window manager draws the title in its own (bold) font beside the
// window's icon and buttons, and cuts a title with no room: the box is as
// wide as such a title bar needs, or as the screen when the title is longer.
TEST(WholeTextMessageBoxOnTheScreen, TheTitleHasRoomForItsWholeText) {
    const QString titles[] = {
        QStringLiteral("Contattare il servizio di assistenza tecnica riferendo questo messaggio"),
        QStringLiteral("Attenzione"),
        QString(40, QLatin1Char('W')) + QStringLiteral(" titolo più largo dello schermo ") + QString(40, 'W'),
    };
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // The text, the icon before it and at least a close button after it.
    const int titleBar = metrics.height() + 8;
    for (const QString& title : titles) {
        SCOPED_TRACE(title.toStdString());
        auto box = shownBox(QStringLiteral("Fine."), vbOKOnly, title);
        const QRect free = box->screen()->availableGeometry();
        const int needed = metrics.horizontalAdvance(title) + 3 * titleBar;
        EXPECT_GE(box->frameGeometry().width(), std::min(needed, free.width()));
        EXPECT_LE(box->frameGeometry().width(), free.width());
    }
}

// A box stands in the middle of the window it is shown over, or of the
// screen when it has none (or its window is not shown), and stays on the
// screen.
TEST(WholeTextMessageBoxOnTheScreen, ABoxIsCentredOnItsWindowOrTheScreen) {
    const auto centreOf = [](const QRect& r) { return r.topLeft() + QPoint(r.width() / 2, r.height() / 2); };
    const auto near = [](const QPoint& a, const QPoint& b) { return (a - b).manhattanLength() <= 4; };
    const QRect free = QApplication::primaryScreen()->availableGeometry();

    QWidget window;
    window.setGeometry(free.x() + 40, free.y() + 60, free.width() / 2, free.height() / 2);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    {
        auto box = shownBox(QStringLiteral("Salvare le modifiche?"), vbYesNo, QStringLiteral("Titolo"), &window);
        EXPECT_TRUE(near(centreOf(box->frameGeometry()), centreOf(window.frameGeometry())))
            << box->frameGeometry().x() << "," << box->frameGeometry().y();
    }
    for (const bool withHiddenWindow : {false, true}) {
        SCOPED_TRACE(withHiddenWindow);
        QWidget hidden;
        auto box = shownBox(traineeLines(3), vbOKOnly, QStringLiteral("Titolo"), withHiddenWindow ? &hidden : nullptr);
        EXPECT_TRUE(near(centreOf(box->frameGeometry()), centreOf(free)))
            << box->frameGeometry().x() << "," << box->frameGeometry().y();
    }
    // A window at the screen's edge: the box stays whole on the screen.
    window.move(free.right() - window.width() / 4, free.bottom() - window.height() / 4);
    auto box = shownBox(traineeLines(20), vbOKOnly, QStringLiteral("Titolo"), &window);
    EXPECT_TRUE(free.contains(box->frameGeometry()));
}

}  // namespace box_on_screen
