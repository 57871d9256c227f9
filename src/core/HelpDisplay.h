#pragma once

#include <QString>
#include <QtGlobal>

namespace kl {

// What shows the program's help topics: the program installs its help
// viewer window (core/windows/HelpViewerDisplay.h) at its start, tests one
// that records the topics asked for.
class HelpDisplay {
public:
    virtual ~HelpDisplay() = default;

    // Shows a topic (a help context number) of the help whose index page is
    // `helpFile`.
    virtual void showTopic(const QString& helpFile, int topic) = 0;
};

// The display in use; AppError 5 when none is installed.
HelpDisplay& helpDisplay();
// Installs a display (not owned); nullptr leaves none. Returns the one
// installed before.
HelpDisplay* setHelpDisplay(HelpDisplay* display);

// The program's help file, as the start-up records it in g_FileAiuto: the
// index page of the help pages installed in the program folder
// ("resources/help/index.html"); each topic is a page "<number>.html" beside it.
QString programHelpFile();

}  // namespace kl

// Opens the help at a topic (the window's help context number). When the
// help file g_FileAiuto is missing it says so ("File di Aiuto non presente",
// title "Aiuto") and shows nothing.
void MostraAiuto(qint16 contesto);
