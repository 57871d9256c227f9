#include "platform/ui/widgets/TextViewer.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kl {

TextViewer::TextViewer(const QString& title, const QString& text, QWidget* parent)
    : QDialog(parent), view_(new QPlainTextEdit(this)) {
    setWindowTitle(title);
    setModal(true);
    view_->setObjectName(QStringLiteral("txtTesto"));
    view_->setReadOnly(true);
    view_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Lists written for a plain-text editor align their columns with blanks.
    view_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    view_->setPlainText(lines);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Chiudi"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_);
    layout->addWidget(buttons);
    resize(800, 600);
}

QString TextViewer::text() const { return view_->toPlainText(); }

}  // namespace kl

#include "moc_TextViewer.cpp"
