#include "consuntivo/windows/ConsuntivoWindows.h"
#include "core/DatabaseHandles.h"
#include "core/windows/HelpViewerDisplay.h"
#include "declaration/windows/DeclarationWindows.h"
#include "menu/windows/MenuWindows.h"
#include "platform/base/AppError.h"
#include "platform/base/FontFaces.h"
#include "platform/base/ItalianLocale.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/report/widgets/ReportPreviewDialog.h"
#include "platform/ui/Beep.h"
#include "platform/ui/RunMode.h"
#include "platform/ui/RunProgram.h"
#include "platform/ui/widgets/ItalianDialogTexts.h"
#include "platform/ui/widgets/ProgramStyle.h"
#include "platform/ui/widgets/QtDialogs.h"
#include "rendiconto/companies/windows/CompaniesWindows.h"
#include "r1print/control/windows/R1PrintForm.h"
#include "rendiconto/recognition/windows/RecognitionWindows.h"
#include "StartCheck.h"
#include "startup/ProgramFolderHold.h"
#include "startup/windows/StartupSequence.h"

#include <QApplication>
#include <QStringList>

namespace {

// The command line as the original saw it: the arguments after the program
// name (the start check's option aside), joined by blanks.
QString commandLine(const QStringList& args) { return args.join(' '); }

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kl::italian::installAsDefault();
    kl::useProgramFonts();
    kl::useProgramStyle();
    const kl::ItalianDialogTexts italianDialogs;
    // The logic layers show their dialogs, sounds, help and report previews
    // through what the program installs here.
    kl::QtDialogs qtDialogs;
    kl::setDialogs(&qtDialogs);
    kl::setBeepSound(&QApplication::beep);
    kl::useProgramHelp();
    kl::report::ReportPreviewDialog reportPreview;
    kl::report::setReportPreview(&reportPreview);
    QStringList arguments = app.arguments().mid(1);
    const bool check = start_check::takeOption(arguments);
    kl::setRawCommandLine(commandLine(arguments));
    RegistraFinestreMenu();
    RegistraFinestreDichiarazione();
    RegistraFinestreConsuntivo();
    RegistraFinestreRiconosciuto();
    RegistraFinestreCommittentiRiconosciuto();
    RegistraStampaR1();
    // Either the main frame or, after a blocking error, the start-up window
    // is the program's window; closing the last one ends it, and so does
    // EndProgram.
    const int exitCode = check ? start_check::run(&AvviaProgramma) : kl::runProgram([] { AvviaProgramma(); });
    // While the database layer is whole: no handle is left for the statics'
    // destruction.
    ChiudiBasiDatiProgramma();
    RilasciaCartellaProgramma();
    // Closing the last window ends the program without EndProgram: what was
    // printed to a PDF file is written all the same (a file that cannot be
    // written has nobody left to be told).
    try {
        kl::endPrintRunToFile();
    } catch (const kl::AppError&) {
    }
    return exitCode;
}
