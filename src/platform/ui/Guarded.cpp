#include "platform/ui/Guarded.h"

#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/base/ErrorLog.h"
#include "platform/base/ToldError.h"
#include "platform/ui/Dialogs.h"

#include <exception>

namespace kl {

namespace {

// The original platform's number for an error it cannot classify.
constexpr int InternalError = 51;

// The user sees "number - description", unless the error was told where it
// was met; the maintainers' log also gets the error's detail.
void report(const AppError& error) {
    logError(error, QStringLiteral("guarded"));
    // Told already by the procedure that met it, naming what failed.
    if (alreadyTold(error)) return;
    MsgBox(QStringLiteral("%1 - %2").arg(error.number()).arg(error.description()), vbCritical);
}

}  // namespace

bool guarded(const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const ProgramEnded&) {
        // The end of the program is no error: the handler stops here and the
        // event loops, already told to end, return when it does.
    } catch (const AppError& error) {
        report(error);
    } catch (const std::exception& error) {
        report(AppError(InternalError, QString::fromLocal8Bit(error.what())));
    } catch (...) {
        report(AppError(InternalError, standardErrorDescription(InternalError)));
    }
    return false;
}

std::function<void()> guardedSlot(std::function<void()> handler) {
    return [handler = std::move(handler)] { guarded(handler); };
}

}  // namespace kl
