#include "support/ProgramEndReset.h"

#include "platform/base/EndProgram.h"

#include <QCoreApplication>
#include <QTimer>

namespace kl::test {

void forgetProgramEnd() {
    if (!kl::programEnded()) return;
    kl::forgetProgramEnd();
    // Qt forgets the request only when an event loop of the application
    // starts: one that ends straight away.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

}  // namespace kl::test
