#pragma once

#include "platform/print/PrintJob.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace kl::report {

// A report as its definition file describes it: where its rows come from,
// how they are grouped and what each band prints. Positions and sizes are
// twips, x from the left edge of the printable area.

enum class Align { Left, Right, Center };

// One thing printed on a line of a band.
struct ReportItem {
    enum class Kind {
        Text,        // a fixed text
        Field,       // a column of the current row
        Parameter,   // the value of a report parameter
        Sum,         // the sum of a column over the band's rows
        Count,       // the number of the band's rows (with a column: its non-Null values)
        PageNumber,  // the page number, after the item's text
    };
    Kind kind = Kind::Text;
    QString text;    // Text: the text; PageNumber: what stands before the number
    QString name;    // the column (Field, Sum, Count) or the parameter
    QString format;  // a Format pattern for the value; empty: its plain text
    double x = 0;
    // The column the text is aligned in. Without a width, a left-aligned
    // text starts at x, a right-aligned one ends at x, a centred one is
    // centred on x. A left-aligned text wider than its width is cut at the
    // last character that fits (the first one is always printed); the
    // others are never cut.
    double width = 0;
    Align align = Align::Left;
    PrintFont font;
};

// A printed line of a band, or a horizontal rule.
struct ReportLine {
    enum class Kind { Row, Rule };
    Kind kind = Kind::Row;
    double height = 0;              // 0: as high as its tallest font (a rule: 120 twips)
    std::vector<ReportItem> items;  // Row
    double x1 = 0;                  // Rule: from x1 to x2; x2 0 is the right edge
    double x2 = 0;
};

struct Band {
    std::vector<ReportLine> lines;
    bool isEmpty() const { return lines.empty(); }
};

// The rows are grouped by the value of a column; the header is printed
// before the first row of each group, the footer after its last.
struct ReportGroup {
    QString column;
    Band header;
    Band footer;
};

struct ReportParameterDef {
    QString name;
    QString defaultValue;  // shown when the run gives no value
};

struct ReportDefinition {
    QString name;
    Orientation orientation = Orientation::Portrait;
    PrintFont font;  // the report's font; items may change it

    // The table or stored query of the data file the rows come from, and
    // the names under which the selection formula may name its fields.
    QString source;
    QStringList formulaTables;
    // Row order after the group columns.
    QStringList sortColumns;

    std::vector<ReportParameterDef> parameters;

    Band pageHeader;
    Band reportHeader;
    std::vector<ReportGroup> groups;  // outermost first
    Band detail;
    Band reportFooter;
    Band pageFooter;

    const ReportParameterDef* parameter(const QString& name) const;
    // Every column the bands and groups name, for checking against the data.
    QStringList columnsUsed() const;
};

}  // namespace kl::report
