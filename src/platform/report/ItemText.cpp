#include "platform/report/ItemText.h"

#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"

namespace kl::report {

namespace {

QString shown(const Variant& value, const QString& format) {
    if (!format.isEmpty()) return Format(value, format);
    if (value.isNull() || value.isEmpty()) return {};
    return CStr(value);
}

Variant columnTotal(const ReportItem& item, const ItemContext& c) {
    const int column = item.name.isEmpty() ? -1 : c.rows.columnIndex(item.name);
    if (item.kind == ReportItem::Kind::Count && column < 0) return Variant(c.to - c.from);
    double sum = 0;
    int count = 0;
    for (int r = c.from; r < c.to; ++r) {
        const Variant& v = c.rows.rows[size_t(r)][column];
        if (v.isNull() || v.isEmpty()) continue;
        ++count;
        if (item.kind == ReportItem::Kind::Sum) sum += CDbl(v);
    }
    return item.kind == ReportItem::Kind::Sum ? Variant(sum) : Variant(count);
}

}  // namespace

QString itemText(const ReportItem& item, const ItemContext& c) {
    switch (item.kind) {
    case ReportItem::Kind::Text: return item.text;
    case ReportItem::Kind::PageNumber: return item.text + QString::number(c.page);
    case ReportItem::Kind::Parameter: return shown(Variant(c.parameters.value(item.name.toLower())), item.format);
    case ReportItem::Kind::Field:
        if (c.row < 0) return {};
        return shown(c.rows.rows[size_t(c.row)][c.rows.columnIndex(item.name)], item.format);
    case ReportItem::Kind::Sum:
    case ReportItem::Kind::Count: return shown(columnTotal(item, c), item.format);
    }
    return {};
}

bool sameGroupValue(const Variant& a, const Variant& b) {
    const bool aNull = a.isNull() || a.isEmpty();
    const bool bNull = b.isNull() || b.isEmpty();
    if (aNull || bNull) return aNull == bNull;
    if (a.isString() || b.isString()) return CStr(a).compare(CStr(b), Qt::CaseInsensitive) == 0;
    return a.numberValue() == b.numberValue();
}

}  // namespace kl::report
