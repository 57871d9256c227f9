#include "platform/db/TsvWriter.h"

#include "platform/db/Recordset.h"
#include "platform/db/ValueRules.h"

#include <QStringList>
#include <QTextStream>

namespace kl {

QString tsvCell(const Variant& value) {
    if (value.isNull() || value.isEmpty()) return QString();
    if (value.type() == Variant::Type::Binary) return QString::fromLatin1(value.bytesValue().toHex());
    QString text = db::textForField(value);
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    return text;
}

void writeTsv(Recordset& rs, QTextStream& out) {
    QStringList cells;
    for (int i = 0; i < rs.fieldCount(); ++i) cells << rs.fieldName(i);
    out << cells.join(QLatin1Char('\t')) << '\n';
    if (rs.recordCount() == 0) return;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        cells.clear();
        for (int i = 0; i < rs.fieldCount(); ++i) cells << tsvCell(rs.field(i));
        out << cells.join(QLatin1Char('\t')) << '\n';
    }
}

}  // namespace kl
