#include "platform/ui/RunProgram.h"

#include "platform/base/EndProgram.h"

#include <QCoreApplication>

namespace kl {

int runProgram(const std::function<void()>& start) {
    try {
        start();
    } catch (const ProgramEnded&) {
        return 0;
    }
    // exec() would forget the end asked for meanwhile and wait for ever.
    if (programEnded()) return 0;
    return QCoreApplication::exec();
}

}  // namespace kl
