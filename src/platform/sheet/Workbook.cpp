#include "platform/sheet/Workbook.h"

#include "platform/base/AppError.h"
#include "platform/sheet/CellReference.h"
#include "platform/sheet/CellText.h"
#include "platform/sheet/SheetCells.h"
#include "platform/sheet/SheetErrors.h"
#include "platform/sheet/WorkbookIndex.h"
#include "platform/sheet/WorkbookStyles.h"
#include "platform/sheet/XlsxPackage.h"

#include <QLocale>

#include <cmath>

namespace kl {

namespace {

// The longest text a cell holds.
constexpr qsizetype kMaxCellText = 32767;
// Days between the 1900 and the 1904 date systems.
constexpr double k1904Offset = 1462;

sheet::CellRef refOf(const QString& cell) {
    const std::optional<sheet::CellRef> ref = sheet::parseCellRef(cell);
    if (!ref) sheet::raiseWorkbookError(QStringLiteral("'%1' names no cell").arg(cell));
    return *ref;
}

QString numberText(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }

}  // namespace

struct Workbook::Parts {
    explicit Parts(const QString& path) : package(path), index(sheet::indexWorkbook(package)) {
        cells = std::make_unique<sheet::SheetCells>(package.read(index.sheetPart), path);
        if (!index.sharedStringsPart.isEmpty())
            sharedStrings = sheet::readSharedStrings(package.read(index.sharedStringsPart), path);
        styles = std::make_unique<sheet::WorkbookStyles>(index.stylesPart.isEmpty() ? QByteArray()
                                                                                    : package.read(index.stylesPart),
                                                         path);
    }

    sheet::XlsxPackage package;
    sheet::WorkbookIndex index;
    QStringList sharedStrings;
    std::unique_ptr<sheet::SheetCells> cells;
    std::unique_ptr<sheet::WorkbookStyles> styles;

    // A cell element of the sheet: its tag with the reference, the style
    // and the type, and what goes inside.
    QString cellXml(const sheet::CellRef& ref, int style, const QString& type, const QString& inside) const {
        const QString& p = cells->prefix();
        QString xml = QLatin1Char('<') + p + QStringLiteral("c r=\"") + sheet::cellName(ref) + QLatin1Char('"');
        if (style >= 0) xml += QStringLiteral(" s=\"") + QString::number(style) + QLatin1Char('"');
        if (!type.isEmpty()) xml += QStringLiteral(" t=\"") + type + QLatin1Char('"');
        if (inside.isEmpty()) return xml + QStringLiteral("/>");
        return xml + QLatin1Char('>') + inside + QStringLiteral("</") + p + QStringLiteral("c>");
    }
    QString valueXml(const QString& text) const {
        const QString& p = cells->prefix();
        return QLatin1Char('<') + p + QStringLiteral("v>") + text + QStringLiteral("</") + p + QStringLiteral("v>");
    }
};

Workbook::Workbook(const QString& path) : parts_(std::make_unique<Parts>(path)) {}

Workbook::~Workbook() = default;

QString Workbook::activeSheet() const { return parts_->index.sheetName; }

Variant Workbook::value(const QString& cell) const {
    const sheet::CellRef ref = refOf(cell);
    const sheet::SheetCell* c = parts_->cells->cell(ref);
    if (!c || !c->hasValue) return Variant();
    const QString& path = parts_->package.path();
    if (c->type == u"s") {
        bool ok = false;
        const int index = c->value.trimmed().toInt(&ok);
        if (!ok || index < 0 || index >= parts_->sharedStrings.size())
            sheet::raiseUnreadable(path, QStringLiteral("cell %1 names no shared text").arg(cell));
        return Variant(parts_->sharedStrings[index]);
    }
    if (c->type == u"inlineStr" || c->type == u"str" || c->type == u"e") return Variant(c->value);
    if (c->type == u"b") return Variant(c->value.trimmed() == u"1" || c->value.trimmed() == u"true");
    if (c->type == u"d") {
        const QDateTime date = QDateTime::fromString(c->value.trimmed(), Qt::ISODate);
        if (!date.isValid()) sheet::raiseUnreadable(path, QStringLiteral("cell %1 holds no date").arg(cell));
        return Variant(date);
    }
    bool ok = false;
    const double number = c->value.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        sheet::raiseUnreadable(path, QStringLiteral("cell %1 holds no number").arg(cell));
    if (parts_->styles->isDateStyle(c->style)) {
        const double serial = parts_->index.date1904 ? number + k1904Offset : number;
        try {
            return Variant::fromDateSerial(serial);
        } catch (const AppError&) {
            return Variant(number);  // beyond the calendar: the number it is
        }
    }
    return Variant(number);
}

void Workbook::setValue(const QString& cell, const Variant& value) {
    const sheet::CellRef ref = refOf(cell);
    const sheet::SheetCell* existing = parts_->cells->cell(ref);
    sheet::SheetCell c;
    c.column = ref.column;
    c.style = existing ? existing->style : parts_->cells->inheritedStyle(ref);
    switch (value.type()) {
    case Variant::Type::Empty:
    case Variant::Type::Null:
        // An empty cell keeps its format; one without format is no cell at all.
        if (c.style >= 0) c.xml = parts_->cellXml(ref, c.style, QString(), QString());
        break;
    case Variant::Type::String: {
        if (value.stringValue().size() > kMaxCellText)
            sheet::raiseWorkbookError(QStringLiteral("The text for cell %1 is longer than a cell holds").arg(cell));
        const QString& p = parts_->cells->prefix();
        c.type = QStringLiteral("inlineStr");
        c.value = value.stringValue();
        c.hasValue = true;
        c.xml = parts_->cellXml(ref, c.style, c.type,
                                QLatin1Char('<') + p + QStringLiteral("is><") + p +
                                    QStringLiteral("t xml:space=\"preserve\">") +
                                    sheet::xmlEscaped(sheet::encodeCellText(c.value)) + QStringLiteral("</") + p +
                                    QStringLiteral("t></") + p + QStringLiteral("is>"));
        break;
    }
    case Variant::Type::Boolean:
        c.type = QStringLiteral("b");
        c.value = value.boolValue() ? QStringLiteral("1") : QStringLiteral("0");
        c.hasValue = true;
        c.xml = parts_->cellXml(ref, c.style, c.type, parts_->valueXml(c.value));
        break;
    case Variant::Type::Date: {
        if (parts_->index.stylesPart.isEmpty())
            sheet::raiseWorkbookError(
                QStringLiteral("The workbook has no cell formats for the date of cell %1").arg(cell));
        c.style = parts_->styles->dateStyle(c.style);
        const double serial = value.dateSerial() - (parts_->index.date1904 ? k1904Offset : 0);
        c.value = numberText(serial);
        c.hasValue = true;
        c.xml = parts_->cellXml(ref, c.style, QString(), parts_->valueXml(c.value));
        break;
    }
    case Variant::Type::Binary:
        sheet::raiseWorkbookError(QStringLiteral("A binary value cannot be put in cell %1").arg(cell));
    default: {
        const double number = value.numberValue();
        if (!std::isfinite(number))
            sheet::raiseWorkbookError(QStringLiteral("The value for cell %1 is no finite number").arg(cell));
        c.value = numberText(number);
        c.hasValue = true;
        c.xml = parts_->cellXml(ref, c.style, QString(), parts_->valueXml(c.value));
        break;
    }
    }
    parts_->cells->setCell(ref, c);
}

void Workbook::save() {
    if (parts_->cells->changed()) parts_->package.replace(parts_->index.sheetPart, parts_->cells->part());
    if (parts_->styles->changed()) parts_->package.replace(parts_->index.stylesPart, parts_->styles->part());
    parts_->package.save();
}

}  // namespace kl
