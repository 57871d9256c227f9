#include "platform/ui/Guarded.h"

#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/ui/Dialogs.h"

#include <exception>

namespace kl {

namespace {

// The original platform's number for an error it cannot classify.
constexpr int InternalError = 51;

void report(int number, const QString& description) {
    MsgBox(QStringLiteral("%1 - %2").arg(number).arg(description), vbCritical);
}

}  // namespace

bool guarded(const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const ProgramEnded&) {
        throw;
    } catch (const AppError& error) {
        report(error.number(), error.description());
    } catch (const std::exception& error) {
        report(InternalError, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        report(InternalError, QStringLiteral("Internal error"));
    }
    return false;
}

std::function<void()> guardedSlot(std::function<void()> handler) {
    return [handler = std::move(handler)] { guarded(handler); };
}

}  // namespace kl
