#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

class QKeyEvent;
class QTextBrowser;

namespace kl {

// The page of a help topic: "<topic>.html" in the folder of the help file
// (its index page) when that page exists, otherwise the index page itself.
QString helpTopicPage(const QString& helpFile, int topic);

// The program's help window: HTML topic pages shown in a browser pane, their
// links followed inside the window. The window takes the title of the page
// shown (the program's title when the page has none).
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Loads the page of the topic; showing the window is the caller's.
    void showTopic(const QString& helpFile, int topic);

    QUrl currentPage() const;
    QTextBrowser* browser() const { return browser_; }

protected:
    // Escape closes the window, as it closes the program's other windows.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void updateTitle();

    QTextBrowser* browser_;
};

}  // namespace kl
