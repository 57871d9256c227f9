#pragma once

// Whether the program waits for the user now, or is inside one of its own
// handlers that yields to the event loop (a request waiting for its reply,
// a print's pause, any DoEvents): the walk's timer fires in both.

#include <QThread>

#include <dlfcn.h>

namespace scripted {

// True when every dispatch of events under this call is the wait of an
// event loop of its own (the main window's, a modal window's): the windows
// on screen are at rest, as the user finds them. A handler that yields adds
// a dispatch that no event loop accounts for. The program's event
// dispatcher is GLib's (Qt's own on Linux); without it nothing can be told,
// and the walk stops there.
inline bool atRest() {
    using Depth = int (*)();
    static const auto depth = reinterpret_cast<Depth>(dlsym(RTLD_DEFAULT, "g_main_depth"));
    if (!depth) qFatal("walk: the event dispatcher is not GLib's: a window at rest cannot be told");
    return depth() <= QThread::currentThread()->loopLevel();
}

}  // namespace scripted
