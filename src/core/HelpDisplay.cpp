#include "core/HelpDisplay.h"

#include "core/Globals.h"
#include "core/HelpViewer.h"
#include "core/ProgramFolder.h"
#include "platform/base/ProgramPath.h"
#include "platform/ui/Dialogs.h"

#include <QFileInfo>
#include <QPointer>

namespace kl {

namespace {

// The help viewer window: one, made on first use and gone when the user
// closes it, kept beside the program's windows (not modal).
class ViewerHelpDisplay : public HelpDisplay {
public:
    void showTopic(const QString& helpFile, int topic) override {
        if (!viewer_) {
            viewer_ = new HelpViewer;
            viewer_->setAttribute(Qt::WA_DeleteOnClose);
        }
        viewer_->showTopic(helpFile, topic);
        viewer_->show();
        viewer_->raise();
        viewer_->activateWindow();
    }

private:
    QPointer<HelpViewer> viewer_;
};

HelpDisplay* installed = nullptr;

HelpDisplay& viewerDisplay() {
    static ViewerHelpDisplay display;
    return display;
}

}  // namespace

HelpDisplay& helpDisplay() { return installed ? *installed : viewerDisplay(); }

HelpDisplay* setHelpDisplay(HelpDisplay* display) {
    HelpDisplay* previous = installed;
    installed = display;
    return previous;
}

QString programHelpFile() { return inProgramFolder(QStringLiteral("resources/help/index.html")); }

}  // namespace kl

void MostraAiuto(qint16 contesto) {
    const QString helpFile = kl::programpath::resolve(g_FileAiuto);
    if (g_FileAiuto.isEmpty() || !QFileInfo(helpFile).isFile()) {
        kl::MsgBox(QStringLiteral("File di Aiuto non presente"), kl::vbInformation,
                   QStringLiteral("Aiuto"));
        return;
    }
    kl::helpDisplay().showTopic(helpFile, contesto);
}
