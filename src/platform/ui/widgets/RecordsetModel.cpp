#include "platform/ui/widgets/RecordsetModel.h"

#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace kl {

namespace {
// The original's "Item not found in this collection".
constexpr int ItemNotFound = 3265;
}  // namespace

RecordsetModel::RecordsetModel(std::shared_ptr<Database> database, QString source, QObject* parent)
    : QAbstractTableModel(parent), database_(std::move(database)), source_(std::move(source)) {
    requery();
}

void RecordsetModel::requery() {
    beginResetModel();
    names_.clear();
    rows_.clear();
    struct End {
        RecordsetModel& model;
        ~End() { model.endResetModel(); }
    } end{*this};
    auto rs = database_->openRecordset(source_, RecordsetType::Snapshot);
    QStringList names;
    for (int i = 0; i < rs->fieldCount(); ++i) names.append(rs->fieldName(i));
    QList<QList<Variant>> rows;
    rows.reserve(rs->recordCount());
    for (; !rs->eof(); rs->moveNext()) {
        QList<Variant> row;
        row.reserve(names.size());
        for (int i = 0; i < names.size(); ++i) row.append(rs->field(i));
        rows.append(std::move(row));
    }
    names_ = std::move(names);
    rows_ = std::move(rows);
}

void RecordsetModel::setColumnFormat(int column, const QString& pattern) {
    formats_.insert(column, pattern);
    if (!rows_.isEmpty() && column >= 0 && column < names_.size())
        emit dataChanged(index(0, column), index(static_cast<int>(rows_.size()) - 1, column));
}

int RecordsetModel::columnNamed(const QString& fieldName) const {
    for (int i = 0; i < names_.size(); ++i)
        if (names_[i].compare(fieldName, Qt::CaseInsensitive) == 0) return i;
    throw AppError(ItemNotFound, QStringLiteral("Elemento non trovato nell'insieme: ") + fieldName,
                   QStringLiteral("RecordsetModel"));
}

void RecordsetModel::setColumnFormat(const QString& fieldName, const QString& pattern) {
    setColumnFormat(columnNamed(fieldName), pattern);
}

void RecordsetModel::setColumnTicked(const QString& fieldName) {
    const int column = columnNamed(fieldName);
    ticked_.insert(column);
    if (!rows_.isEmpty()) emit dataChanged(index(0, column), index(static_cast<int>(rows_.size()) - 1, column));
}

Variant RecordsetModel::value(int row, int column) const {
    if (row < 0 || row >= rows_.size() || column < 0 || column >= names_.size()) return Variant::null();
    return rows_[row][column];
}

int RecordsetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RecordsetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(names_.size());
}

QVariant RecordsetModel::data(const QModelIndex& index, int role) const {
    if (index.isValid() && role == Qt::TextAlignmentRole && alignments_.contains(index.column()))
        return QVariant::fromValue(alignments_.value(index.column()));
    if (!index.isValid()) return {};
    const bool tick = ticked_.contains(index.column());
    if (tick && role == Qt::CheckStateRole) {
        const Variant v = value(index.row(), index.column());
        return v.isNull() ? QVariant() : QVariant(CBool(v) ? Qt::Checked : Qt::Unchecked);
    }
    if (role != Qt::DisplayRole) return {};
    const Variant v = value(index.row(), index.column());
    if (v.isNull() || tick) return QString();
    return Format(v, formats_.value(index.column()));
}

void RecordsetModel::setColumnAlignment(int column, Qt::Alignment alignment) {
    alignments_.insert(column, alignment);
    if (rowCount() > 0) emit dataChanged(index(0, column), index(rowCount() - 1, column), {Qt::TextAlignmentRole});
}

void RecordsetModel::setColumnHeading(int column, const QString& heading) {
    headings_.insert(column, heading);
    emit headerDataChanged(Qt::Horizontal, column, column);
}

QVariant RecordsetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return headings_.value(section, names_.value(section));
    return section + 1;
}

}  // namespace kl

#include "moc_RecordsetModel.cpp"
