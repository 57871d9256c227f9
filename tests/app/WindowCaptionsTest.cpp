// Every caption of every window of the program is whole on the screen at
// the program's fonts: each window class (as the window registry lists
// them, so a new window is checked without anyone adding it) is built as
// its constructor leaves it (its .ui), and each label, button, option and
// check box must show its whole caption (one line within its width, a
// wrapped one within its height) and, when the design shows it, not run
// under another control of the same parent. Title lines that a window fills
// at its loading are checked with the text they take for the sample dossier.
// No two texts or controls lie over each other or out of their frame
// (LayoutFaults.h).

#include "core/Globals.h"
#include "platform/base/FontFaces.h"
#include "rendiconto/FinalReportHub.h"
#include "support/fixtures/FixtureDossier.h"
#include "platform/ui/widgets/Window.h"
#include "platform/ui/widgets/WindowClasses.h"
#include "scripted/LayoutFaults.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>  // Qt::mightBeRichText
#include <gtest/gtest.h>

#include <memory>

namespace {

using layout_faults::shownInDesign;

QString shownText(const QString& caption) {
    QString text = caption;
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

using layout_faults::labelTextRect;

// Where a button draws its caption (its own coordinates): the style's
// contents area, inside the frame and beside an option's or check box's
// indicator.
QRect buttonRoom(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(&button)) contents = QStyle::SE_RadioButtonContents;
    if (qobject_cast<const QCheckBox*>(&button)) contents = QStyle::SE_CheckBoxContents;
    return button.style()->subElementRect(contents, &option, &button);
}

// Where a button draws its caption, in its own coordinates: its text, and
// its picture beside it, centred in its room (an option's or check box's
// beside the indicator). A caption wider than its room is broken over
// several lines (ProgramStyle).
QRect buttonCaptionRect(const QAbstractButton& button) {
    const QRect room = buttonRoom(button);
    const QFontMetrics metrics(button.font());
    const QString text = shownText(button.text());
    const int picture = button.icon().isNull() ? 0 : button.iconSize().width() + 4;
    const bool command = qobject_cast<const QPushButton*>(&button) != nullptr;
    QRect caption = metrics.boundingRect(text);
    if (caption.width() + picture > room.width())
        caption = metrics.boundingRect(QRect(0, 0, room.width() - picture, 100000),
                                       (command ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::TextWordWrap, text);
    QSize size(caption.width() + picture, caption.height());
    if (picture) size.setHeight(std::max(size.height(), button.iconSize().height()));
    const Qt::Alignment where = command ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
    return QStyle::alignedRect(button.layoutDirection(), where, size, room);
}

// The part of the widget (in its parent's coordinates) where its caption
// is drawn: clipped to the widget, which paints nothing outside itself.
QRect captionArea(const QWidget& widget) {
    QRect local = widget.rect();
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) local &= labelTextRect(*label);
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget); button && !button->text().isEmpty())
        local &= buttonCaptionRect(*button);
    return local.translated(widget.pos());
}

bool isControl(const QWidget& w) {
    return qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const QLineEdit*>(&w) ||
           qobject_cast<const QComboBox*>(&w) || qobject_cast<const QAbstractSpinBox*>(&w) ||
           qobject_cast<const QAbstractItemView*>(&w) || qobject_cast<const QProgressBar*>(&w);
}

// Whether `sibling` hides what `widget` draws where they meet: a control or
// another caption wherever it lies; a picture or a filled panel only when
// it lies above (a frame drawn behind the controls is a border).
bool hides(const QWidget& sibling, const QWidget& widget) {
    if (isControl(sibling)) return true;
    const auto* label = qobject_cast<const QLabel*>(&sibling);
    if (label && !label->text().isEmpty()) return true;
    const bool picture = label && !label->pixmap().isNull();
    if (!picture && !sibling.autoFillBackground()) return false;
    const QObjectList& stack = widget.parentWidget()->children();
    return stack.indexOf(&sibling) > stack.indexOf(&widget);
}

// What is wrong with each caption of the window, one line each.
QStringList captionFaults(const kl::Window& window) {
    QStringList faults;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        auto* label = qobject_cast<QLabel*>(widget);
        auto* button = qobject_cast<QAbstractButton*>(widget);
        if (!label && !button) continue;
        const QString caption = label ? label->text() : button->text();
        if (caption.trimmed().isEmpty() ||
            (label && Qt::mightBeRichText(caption) && label->textFormat() != Qt::PlainText))
            continue;
        const QString name = widget->objectName();
        const QString font =
            QStringLiteral("%1 %2pt").arg(QFontInfo(widget->font()).family()).arg(widget->font().pointSizeF());
        if (label) {
            const QRect text = labelTextRect(*label);
            const QRect room = label->contentsRect();
            if (!room.contains(text))
                faults << QStringLiteral("%1 \"%2\" (%3): needs %4x%5, has %6x%7%8")
                              .arg(name, caption.simplified(), font)
                              .arg(text.width())
                              .arg(text.height())
                              .arg(room.width())
                              .arg(room.height())
                              .arg(label->wordWrap() ? QStringLiteral(" (wrapped)") : QString());
        } else {
            const QRect text = buttonCaptionRect(*button);
            const QRect room = buttonRoom(*button);
            if (!room.contains(text))
                faults << QStringLiteral("%1 \"%2\" (%3): needs %4x%5, has %6x%7")
                              .arg(name, shownText(caption), font)
                              .arg(text.width())
                              .arg(text.height())
                              .arg(room.width())
                              .arg(room.height());
        }
        // Controls shown only at times (a wait panel, one of two that take
        // turns) may lie over others by design; their captions must fit all
        // the same.
        if (!shownInDesign(*widget, window)) continue;
        const QRect area = captionArea(*widget);
        for (QObject* object : widget->parentWidget()->children()) {
            auto* sibling = qobject_cast<QWidget*>(object);
            if (!sibling || sibling == widget || !shownInDesign(*sibling, window) || !hides(*sibling, *widget))
                continue;
            const QRect under = area & captionArea(*sibling);
            if (under.isEmpty()) continue;
            faults << QStringLiteral("%1 \"%2\" runs under %3 (%4x%5 at %6,%7)")
                          .arg(name, caption.simplified(), sibling->objectName())
                          .arg(under.width())
                          .arg(under.height())
                          .arg(under.x())
                          .arg(under.y());
        }
    }
    return faults;
}

// A window as its constructor leaves it (its .ui), polished and laid out
// as showing it would lay it out.
std::unique_ptr<kl::Window> laidOut(const kl::WindowClass& c) {
    std::unique_ptr<kl::Window> window(c.create());
    window->ensurePolished();
    for (QWidget* w : window->findChildren<QWidget*>()) w->ensurePolished();
    // A window laid out by a layout takes the size and places that showing
    // it would give.
    if (QLayout* layout = window->layout()) {
        if (!window->testAttribute(Qt::WA_Resized)) window->adjustSize();
        layout->activate();
    }
    // A tab widget lays its pages out when shown: their room is what the
    // tab row leaves.
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        auto* stack = tabs->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
        if (!stack) continue;
        const int row = tabs->tabBar()->sizeHint().height();
        stack->setGeometry(2, row + 2, tabs->width() - 4, tabs->height() - row - 4);
        for (int i = 0; i < stack->count(); ++i) stack->widget(i)->setGeometry(stack->rect());
    }
    return window;
}

TEST(WindowCaptions, TheProgramsFontsAreInstalled) {
    for (const QString& file : kl::programFontFiles())
        EXPECT_TRUE(QFile::exists(file)) << qPrintable(file)
                                         << " is missing: install fonts-wine (scripts/install-deps.sh)";
    const struct {
        const char* name;
        const char* face;
    } faces[] = {{"Tahoma", "Tahoma"},
                 {"MS Sans Serif", "MS Sans Serif"},
                 {"Arial", "Liberation Sans"},
                 {"Times New Roman", "Liberation Serif"},
                 {"Courier New", "Liberation Mono"}};
    for (const auto& f : faces) EXPECT_EQ(QFontInfo(QFont(f.name, 9)).family(), f.face) << f.name;
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), "MS Sans Serif");
    EXPECT_EQ(QApplication::font().pointSize(), 8);
}

TEST(WindowCaptions, EveryCaptionOfEveryWindowIsWholeAndUncovered) {
    const std::vector<kl::WindowClass> classes = kl::windowClasses();
    QStringList names;
    for (const kl::WindowClass& c : classes) names << c.name();
    // The menu, and a window that nothing opens yet: the registry holds
    // every class linked, named or not.
    ASSERT_TRUE(names.contains("Main") && names.contains("Sez1_SelCorso")) << qPrintable(names.join(' '));
    for (const kl::WindowClass& c : classes) {
        SCOPED_TRACE(qPrintable(c.name()));
        const std::unique_ptr<kl::Window> window = laidOut(c);
        const QStringList faults = captionFaults(*window);
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(c.name()) << ":\n  " << qPrintable(faults.join("\n  "));
    }
}

// No two texts or controls of one parent drawn over each other, none out
// of the frame it sits in, as each window's design leaves them; the
// windows as the walk of commands opens them are held to the same rules
// there (CommandWalkTest).
TEST(WindowCaptions, EveryWindowsTextsAndControlsLieApartAndInsideTheirFrames) {
    for (const kl::WindowClass& c : kl::windowClasses()) {
        SCOPED_TRACE(qPrintable(c.name()));
        const std::unique_ptr<kl::Window> window = laidOut(c);
        const QWidget& shown = *window;
        const QStringList faults =
            layout_faults::all(shown, [&shown](const QWidget& w) { return layout_faults::shownInDesign(w, shown); });
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(c.name()) << ":\n  " << qPrintable(faults.join("\n  "));
    }
}

// A frame that a window shows only at times (a detail frame in the place of
// a summary) hides what the design shows under it once shown: every frame
// counts here, hidden in the design or not.
TEST(WindowCaptions, NoFrameLetsTheControlsUnderItShowThrough) {
    for (const kl::WindowClass& c : kl::windowClasses()) {
        SCOPED_TRACE(qPrintable(c.name()));
        const std::unique_ptr<kl::Window> window = laidOut(c);
        const QWidget& shown = *window;
        const QStringList faults = layout_faults::seeThrough(
            *window, [&shown](const QWidget& w) { return layout_faults::shownInDesign(w, shown); },
            [](const QWidget&) { return true; });
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(c.name()) << ":\n  " << qPrintable(faults.join("\n  "));
    }
}

TEST(WindowCaptions, TitleLinesFilledAtLoadingAreWhole) {
    // The sample dossier's working context.
    g_AnnGest = kl::test::fixture::kAnnGest;
    g_CodDiret = kl::test::fixture::kCodDiret;
    g_DescrDirettiva = QStringLiteral("Mercato del Lavoro - Formazione per adulti disoccupati");
    const struct {
        const char* window;
        const char* label;
        QString text;
    } titles[] = {{"FrmRendiconti", "lblTitolo_0", TitoloRendiconto()}};
    g_AnnGest.clear();
    g_CodDiret = 0;
    g_DescrDirettiva.clear();
    for (const auto& t : titles) {
        SCOPED_TRACE(t.window);
        std::unique_ptr<kl::Window> window;
        for (const kl::WindowClass& c : kl::windowClasses())
            if (c.name() == QLatin1String(t.window)) window.reset(c.create());
        ASSERT_TRUE(window);
        auto* label = window->findChild<QLabel*>(QLatin1String(t.label));
        ASSERT_TRUE(label);
        label->ensurePolished();
        label->setText(t.text);
        const QStringList faults = captionFaults(*window);
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join("\n  "));
    }
}

}  // namespace
