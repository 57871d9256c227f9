#include "platform/db/StatementFailure.h"

#include "platform/base/AppError.h"
#include "platform/db/DbErrors.h"

#include <utility>

namespace kl::db {

namespace {
StatementFailure* g_armed = nullptr;
}

StatementFailure::StatementFailure(QString fragment, int skip, int errorNumber, Level level)
    : fragment_(std::move(fragment)), skip_(skip), errorNumber_(errorNumber), level_(level) {
    g_armed = this;
}

StatementFailure::~StatementFailure() {
    if (g_armed == this) g_armed = nullptr;
}

void StatementFailure::check(const QString& sql) { failIfChosen(sql, Level::Engine); }

void StatementFailure::checkProgram(const QString& sql) { failIfChosen(sql, Level::Program); }

bool StatementFailure::armed() { return g_armed && !g_armed->fired_; }

void StatementFailure::failIfChosen(const QString& sql, Level level) {
    StatementFailure* armed = g_armed;
    if (!armed || armed->fired_ || armed->level_ != level || !sql.contains(armed->fragment_, Qt::CaseInsensitive))
        return;
    ++armed->matches_;
    if (armed->matches_ <= armed->skip_) return;
    armed->fired_ = true;
    AppError e(armed->errorNumber_, dbErrorDescription(armed->errorNumber_));
    e.addDetail(QStringLiteral("Injected failure before: ") + sql);
    throw e;
}

}  // namespace kl::db
