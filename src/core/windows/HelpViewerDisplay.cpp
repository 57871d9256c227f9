#include "core/windows/HelpViewerDisplay.h"

#include "core/windows/HelpViewer.h"
#include "platform/ui/widgets/WindowHelp.h"

namespace kl {

void HelpViewerDisplay::showTopic(const QString& helpFile, int topic) {
    if (!viewer_) {
        viewer_ = new HelpViewer;
        viewer_->setAttribute(Qt::WA_DeleteOnClose);
    }
    viewer_->showTopic(helpFile, topic);
    viewer_->show();
    viewer_->raise();
    viewer_->activateWindow();
}

void useProgramHelp() {
    static HelpViewerDisplay display;
    setHelpDisplay(&display);
    setWindowHelp([](int contesto) { MostraAiuto(static_cast<qint16>(contesto)); });
}

}  // namespace kl
