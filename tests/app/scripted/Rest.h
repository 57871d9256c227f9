#pragma once

// Whether the program waits for the user now, or is inside one of its own
// handlers that yields to the event loop (a request waiting for its reply,
// a print's pause, any DoEvents): the walk's timer fires in both.

#include "platform/base/DoEvents.h"

#include "Screen.h"

#include <QString>
#include <QThread>

#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>

namespace scripted {

namespace rest {

// The exit status of a program whose walk met a yield the program does not
// count: the run goes on to its end, then fails.
constexpr int kUncountedYield = 4;

inline void failAtTheEnd() {
    static const bool registered = std::atexit([] { std::_Exit(kUncountedYield); }) == 0;
    (void)registered;
}

}  // namespace rest

// True when the program waits for the user: no yield of its own is in
// progress above the event loop of its main window or of a modal window
// still on screen, as the program itself keeps count
// (platform/base/DoEvents.h).
// A yield that escapes that count would leave a window judged while a
// command still runs, so it is looked for where it can be: under GLib's
// event dispatcher every dispatch under this call is an event loop's wait,
// a yield the program counts, or, before the program's event loop runs,
// Qt's own handling of events while a window is shown (the splash): the
// program is busy there. Any other dispatch is a yield it does not count:
// the program is taken as busy and goes on, and the walk says what it saw
// and ends the run with kUncountedYield, so the test fails with it.
inline bool atRest() {
    using Depth = int (*)();
    static const auto depth = reinterpret_cast<Depth>(dlsym(RTLD_DEFAULT, "g_main_depth"));
    // 0 from inside a dispatch: GLib is loaded but Qt dispatches on its own.
    const int dispatches = depth ? depth() : 0;
    const int level = QThread::currentThread()->loopLevel();
    if (dispatches > 0 && dispatches != level + kl::yieldDepth()) {
        if (level > 0) {
            static QString told;
            const QString seen = QStringLiteral(
                                     "walk: a yield the program does not count: %1 dispatches of events under an "
                                     "event loop level of %2 and %3 yields of the program")
                                     .arg(dispatches)
                                     .arg(level)
                                     .arg(kl::yieldDepth());
            if (seen != told) {
                told = seen;
                say(seen);
                std::fprintf(stderr, "%s\n", qPrintable(seen));
                rest::failAtTheEnd();
            }
        }
        return false;
    }
    return kl::waitsForTheUser();
}

}  // namespace scripted
