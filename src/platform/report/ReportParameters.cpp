#include "platform/report/ReportParameters.h"

#include "platform/report/ReportErrors.h"

namespace kl::report {

namespace {

// The value between the name and the optional ";True" / ";False".
QString valueOf(const QString& afterName) {
    const int last = afterName.lastIndexOf(u';');
    if (last < 0) return afterName;
    const QString tail = afterName.mid(last + 1).trimmed();
    const bool isFlag =
        tail.compare(u"True", Qt::CaseInsensitive) == 0 || tail.compare(u"False", Qt::CaseInsensitive) == 0;
    return isFlag ? afterName.left(last) : afterName;
}

}  // namespace

ParameterValues parameterValues(const ReportDefinition& definition, const QStringList& fields) {
    ParameterValues values;
    for (const ReportParameterDef& p : definition.parameters) values.insert(p.name.toLower(), p.defaultValue);
    for (const QString& field : fields) {
        if (field.isEmpty()) continue;
        const int separator = field.indexOf(u';');
        const QString name = field.left(separator).trimmed();
        if (separator <= 0 || name.isEmpty())
            raiseReportError(err::InvalidParameter, QStringLiteral("\"%1\" non è nella forma nome;valore").arg(field));
        if (!definition.parameter(name))
            raiseReportError(err::InvalidParameter,
                             QStringLiteral("il report %1 non ha il parametro %2").arg(definition.name, name));
        values.insert(name.toLower(), valueOf(field.mid(separator + 1)));
    }
    return values;
}

}  // namespace kl::report
