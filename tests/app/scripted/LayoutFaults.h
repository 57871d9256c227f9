#pragma once

// What a user would see wrong in a window's layout, one line each: two
// texts or controls of one parent drawn over each other, a control that
// runs out of its window (or of the frame it sits in), a frame laid over
// others that lets them show through, a grid's heading cut by its column,
// and a grid whose
// amount columns lie beyond its visible width. The window tests run it over
// every window as its design leaves it, the walk of commands over every
// window it opens, as the sample's data fills it; the walks look at every
// message and input box they answer as it is shown (cutText).

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QProgressBar>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>

#include <functional>

namespace layout_faults {

// Inside a scroll area or a grid: its parts, or contents that scroll.
inline bool scrolls(const QWidget& w, const QWidget& window) {
    for (const QWidget* p = w.parentWidget(); p && p != &window; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p)) return true;
    return false;
}

// Whether the widget shows: `visible` tells it for the widget itself, up to
// the window.
using Shown = std::function<bool(const QWidget&)>;

// Shown as the design leaves it: not hidden, nor any container up to the
// window; the pages of tabs and stacks all count (the user turns to them).
inline bool shownInDesign(const QWidget& widget, const QWidget& window) {
    for (const QWidget* w = &widget; w && w != &window; w = w->parentWidget()) {
        const bool page = qobject_cast<const QStackedWidget*>(w->parentWidget()) != nullptr;
        if (w->isHidden() && !page) return false;
    }
    return true;
}

// Shown on screen now: the window's current tab pages only.
inline bool shownNow(const QWidget& widget, const QWidget& window) { return widget.isVisibleTo(&window); }

inline bool isControl(const QWidget& w) {
    return qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const QLineEdit*>(&w) ||
           qobject_cast<const QComboBox*>(&w) || qobject_cast<const QAbstractSpinBox*>(&w) ||
           qobject_cast<const QAbstractScrollArea*>(&w) || qobject_cast<const QProgressBar*>(&w);
}

// Where a label draws its text, in its own coordinates: the lines placed in
// its contents as its alignment puts them, their size unclipped.
inline QRect labelTextRect(const QLabel& label) {
    QRect contents = label.contentsRect();
    const int margin = label.margin();
    contents.adjust(margin, margin, -margin, -margin);
    int indent = label.indent();
    if (indent < 0 && label.frameWidth() > 0)
        indent = QFontMetrics(label.font()).horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0) {
        const Qt::Alignment a = label.alignment();
        if (a & Qt::AlignLeft) contents.setLeft(contents.left() + indent);
        if (a & Qt::AlignRight) contents.setRight(contents.right() - indent);
        if (a & Qt::AlignTop) contents.setTop(contents.top() + indent);
        if (a & Qt::AlignBottom) contents.setBottom(contents.bottom() - indent);
    }
    const QFontMetrics metrics(label.font());
    const int flags = int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    QRect text = metrics.boundingRect(QRect(contents.topLeft(), QSize(contents.width(), 100000)),
                                      flags & ~Qt::AlignVertical_Mask, label.text());
    // Vertically the text block sits where the alignment puts it.
    const Qt::Alignment v = label.alignment() & Qt::AlignVertical_Mask;
    if (v & Qt::AlignBottom)
        text.moveBottom(contents.bottom());
    else if (v & Qt::AlignVCenter || !v)
        text.moveTop(contents.top() + (contents.height() - text.height()) / 2);
    else
        text.moveTop(contents.top());
    return text;
}

// A label's text as it lies in the label, cut by it; none for an empty
// label or a picture.
inline QRect labelText(const QLabel& label) {
    if (label.text().trimmed().isEmpty()) return {};
    return labelTextRect(label) & label.rect();
}

// Where a group box draws its title, in its own coordinates; none without
// a title.
inline QRect groupTitle(const QGroupBox& box) {
    if (box.title().trimmed().isEmpty()) return {};
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = box.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box.isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (box.isFlat()) option.features |= QStyleOptionFrame::Flat;
    return box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
}

// Where the widget draws what the user reads or uses, in its parent's
// coordinates: a label its text, a group box its title, a control the
// whole of it; none for anything else (frames, panels, pictures).
inline QRect drawnArea(const QWidget& w) {
    if (const auto* label = qobject_cast<const QLabel*>(&w)) return labelText(*label).translated(w.pos());
    if (const auto* box = qobject_cast<const QGroupBox*>(&w)) return groupTitle(*box).translated(w.pos());
    if (isControl(w)) return w.geometry();
    return {};
}

// Where two things meet, for a fault's line: "WxH at x,y in parent".
inline QString whereMet(const QRect& meet, const QWidget& parent) {
    return QStringLiteral("%1x%2 at %3,%4 in %5")
        .arg(meet.width())
        .arg(meet.height())
        .arg(meet.x())
        .arg(meet.y())
        .arg(parent.objectName());
}

// Two siblings whose drawn areas meet, or a child drawn over its group
// box's title. The overlap of a pixel at the edges does not count.
inline QStringList overlaps(const QWidget& window, const Shown& shown) {
    QStringList faults;
    QList<const QWidget*> parents{&window};
    for (const QWidget* w : window.findChildren<QWidget*>())
        if (!scrolls(*w, window) && !qobject_cast<const QAbstractScrollArea*>(w)) parents << w;
    for (const QWidget* parent : parents) {
        QList<std::pair<QString, QRect>> drawn;
        if (const auto* box = qobject_cast<const QGroupBox*>(parent); box && !groupTitle(*box).isEmpty())
            drawn.append({QStringLiteral("the title of ") + box->objectName(), groupTitle(*box)});
        for (QObject* o : parent->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && shown(*w) && !drawnArea(*w).isEmpty())
                drawn.append({w->objectName(), drawnArea(*w)});
        for (qsizetype i = 0; i < drawn.size(); ++i)
            for (qsizetype j = i + 1; j < drawn.size(); ++j) {
                const QRect meet = drawn[i].second & drawn[j].second;
                if (meet.width() <= 1 || meet.height() <= 1) continue;
                faults << QStringLiteral("%1 and %2 overlap (%3)")
                              .arg(drawn[i].first, drawn[j].first, whereMet(meet, *parent));
            }
    }
    return faults;
}

// A frame that holds controls: a group box, or a plain panel.
inline bool isFrame(const QWidget& w) {
    if (!qobject_cast<const QGroupBox*>(&w) && qstrcmp(w.metaObject()->className(), "QFrame") != 0) return false;
    for (const QObject* o : w.children())
        if (const auto* child = qobject_cast<const QWidget*>(o); child && !drawnArea(*child).isEmpty()) return true;
    return false;
}

// What a frame laid over the widget would hide of it, in the parent's
// coordinates: what it draws, or the whole of a frame that holds controls.
inline QRect coverable(const QWidget& w) { return isFrame(w) ? w.geometry() : drawnArea(w); }

// A frame laid over a sibling drawn before it (so under it) that does not
// paint its background: the user reads both through each other. A frame
// that a window shows in another's place must hide it. `frameShown` tells
// the frames judged, `shown` the siblings under them.
inline QStringList seeThrough(const QWidget& window, const Shown& shown, const Shown& frameShown) {
    QStringList faults;
    QList<const QWidget*> parents{&window};
    for (const QWidget* w : window.findChildren<QWidget*>())
        if (!scrolls(*w, window) && !qobject_cast<const QAbstractScrollArea*>(w) &&
            !qobject_cast<const QStackedWidget*>(w))
            parents << w;
    for (const QWidget* parent : parents) {
        QList<const QWidget*> stack;
        for (QObject* o : parent->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) stack << w;
        for (qsizetype j = 1; j < stack.size(); ++j) {
            const QWidget& upper = *stack[j];
            if (!isFrame(upper) || upper.autoFillBackground() || !frameShown(upper)) continue;
            for (qsizetype i = 0; i < j; ++i) {
                if (!shown(*stack[i])) continue;
                const QRect meet = upper.geometry() & coverable(*stack[i]);
                if (meet.width() <= 1 || meet.height() <= 1) continue;
                faults << QStringLiteral("%1 is drawn over %2 without a background (%3)")
                              .arg(upper.objectName(), stack[i]->objectName(), whereMet(meet, *parent));
            }
        }
    }
    return faults;
}

// A control or label that runs out of its parent (which cuts it), up to the
// window. The contents of scroll areas and grids scroll by design.
inline QStringList outside(const QWidget& window, const Shown& shown) {
    QStringList faults;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (w->isWindow() || !shown(*w) || drawnArea(*w).isEmpty()) continue;
        if (scrolls(*w, window)) continue;
        const QRect area = drawnArea(*w);
        const QWidget* parent = w->parentWidget();
        if (!parent->rect().contains(area))
            faults << QStringLiteral("%1 runs out of %2 (%3,%4 %5x%6 in %7x%8)")
                          .arg(w->objectName(), parent->objectName())
                          .arg(area.x())
                          .arg(area.y())
                          .arg(area.width())
                          .arg(area.height())
                          .arg(parent->width())
                          .arg(parent->height());
    }
    return faults;
}

// A grid's column of figures: a number in its first row ("1.234,56",
// "12", with or without the thousands' points, after the currency's mark
// "E. " or "L. " or not), or headed as a total or a figure.
inline bool amountColumn(const QTableView& grid, int column) {
    const QAbstractItemModel* model = grid.model();
    if (!model || model->rowCount() == 0) return false;
    static const QRegularExpression heading(QStringLiteral("^(Tot|Importo|Ore|V\\.A\\.|Euro)"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (heading.match(model->headerData(column, Qt::Horizontal).toString().trimmed()).hasMatch()) return true;
    const QVariant value = model->index(0, column).data(Qt::DisplayRole);
    if (value.typeId() == QMetaType::Double) return true;
    static const QRegularExpression amount(QStringLiteral("^([EL]\\. )?-?[0-9][0-9.]*(,[0-9]+)?$"));
    return amount.match(value.toString().trimmed()).hasMatch();
}

// A grid shown whose amount columns do not lie within its visible width
// unscrolled.
inline QStringList hiddenAmounts(const QWidget& window, const Shown& shown) {
    QStringList faults;
    for (const QTableView* grid : window.findChildren<QTableView*>()) {
        if (!shown(*grid) || !grid->model()) continue;
        const QHeaderView* header = grid->horizontalHeader();
        const int width = grid->viewport()->width();
        for (int c = 0; c < grid->model()->columnCount(); ++c) {
            if (header->isSectionHidden(c) || !amountColumn(*grid, c)) continue;
            const int right = header->sectionPosition(c) + header->sectionSize(c);
            if (right > width)
                faults << QStringLiteral("%1: column %2 \"%3\" ends at %4, beyond the grid's %5")
                              .arg(grid->objectName())
                              .arg(c)
                              .arg(grid->model()->headerData(c, Qt::Horizontal).toString())
                              .arg(right)
                              .arg(width);
        }
    }
    return faults;
}

// A grid's column heading wider than its column, which cuts it at both
// ends ("dicato" for "Indicatore"), in the font the header paints it in.
inline QStringList cutHeadings(const QWidget& window, const Shown& shown) {
    QStringList faults;
    for (const QTableView* grid : window.findChildren<QTableView*>()) {
        if (!shown(*grid) || !grid->model() || !grid->horizontalHeader()->isVisible()) continue;
        const QHeaderView* header = grid->horizontalHeader();
        // A header that highlights its sections paints in bold the headings
        // of the columns that hold the selection: of every column, once the
        // user chooses a row.
        QFont font = header->font();
        if (header->highlightSections() && grid->selectionMode() != QAbstractItemView::NoSelection) font.setBold(true);
        const QFontMetrics metrics(font);
        // The style's margins either side of a heading's text.
        const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int c = 0; c < grid->model()->columnCount(); ++c) {
            if (header->isSectionHidden(c)) continue;
            const QString heading = grid->model()->headerData(c, Qt::Horizontal).toString().trimmed();
            if (heading.isEmpty()) continue;
            const int needs = metrics.horizontalAdvance(heading) + margins;
            if (needs > header->sectionSize(c))
                faults << QStringLiteral("%1: heading \"%2\" of column %3 needs %4, has %5")
                              .arg(grid->objectName(), heading)
                              .arg(c)
                              .arg(needs)
                              .arg(header->sectionSize(c));
        }
    }
    return faults;
}

// A command button shown with neither a caption nor a picture: the user
// cannot tell what it does. Windows give many buttons their pictures at
// their loading: this holds for a window as it comes up, not for its design.
inline QStringList blankButtons(const QWidget& window, const Shown& shown) {
    QStringList faults;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button)) continue;
        // A tab row's scroll arrows and the like draw their own arrow.
        if (const auto* tool = qobject_cast<const QToolButton*>(button); tool && tool->arrowType() != Qt::NoArrow)
            continue;
        if (!shown(*button) || scrolls(*button, window) || button->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (button->text().trimmed().isEmpty() && button->icon().isNull())
            faults << QStringLiteral("%1 shows neither a caption nor a picture").arg(button->objectName());
    }
    return faults;
}

namespace detail {

inline void tellCutLine(QStringList& faults, const QString& line, double width, int room) {
    // One pass: the line may hold a "%2" of its own (an address).
    faults << QStringLiteral("the line \"%1\" needs %2 px, the text has %3")
                  .arg(line.trimmed(), QString::number(qCeil(width)), QString::number(room));
}

// The lines of a laid-out document wider than its room.
inline void tellCutLines(QStringList& faults, const QTextDocument& document, int room) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; layout && i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            if (line.naturalTextWidth() > room + 0.5)
                tellCutLine(faults, block.text().mid(line.textStart(), line.textLength()), line.naturalTextWidth(),
                            room);
        }
    }
}

// The text's widget within the box, the box on its screen's free area.
inline void tellOutside(QStringList& faults, const QWidget& text, const QWidget& box) {
    const QRect inBox(text.mapTo(&box, QPoint(0, 0)), text.size());
    if (!box.rect().contains(inBox))
        faults << QStringLiteral("the text (%1,%2 %3x%4) runs out of the box (%5x%6)")
                      .arg(inBox.x())
                      .arg(inBox.y())
                      .arg(inBox.width())
                      .arg(inBox.height())
                      .arg(box.width())
                      .arg(box.height());
    if (const QScreen* screen = box.screen(); screen && !screen->availableGeometry().contains(box.frameGeometry())) {
        const QRect frame = box.frameGeometry();
        const QRect free = screen->availableGeometry();
        faults << QStringLiteral("the box (%1,%2 %3x%4) runs off the screen (%5x%6)")
                      .arg(frame.x())
                      .arg(frame.y())
                      .arg(frame.width())
                      .arg(frame.height())
                      .arg(free.width())
                      .arg(free.height());
    }
}

}  // namespace detail

// The text of a box's label (an input box's prompt) as the display shows
// it: every line the label lays it out in within the label's width, the
// lines within its height, the label within the box and the box on its
// screen's free area. The box is drawn first, so that the label lays its
// text out as it paints it (a label that can be selected paints a text
// document of its own, else the style draws it). None for a text shown
// whole.
inline QStringList cutText(const QLabel& label, QWidget& box) {
    QStringList faults;
    if (label.text().isEmpty() || !label.isVisibleTo(&box)) return faults;
    box.grab();
    QRect area = label.contentsRect();
    area.adjust(label.margin(), label.margin(), -label.margin(), -label.margin());
    double height = 0;
    if (const auto* document = label.findChild<QTextDocument*>()) {
        detail::tellCutLines(faults, *document, area.width());
        height = document->size().height();
    } else {
        const QFontMetrics metrics(label.font());
        const int flags = label.wordWrap() ? Qt::TextWordWrap : 0;
        for (const QString& line : label.text().split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
            const QRect drawn = metrics.boundingRect(QRect(0, 0, area.width(), 100000), flags, line);
            if (drawn.width() > area.width()) detail::tellCutLine(faults, line, drawn.width(), area.width());
        }
        height = metrics.boundingRect(QRect(0, 0, area.width(), 100000), flags, label.text()).height();
    }
    if (height > area.height() + 0.5)
        faults << QStringLiteral("the text needs %1 px of height, it has %2").arg(qCeil(height)).arg(area.height());
    detail::tellOutside(faults, label, box);
    return faults;
}

// The text of a message box as the display shows it, in a text view of
// its own: every line within the view's width; every line within its
// height, unless the box is as tall as the screen lets it be (the text
// then scrolls); the view within the box and the box on its screen's free
// area. None for a text shown whole.
inline QStringList cutText(const QTextEdit& text, QWidget& box) {
    QStringList faults;
    if (text.document()->isEmpty() || !text.isVisibleTo(&box)) return faults;
    box.grab();
    const QRect area = text.viewport()->rect();
    const QTextDocument& document = *text.document();
    detail::tellCutLines(faults, document, area.width());
    const double height = document.size().height();
    const QScreen* screen = box.screen();
    const bool asTallAsTheScreen =
        screen && box.frameGeometry().height() + text.fontMetrics().height() > screen->availableGeometry().height();
    if (height > area.height() + 0.5 && !asTallAsTheScreen)
        faults << QStringLiteral("the text needs %1 px of height, it has %2").arg(qCeil(height)).arg(area.height());
    detail::tellOutside(faults, text, box);
    return faults;
}

inline QStringList all(const QWidget& window, const Shown& shown) {
    return overlaps(window, shown) + seeThrough(window, shown, shown) + outside(window, shown) +
           hiddenAmounts(window, shown) + cutHeadings(window, shown);
}

}  // namespace layout_faults
