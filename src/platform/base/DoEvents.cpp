#include "platform/base/DoEvents.h"

#include "platform/base/EndProgram.h"

#include <QCoreApplication>

namespace kl {

void DoEvents() {
    QCoreApplication::processEvents();
    stopIfProgramEnded();
}

}  // namespace kl
