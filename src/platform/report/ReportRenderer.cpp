#include "platform/report/ReportRenderer.h"

#include "platform/print/Printer.h"
#include "platform/report/ItemText.h"
#include "platform/report/ReportErrors.h"

#include <algorithm>

namespace kl::report {

namespace {

constexpr double RuleHeight = 120;

// The rows a band is printed for: its current row and the rows its totals
// run over.
struct Scope {
    int row = -1;
    int from = 0;
    int to = 0;
};

class Renderer {
public:
    Renderer(const ReportDefinition& d, const ReportRows& rows, const ParameterValues& p, Printer& printer)
        : def_(d), rows_(rows), parameters_(p), printer_(printer) {}

    void run() {
        printer_.setOrientation(def_.orientation);
        footerHeight_ = height(def_.pageFooter);
        const int n = rows_.size();
        const int first = n > 0 ? 0 : -1;
        startPage(first);
        printBand(def_.reportHeader, {first, 0, n});
        printGroups(0, 0, n);
        printBand(def_.reportFooter, {n - 1, 0, n});
        finishPage();
    }

private:
    void printGroups(size_t level, int from, int to) {
        if (level == def_.groups.size()) {
            for (int r = from; r < to; ++r) printBand(def_.detail, {r, r, r + 1});
            return;
        }
        const ReportGroup& group = def_.groups[level];
        const int column = rows_.columnIndex(group.column);
        for (int start = from; start < to;) {
            int end = start + 1;
            while (end < to && sameGroupValue(value(start, column), value(end, column))) ++end;
            printBand(group.header, {start, start, end});
            printGroups(level + 1, start, end);
            printBand(group.footer, {end - 1, start, end});
            start = end;
        }
    }

    const Variant& value(int row, int column) const { return rows_.rows[size_t(row)][column]; }

    void startPage(int row) {
        y_ = 0;
        printLines(def_.pageHeader, {row, 0, 0});
        bodyTop_ = y_;
    }

    void finishPage() {
        y_ = std::max(y_, printer_.scaleHeight() - footerHeight_);
        printLines(def_.pageFooter, {lastRow_, 0, 0});
    }

    void printBand(const Band& band, const Scope& scope) {
        if (band.isEmpty()) return;
        const double h = height(band);
        if (y_ + h > printer_.scaleHeight() - footerHeight_ && y_ > bodyTop_) {
            finishPage();
            printer_.newPage();
            ++page_;
            startPage(scope.row);
        }
        printLines(band, scope);
        if (scope.row >= 0) lastRow_ = scope.row;
    }

    void printLines(const Band& band, const Scope& scope) {
        for (const ReportLine& line : band.lines) {
            const double h = lineHeight(line);
            if (line.kind == ReportLine::Kind::Rule) {
                const double x2 = line.x2 > 0 ? line.x2 : printer_.scaleWidth();
                printer_.line(line.x1, y_ + h / 2, x2, y_ + h / 2);
            } else {
                const ItemContext context{rows_, parameters_, scope.row, scope.from, scope.to, page_};
                for (const ReportItem& item : line.items) printItem(item, itemText(item, context));
            }
            y_ += h;
        }
    }

    void printItem(const ReportItem& item, const QString& whole) {
        if (whole.isEmpty()) return;
        printer_.setFont(item.font);
        // A left-aligned text wider than its column is cut at its last
        // character that fits, so that it never runs into the next column;
        // a right-aligned or centred one (an amount) is never cut.
        QString text = whole;
        if (item.align == Align::Left && item.width > 0 && printer_.textWidth(text) > item.width) {
            qsizetype fits = 1, wider = text.size();  // the first characters that fit, that do not
            while (wider - fits > 1) {
                const qsizetype n = (fits + wider) / 2;
                (printer_.textWidth(text.left(n)) <= item.width ? fits : wider) = n;
            }
            text.truncate(fits);
        }
        const double w = printer_.textWidth(text);
        double x = item.x;
        if (item.align == Align::Right)
            x += item.width - w;
        else if (item.align == Align::Center)
            x += (item.width - w) / 2;
        printer_.setCurrentX(x);
        printer_.setCurrentY(y_);
        printer_.printInLine(text);
    }

    double lineHeight(const ReportLine& line) {
        if (line.height > 0) return line.height;
        if (line.kind == ReportLine::Kind::Rule) return RuleHeight;
        printer_.setFont(def_.font);
        double h = printer_.textHeight();
        for (const ReportItem& item : line.items) {
            printer_.setFont(item.font);
            h = std::max(h, printer_.textHeight());
        }
        return h;
    }

    double height(const Band& band) {
        double h = 0;
        for (const ReportLine& line : band.lines) h += lineHeight(line);
        return h;
    }

    const ReportDefinition& def_;
    const ReportRows& rows_;
    const ParameterValues& parameters_;
    Printer& printer_;
    double y_ = 0;
    double bodyTop_ = 0;
    double footerHeight_ = 0;
    int page_ = 1;
    int lastRow_ = -1;
};

void checkColumns(const ReportDefinition& definition, const ReportRows& rows) {
    QStringList missing;
    for (const QString& column : definition.columnsUsed())
        if (rows.columnIndex(column) < 0) missing << column;
    if (!missing.isEmpty())
        raiseReportError(err::FieldNotFound, QStringLiteral("%1 nei dati del report %2")
                                                 .arg(missing.join(QStringLiteral(", ")), definition.name));
}

}  // namespace

void renderReport(const ReportDefinition& definition, const ReportRows& rows, const ParameterValues& parameters,
                  Printer& printer) {
    checkColumns(definition, rows);
    Renderer(definition, rows, parameters, printer).run();
}

}  // namespace kl::report
