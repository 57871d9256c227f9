#include "core/Globals.h"
#include "core/HelpDisplay.h"
#include "core/windows/HelpViewer.h"
#include "core/windows/HelpViewerDisplay.h"
#include "core/ProgramFolder.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Records the topics asked for instead of showing them.
class RecordingHelpDisplay : public kl::HelpDisplay {
public:
    RecordingHelpDisplay() : previous_(kl::setHelpDisplay(this)) {}
    ~RecordingHelpDisplay() override { kl::setHelpDisplay(previous_); }

    void showTopic(const QString& helpFile, int topic) override { shown.emplace_back(helpFile, topic); }

    std::vector<std::pair<QString, int>> shown;

private:
    kl::HelpDisplay* previous_;
};

QString page(const QString& title, const QString& body) {
    return QString("<html><head><title>%1</title></head><body><p>%2</p></body></html>").arg(title, body);
}

// A program folder with help pages: the index and the main menu's topic.
class HelpFixture : public ::testing::Test {
protected:
    HelpFixture() {
        kl::setProgramFolder(folder.path());
        folder.writeText("resources/help/index.html", page("Guida", "Indice della guida"));
        folder.writeText("resources/help/20000.html", page("Menu principale", "Il menu"));
        g_FileAiuto = kl::programHelpFile();
    }
    ~HelpFixture() override {
        g_FileAiuto.clear();
        kl::setProgramFolder(QString());
    }

    TempFolder folder;
    ScriptedDialogs dlg;
};

TEST_F(HelpFixture, MostraAiutoSendsTheTopicToTheHelpDisplay) {
    RecordingHelpDisplay display;
    MostraAiuto(20000);
    MostraAiuto(21200);
    ASSERT_EQ(display.shown.size(), 2u);
    EXPECT_EQ(display.shown[0], std::make_pair(folder.filePath("resources/help/index.html"), 20000));
    EXPECT_EQ(display.shown[1].second, 21200);
}

TEST_F(HelpFixture, MostraAiutoWithoutTheHelpFileSaysSoAndShowsNothing) {
    RecordingHelpDisplay display;
    for (const QString& helpFile : {folder.filePath("resources/help/manca.html"), QString()}) {
        g_FileAiuto = helpFile;
        dlg.expectMessage("File di Aiuto non presente")
            .withTitle("Aiuto")
            .withIcon(kl::Icon::Information)
            .withButtons(kl::Buttons::Ok);
        MostraAiuto(20000);
    }
    dlg.verify();
    EXPECT_TRUE(display.shown.empty());
}

TEST_F(HelpFixture, ATopicShowsItsOwnPageOrTheIndexWhenItHasNone) {
    const QString index = folder.filePath("resources/help/index.html");
    EXPECT_EQ(kl::helpTopicPage(index, 20000), folder.filePath("resources/help/20000.html"));
    EXPECT_EQ(kl::helpTopicPage(index, 555), index);
}

TEST_F(HelpFixture, TheViewerLoadsTheTopicPageAndTakesItsTitle) {
    kl::HelpViewer viewer;
    viewer.showTopic(g_FileAiuto, 20000);
    EXPECT_EQ(viewer.currentPage().toLocalFile(), folder.filePath("resources/help/20000.html"));
    EXPECT_EQ(viewer.windowTitle(), "Menu principale");
    EXPECT_TRUE(viewer.browser()->toPlainText().contains("Il menu"));

    viewer.showTopic(g_FileAiuto, 555);
    EXPECT_EQ(viewer.windowTitle(), "Guida");
    EXPECT_TRUE(viewer.browser()->toPlainText().contains("Indice della guida"));
}

TEST_F(HelpFixture, TheProgramsHelpDisplayOpensOneViewerWindow) {
    struct Installed {
        kl::HelpViewerDisplay display;
        kl::HelpDisplay* previous = kl::setHelpDisplay(&display);
        ~Installed() { kl::setHelpDisplay(previous); }
    } installed;
    const auto viewers = [] {
        std::vector<kl::HelpViewer*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<kl::HelpViewer*>(w); v && v->isVisible()) found.push_back(v);
        return found;
    };
    MostraAiuto(555);
    MostraAiuto(20000);
    const auto open = viewers();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->currentPage().toLocalFile(), folder.filePath("resources/help/20000.html"));
    open[0]->close();  // the window goes with its closing
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(viewers().empty());
}

TEST_F(HelpFixture, EscapeInThePageClosesTheViewer) {
    kl::HelpViewer viewer;
    viewer.showTopic(g_FileAiuto, 20000);
    viewer.show();
    // The page has the focus: its keys it does not use go to the window.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(viewer.browser(), &escape);
    EXPECT_FALSE(viewer.isVisible());
}

}  // namespace
