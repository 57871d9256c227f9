#include "core/windows/HelpViewer.h"

#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace kl {

QString helpTopicPage(const QString& helpFile, int topic) {
    const QFileInfo index(helpFile);
    const QFileInfo page(index.dir(), QString::number(topic) + QStringLiteral(".html"));
    return page.isFile() ? page.filePath() : index.filePath();
}

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent), browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpViewer"));
    browser_->setObjectName(QStringLiteral("browser"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(640, 480);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpViewer::updateTitle);
}

void HelpViewer::showTopic(const QString& helpFile, int topic) {
    browser_->setSource(QUrl::fromLocalFile(helpTopicPage(helpFile, topic)));
}

QUrl HelpViewer::currentPage() const { return browser_->source(); }

void HelpViewer::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpViewer::updateTitle() {
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? applicationTitle() : title);
}

}  // namespace kl

#include "moc_HelpViewer.cpp"
