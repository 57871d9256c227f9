#include "platform/report/ReportDefinition.h"

namespace kl::report {

const ReportParameterDef* ReportDefinition::parameter(const QString& name) const {
    for (const ReportParameterDef& p : parameters)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0) return &p;
    return nullptr;
}

namespace {
void addColumns(const Band& band, QStringList& out) {
    for (const ReportLine& line : band.lines)
        for (const ReportItem& item : line.items) {
            const bool usesColumn = item.kind == ReportItem::Kind::Field || item.kind == ReportItem::Kind::Sum ||
                                    (item.kind == ReportItem::Kind::Count && !item.name.isEmpty());
            if (usesColumn && !out.contains(item.name, Qt::CaseInsensitive)) out << item.name;
        }
}
}  // namespace

QStringList ReportDefinition::columnsUsed() const {
    QStringList out;
    for (const QString& c : sortColumns)
        if (!out.contains(c, Qt::CaseInsensitive)) out << c;
    for (const ReportGroup& g : groups) {
        if (!out.contains(g.column, Qt::CaseInsensitive)) out << g.column;
        addColumns(g.header, out);
        addColumns(g.footer, out);
    }
    for (const Band* band : {&pageHeader, &reportHeader, &detail, &reportFooter, &pageFooter}) addColumns(*band, out);
    return out;
}

}  // namespace kl::report
