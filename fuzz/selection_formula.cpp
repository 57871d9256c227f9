// Record-selection formulas of the reports.

#include "FuzzSupport.h"

#include "platform/base/AppError.h"
#include "platform/report/SelectionFormula.h"

#include <QRegularExpression>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QStringList tables{QStringLiteral("QryRiepilogo"), QStringLiteral("T")};
    try {
        const auto condition = kl::report::translateSelectionFormula(fuzz::textOf(data, size), tables);
        // Values are bound, never spliced: outside the bracketed column names
        // the condition holds no statement separator.
        QString outsideNames = condition.sql;
        outsideNames.remove(QRegularExpression(QStringLiteral("\\[[^\\]]*\\]")));
        if (outsideNames.contains(u';')) fuzz::invariantBroken("a value reached the SQL text");
    } catch (const kl::AppError&) {
    }
    return 0;
}
