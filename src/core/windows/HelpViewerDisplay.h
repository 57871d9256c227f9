#pragma once

#include "core/HelpDisplay.h"

#include <QPointer>

namespace kl {

class HelpViewer;

// The program's help display: the help viewer window, one, made on first
// use and gone when the user closes it, kept beside the program's windows
// (not modal).
class HelpViewerDisplay : public HelpDisplay {
public:
    void showTopic(const QString& helpFile, int topic) override;

private:
    QPointer<HelpViewer> viewer_;
};

// What the program installs at its start so that help works in every
// window: the help viewer as the help display, and MostraAiuto as the
// windows' F1 (kl::setWindowHelp).
void useProgramHelp();

}  // namespace kl
