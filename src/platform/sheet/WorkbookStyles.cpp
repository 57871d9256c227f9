#include "platform/sheet/WorkbookStyles.h"

#include "platform/sheet/CellText.h"
#include "platform/sheet/SheetErrors.h"

#include <QXmlStreamReader>

namespace kl::sheet {

namespace {

// The built-in number format of a short date ("m/d/yyyy", shown by the
// spreadsheet program in the user's own short-date form).
constexpr int kShortDateFormat = 14;

bool isBuiltInDate(int id) {
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58);
}

}  // namespace

bool isDateFormat(int numFmtId, const QString& formatCode) {
    if (formatCode.isEmpty()) return isBuiltInDate(numFmtId);
    // Only the first section (positive numbers) decides.
    bool quoted = false;
    int bracket = 0;
    for (qsizetype i = 0; i < formatCode.size(); ++i) {
        const QChar c = formatCode[i];
        if (quoted) {
            if (c == u'"') quoted = false;
            continue;
        }
        if (c == u'"') {
            quoted = true;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i;  // the next character stands for itself
        } else if (c == u'[') {
            ++bracket;
            // Elapsed time ([h], [mm], [ss]) is a time.
            const QChar n = i + 1 < formatCode.size() ? formatCode[i + 1].toLower() : QChar();
            if (n == u'h' || n == u'm' || n == u's') return true;
        } else if (c == u']') {
            bracket = qMax(0, bracket - 1);
        } else if (bracket == 0) {
            if (c == u';') return false;
            const QChar l = c.toLower();
            if (l == u'd' || l == u'm' || l == u'y' || l == u'h' || l == u's') return true;
            if (l == u'g' && formatCode.mid(i, 7).compare(QStringLiteral("General"), Qt::CaseInsensitive) == 0) i += 6;
        }
    }
    return false;
}

WorkbookStyles::WorkbookStyles(const QByteArray& part, const QString& path)
    : document_(QString::fromUtf8(part)), path_(path) {
    if (part.isEmpty()) return;
    QXmlStreamReader xml(document_);
    bool inCellXfs = false;
    while (!xml.atEnd()) {
        const qsizetype before = xml.characterOffset();
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && inCellXfs && xml.name() == u"cellXfs") {
            cellXfsInnerEnd_ = before;
            cellXfsEnd_ = xml.characterOffset();
            inCellXfs = false;
            continue;
        }
        if (token != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == u"numFmt") {
            formatCodes_[a.value(QStringLiteral("numFmtId")).toInt()] =
                a.value(QStringLiteral("formatCode")).toString();
        } else if (xml.name() == u"cellXfs" && cellXfsStart_ < 0) {
            cellXfsStart_ = before;
            cellXfsInnerStart_ = xml.characterOffset();
            prefix_ = xml.prefix().isEmpty() ? QString() : xml.prefix().toString() + QLatin1Char(':');
            for (const QXmlStreamAttribute& attribute : a)
                cellXfsAttributes_.append({attribute.qualifiedName().toString(), attribute.value().toString()});
            inCellXfs = true;
        } else if (xml.name() == u"xf" && inCellXfs) {
            cellFormats_.push_back(a.value(QStringLiteral("numFmtId")).toInt());
        }
    }
    if (xml.hasError()) raiseUnreadable(path, xml.errorString());
}

bool WorkbookStyles::isDateStyle(int style) const {
    if (style < 0 || style >= int(cellFormats_.size())) return false;
    const int id = cellFormats_[size_t(style)];
    const auto code = formatCodes_.find(id);
    return isDateFormat(id, code == formatCodes_.end() ? QString() : code->second);
}

int WorkbookStyles::dateStyle(int preferred) {
    if (isDateStyle(preferred)) return preferred;
    for (int s = 0; s < int(cellFormats_.size()); ++s)
        if (isDateStyle(s)) return s;
    if (cellXfsStart_ < 0 || cellXfsEnd_ < 0)
        raiseWorkbookError(QStringLiteral("The workbook '%1' has no cell formats for a date").arg(path_));
    cellFormats_.push_back(kShortDateFormat);
    ++added_;
    return int(cellFormats_.size()) - 1;
}

QByteArray WorkbookStyles::part() const {
    if (!changed()) return document_.toUtf8();
    QString out = document_.left(cellXfsStart_);
    out += QLatin1Char('<') + prefix_ + QStringLiteral("cellXfs");
    for (const auto& [name, value] : cellXfsAttributes_) {
        const QString shown = name == u"count" ? QString::number(cellFormats_.size()) : value;
        out += QLatin1Char(' ') + name + QStringLiteral("=\"") + xmlEscaped(shown) + QLatin1Char('"');
    }
    out += QLatin1Char('>');
    // A cellXfs written empty and closed in its own tag has no inside.
    if (cellXfsInnerEnd_ > cellXfsInnerStart_)
        out += document_.mid(cellXfsInnerStart_, cellXfsInnerEnd_ - cellXfsInnerStart_);
    for (int i = 0; i < added_; ++i)
        out += QLatin1Char('<') + prefix_ +
               QStringLiteral(
                   "xf numFmtId=\"%1\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
                   "applyNumberFormat=\"1\"/>")
                   .arg(kShortDateFormat);
    out += QStringLiteral("</") + prefix_ + QStringLiteral("cellXfs>");
    out += document_.mid(cellXfsEnd_);
    return out.toUtf8();
}

}  // namespace kl::sheet
