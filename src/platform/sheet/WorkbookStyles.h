#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <map>
#include <vector>

namespace kl::sheet {

// Whether a number format shows a date or a time: the built-in formats of
// dates and times, or a format code with day, month, year, hour or second
// placeholders outside quoted texts and brackets ("dd/mm/yyyy", "[$-410]d
// mmmm yyyy"); "General", "0.00" and "#,##0.00 €" are not.
bool isDateFormat(int numFmtId, const QString& formatCode);

// The cell formats of a workbook (its styles part): which of them show
// dates, and one more date format when a date must be written where none
// is. Everything else in the part stays as it was.
class WorkbookStyles {
public:
    // An empty part: a workbook without styles. `path` names the workbook in
    // error messages (kWorkbookError for a part that is not well-formed).
    WorkbookStyles(const QByteArray& part, const QString& path);

    bool isDateStyle(int style) const;
    // A cell format that shows dates: `preferred` when it does, else the
    // first of the workbook that does, else a new one (the short-date
    // format) added to the part. kWorkbookError for a workbook without
    // styles.
    int dateStyle(int preferred);

    bool changed() const { return added_ > 0; }
    QByteArray part() const;

private:
    QString document_;
    QString path_;
    QString prefix_;
    std::map<int, QString> formatCodes_;
    std::vector<int> cellFormats_;  // the number format of each cell format
    QList<QPair<QString, QString>> cellXfsAttributes_;
    qsizetype cellXfsStart_ = -1;
    qsizetype cellXfsInnerStart_ = -1;
    qsizetype cellXfsInnerEnd_ = -1;
    qsizetype cellXfsEnd_ = -1;
    int added_ = 0;
};

}  // namespace kl::sheet
