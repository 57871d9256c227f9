#include "core/HelpDisplay.h"

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "platform/base/AppError.h"
#include "platform/base/ProgramPath.h"
#include "platform/ui/Dialogs.h"

#include <QFileInfo>

namespace kl {

namespace {

HelpDisplay* installed = nullptr;

}  // namespace

HelpDisplay& helpDisplay() {
    if (!installed)
        throw AppError(err::InvalidProcedureCall, QStringLiteral("Nessuna finestra di aiuto installata"),
                       QStringLiteral("kl::helpDisplay"));
    return *installed;
}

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
        kl::MsgBox(QStringLiteral("File di Aiuto non presente"), kl::vbInformation, QStringLiteral("Aiuto"));
        return;
    }
    kl::helpDisplay().showTopic(helpFile, contesto);
}
