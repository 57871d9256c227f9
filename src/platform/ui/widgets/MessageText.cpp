#include "platform/ui/widgets/MessageText.h"

#include <QScrollBar>
#include <QTextDocument>
#include <QTextOption>
#include <QtMath>

#include <memory>

namespace kl {

MessageText::MessageText(QWidget* parent) : QTextEdit(parent) {
    setObjectName(QLatin1String(kName));
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Focus only when clicked, as a label that can be selected: Tab goes
    // from button to button.
    setFocusPolicy(Qt::ClickFocus);
    setAcceptRichText(false);
    setFrameShape(QFrame::NoFrame);
    viewport()->setBackgroundRole(QPalette::Window);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document()->setDocumentMargin(0);
}

namespace {

// A copy of the text laid out apart, so that measuring it leaves the shown
// document (and the widget) alone.
std::unique_ptr<QTextDocument> measured(const QTextDocument& shown) {
    std::unique_ptr<QTextDocument> copy(shown.clone());
    copy->setDocumentMargin(shown.documentMargin());
    copy->setDefaultFont(shown.defaultFont());
    copy->setDefaultTextOption(shown.defaultTextOption());
    return copy;
}

}  // namespace

int MessageText::widestLine() const {
    auto copy = measured(*document());
    copy->setTextWidth(-1);
    return qCeil(copy->idealWidth());
}

int MessageText::heightAt(int width) const {
    auto copy = measured(*document());
    copy->setTextWidth(width);
    return qCeil(copy->size().height());
}

}  // namespace kl
