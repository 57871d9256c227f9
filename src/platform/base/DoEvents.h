#pragma once

#include <QEventLoop>
#include <QtGlobal>

#include <functional>

namespace kl {

// Yields to the message loop, as the original's DoEvents: pending events
// (repaints, clicks, timers) are handled before the caller goes on. An event
// handler run during the yield may end the program; the caller then stops
// there (ProgramEnded) instead of carrying on with its work.
void DoEvents();

// Handles the pending events once (with WaitForMoreEvents: waits for one
// first), as DoEvents does but without its stop at the program's end, for
// the waits that look at the end themselves. Every yield of the program to
// the message loop goes through here, so that it is known whether the
// program is busy (yieldInProgress()).
void yieldToMessageLoop(QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);

// Waits the given milliseconds on the program's clock (nothing for 0 or
// less) while yielding to the message loop, so that the windows keep
// repainting and answering meanwhile; stops as DoEvents does when the
// program ends during the wait.
void waitYielding(qint64 ms);

// Whether the program waits for the user now: the event being handled is
// dispatched by an event loop that waits for the user (the main window's, or
// a modal window's, including one that a handler run inside a yield opened:
// the yield under it cannot go on before the user closes the window), not
// inside one of the program's own yields (a handler's DoEvents, a request
// waiting for its reply, a print's pause, a started program waited for).
// Before the program's event loop runs (its start-up, where Qt itself may
// handle events while a window is shown) it never waits for the user
// there, nor in the loop of a modal window that has closed (ModalLoop): the
// loop ends with the event being handled, and the program goes on.
bool waitsForTheUser();

// The event loop of a modal window, from just before it starts until it has
// ended: the program waits for the user in it only while `up` answers true
// (the window is still on screen). Once the window has closed, Qt still
// hands out the events of that loop's last turn before the loop returns and
// the code that opened the window goes on.
class ModalLoop {
public:
    explicit ModalLoop(std::function<bool()> up);
    ~ModalLoop();
    ModalLoop(const ModalLoop&) = delete;
    ModalLoop& operator=(const ModalLoop&) = delete;
};

// How many yields are in progress, one inside the other.
int yieldDepth();

}  // namespace kl
