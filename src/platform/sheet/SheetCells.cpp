#include "platform/sheet/SheetCells.h"

#include "platform/sheet/CellText.h"
#include "platform/sheet/SheetErrors.h"

#include <QXmlStreamReader>

namespace kl::sheet {

namespace {

bool isTrue(QStringView value) { return value == u"1" || value == u"true"; }

// The type of a cell, the few types the sheets use shared rather than one
// text each per cell.
QString cellType(QStringView type) {
    static const QString known[] = {QStringLiteral("s"), QStringLiteral("n"), QStringLiteral("str"),
                                    QStringLiteral("b"), QStringLiteral("e"), QStringLiteral("inlineStr"),
                                    QStringLiteral("d")};
    if (type.isEmpty()) return QString();
    for (const QString& k : known)
        if (type == k) return k;
    return type.toString();
}

int styleAttribute(const QXmlStreamAttributes& attributes, const QString& name = QStringLiteral("s")) {
    const QStringView s = attributes.value(name);
    bool ok = false;
    const int style = s.toInt(&ok);
    return ok && style >= 0 ? style : -1;
}

}  // namespace

SheetCells::SheetCells(const QByteArray& part, const QString& path) : document_(QString::fromUtf8(part)) {
    parse(path);
}

void SheetCells::parse(const QString& path) {
    QXmlStreamReader xml(document_);
    Row* row = nullptr;
    int rowNumber = 0;
    qsizetype rowStart = 0;
    int lastColumn = 0;
    bool inData = false;
    while (!xml.atEnd()) {
        const qsizetype before = xml.characterOffset();
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && inData) {
            if (xml.name() == u"row" && row) {
                row->start = rowStart;
                row->length = xml.characterOffset() - rowStart;
                row = nullptr;
            } else if (xml.name() == u"sheetData") {
                dataEnd_ = xml.characterOffset();
                inData = false;
            }
            continue;
        }
        if (token != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (!inData) {
            if (xml.name() == u"col") {
                const int first = attributes.value(QStringLiteral("min")).toInt();
                const int last = attributes.value(QStringLiteral("max")).toInt();
                if (first > 0 && last >= first)
                    columns_.push_back({first, last, styleAttribute(attributes, QStringLiteral("style"))});
            } else if (xml.name() == u"sheetData" && dataStart_ < 0) {
                dataStart_ = before;
                prefix_ = xml.prefix().isEmpty() ? QString() : xml.prefix().toString() + QLatin1Char(':');
                inData = true;
            }
            continue;
        }
        if (xml.name() == u"row") {
            const int previous = rows_.empty() ? 0 : rows_.rbegin()->first;
            bool ok = true;
            rowNumber = attributes.hasAttribute(QStringLiteral("r")) ? attributes.value(QStringLiteral("r")).toInt(&ok)
                                                                     : previous + 1;
            if (!ok || rowNumber <= previous || rowNumber > kMaxRow)
                raiseUnreadable(path, QStringLiteral("row %1 out of place").arg(attributes.value(QStringLiteral("r"))));
            row = &rows_[rowNumber];
            for (const QXmlStreamAttribute& a : attributes)
                row->attributes.append({a.qualifiedName().toString(), a.value().toString()});
            for (const QXmlStreamNamespaceDeclaration& n : xml.namespaceDeclarations())
                row->attributes.append(
                    {n.prefix().isEmpty() ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + n.prefix().toString(),
                     n.namespaceUri().toString()});
            if (isTrue(attributes.value(QStringLiteral("customFormat")))) row->style = styleAttribute(attributes);
            rowStart = before;
            lastColumn = 0;
        } else if (xml.name() == u"c" && row) {
            SheetCell cell;
            if (attributes.hasAttribute(QStringLiteral("r"))) {
                const std::optional<CellRef> ref = parseCellRef(attributes.value(QStringLiteral("r")));
                if (!ref || ref->row != rowNumber)
                    raiseUnreadable(path,
                                    QStringLiteral("cell %1 out of place").arg(attributes.value(QStringLiteral("r"))));
                cell.column = ref->column;
            } else {
                cell.column = lastColumn + 1;
            }
            if (cell.column <= lastColumn || cell.column > kMaxColumn)
                raiseUnreadable(path, QStringLiteral("cell %1 out of place").arg(cellName({cell.column, rowNumber})));
            lastColumn = cell.column;
            cell.style = styleAttribute(attributes);
            cell.type = cellType(attributes.value(QStringLiteral("t")));
            while (xml.readNextStartElement()) {
                if (xml.name() == u"v") {
                    cell.value = xml.readElementText();
                    cell.hasValue = true;
                } else if (xml.name() == u"is") {
                    cell.value = readStringItem(xml);
                    cell.hasValue = true;
                } else {
                    xml.skipCurrentElement();  // the formula, extensions
                }
            }
            if (xml.hasError()) break;
            cell.start = before;
            cell.length = xml.characterOffset() - before;
            row->cells.emplace(cell.column, std::move(cell));
        }
    }
    if (xml.hasError()) raiseUnreadable(path, xml.errorString());
    if (dataStart_ < 0 || dataEnd_ < 0) raiseUnreadable(path, QStringLiteral("the sheet holds no cells"));
}

const SheetCell* SheetCells::cell(const CellRef& ref) const {
    const auto row = rows_.find(ref.row);
    if (row == rows_.end()) return nullptr;
    const auto found = row->second.cells.find(ref.column);
    return found == row->second.cells.end() ? nullptr : &found->second;
}

int SheetCells::inheritedStyle(const CellRef& ref) const {
    if (const auto row = rows_.find(ref.row); row != rows_.end() && row->second.style >= 0) return row->second.style;
    for (const ColumnStyle& c : columns_)
        if (ref.column >= c.first && ref.column <= c.last) return c.style;
    return -1;
}

void SheetCells::setCell(const CellRef& ref, const SheetCell& cell) {
    Row& row = rows_[ref.row];
    if (cell.xml.isEmpty()) {
        row.cells.erase(ref.column);
    } else {
        SheetCell& put = row.cells[ref.column];
        put = cell;
        put.start = -1;  // written from its own element from now on
    }
    row.changed = true;
    changed_ = true;
}

void SheetCells::appendRow(QString& out, int number, const Row& row) const {
    if (!row.changed) {
        out += QStringView(document_).mid(row.start, row.length);
        return;
    }
    out += QLatin1Char('<') + prefix_ + QStringLiteral("row r=\"") + QString::number(number) + QLatin1Char('"');
    // The span of the row's cells is only a hint to readers: it goes, since
    // the cells changed.
    for (const auto& [name, value] : row.attributes)
        if (name != u"r" && name != u"spans")
            out += QLatin1Char(' ') + name + QStringLiteral("=\"") + xmlEscaped(value) + QLatin1Char('"');
    out += QLatin1Char('>');
    for (const auto& [column, cell] : row.cells) {
        if (cell.start >= 0)
            out += QStringView(document_).mid(cell.start, cell.length);
        else
            out += cell.xml;
    }
    out += QStringLiteral("</") + prefix_ + QStringLiteral("row>");
}

QByteArray SheetCells::part() const {
    QString out;
    out.reserve(document_.size());
    out += QStringView(document_).left(dataStart_);
    out += QLatin1Char('<') + prefix_ + QStringLiteral("sheetData>");
    for (const auto& [number, row] : rows_) appendRow(out, number, row);
    out += QStringLiteral("</") + prefix_ + QStringLiteral("sheetData>");
    out += document_.mid(dataEnd_);
    return out.toUtf8();
}

}  // namespace kl::sheet
