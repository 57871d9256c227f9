#pragma once

// Whether the program waits for the user now, or is inside one of its own
// handlers that yields to the event loop (a request waiting for its reply,
// a print's pause, any DoEvents): the walk's timer fires in both.

#include "platform/base/DoEvents.h"

#include <QThread>

#include <dlfcn.h>

namespace scripted {

// True when the program waits for the user: no yield of its own is in
// progress above the event loop of its main window or of a modal window, as
// the program itself keeps count (platform/base/DoEvents.h).
// A yield that escapes that count would leave a window judged while a
// command still runs, so it is looked for where it can be: under GLib's
// event dispatcher every dispatch under this call is either an event loop's
// wait or a yield the program counts, and one more stops the walk there.
inline bool atRest() {
    using Depth = int (*)();
    static const auto depth = reinterpret_cast<Depth>(dlsym(RTLD_DEFAULT, "g_main_depth"));
    // 0 from inside a dispatch: GLib is loaded but Qt dispatches on its own.
    const int dispatches = depth ? depth() : 0;
    if (dispatches > 0 && dispatches != QThread::currentThread()->loopLevel() + kl::yieldDepth())
        qFatal(
            "walk: %d dispatches of events under an event loop level of %d and %d yields of the program: a "
            "yield it does not count",
            dispatches, QThread::currentThread()->loopLevel(), kl::yieldDepth());
    return kl::waitsForTheUser();
}

}  // namespace scripted
