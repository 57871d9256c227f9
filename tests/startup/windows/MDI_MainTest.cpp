#include "platform/ui/widgets/Forms.h"
#include "startup/windows/MDI_Main.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace {

// A window of the program shown inside the frame.
class frmFiglio : public kl::Form<frmFiglio> {
    Q_OBJECT
public:
    frmFiglio() {
        auto* label = new QLabel("Figlio", this);
        label->setObjectName("lblFiglio");
    }
};

TEST(MDI_Main, IsTheFrameOfTheProgramsWindows) {
    MDI_Main& frame = MDI_Main::instance();
    EXPECT_EQ(frame.windowTitle(), "Dichiarazione di Spesa e Rendiconto");
    EXPECT_TRUE(frame.isWindow());
    frame.showModeless();
    frame.showChild(frmFiglio::instance());
    ASSERT_EQ(frame.mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(frame.mdiArea()->subWindowList().front()->widget(), &frmFiglio::instance());
    EXPECT_FALSE(frmFiglio::instance().isWindow());

    EXPECT_TRUE(frame.close());
    EXPECT_FALSE(frmFiglio::isLoaded());
    EXPECT_FALSE(MDI_Main::isLoaded());
    EXPECT_EQ(kl::Forms::count(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

#include "MDI_MainTest.moc"
