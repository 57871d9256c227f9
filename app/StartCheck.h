#pragma once

#include <QStringList>

// The start check (`KL5500 --check [DEBUG|FUNZIONARIO]`): the program starts
// as a user starts it, up to its main menu, and ends there. Every message
// box of the start-up is written on standard output and answered with its
// default button, every file or printer dialog is cancelled; nothing waits
// for a user. Exit code 0 once the main menu is up, 1 when the start-up
// stopped before it (or had not reached it after two minutes). For the
// run command's check in CI, on the offscreen platform.
namespace start_check {

// The check's option, taken out of the arguments (after the program's
// name): true when it was there.
bool takeOption(QStringList& arguments);

// Runs the start-up (`start`: true when it reached the main frame) and the
// event loop until the main menu is up; the exit code.
int run(bool (*start)());

}  // namespace start_check
