#pragma once

#include "platform/base/Variant.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <memory>

namespace kl {

class Database;

// The one model of the program's data-bound grids: the rows of a query (a
// table or stored query name, or a select in the original dialect) on an
// open database handle, read-only. The columns are the query's, in its
// order, headed by the field names; a cell shows its value through Format
// with the column's pattern (none: the value's plain text), a Null cell
// shows nothing. The rows are read when the model is made and again on
// requery(); between the two the grid shows what it read.
//
//   RecordsetModel model(g_dbKL5500, "SELECT DenCorso, DataInizio FROM Corsi");
//   model.setColumnFormat("DataInizio", "dd/mm/yyyy");
//   view->setModel(&model);
//
// Errors of the query (AppError with the engine's number) reach the caller
// of the constructor or of requery(); after a failed requery the model is
// empty.
class RecordsetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    RecordsetModel(std::shared_ptr<Database> database, QString source, QObject* parent = nullptr);

    // Reads the rows again; on another handle (a database reopened since).
    void requery();
    void setDatabase(std::shared_ptr<Database> database) { database_ = std::move(database); }

    // The Format pattern of a column, by position or by field name (3265
    // when the query has no such field).
    void setColumnFormat(int column, const QString& pattern);
    void setColumnFormat(const QString& fieldName, const QString& pattern);

    // A Yes/No column shown as a tick box (ticked for True), by field name
    // (3265 when the query has no such field), instead of "True"/"False".
    void setColumnTicked(const QString& fieldName);

    // The heading of a column, by position, in place of its field name.
    void setColumnHeading(int column, const QString& heading);

    // The alignment of a column's cells, by position (the view's default
    // when none is set).
    void setColumnAlignment(int column, Qt::Alignment alignment);

    // The value of a cell as read (Null included).
    Variant value(int row, int column) const;
    QString fieldName(int column) const { return names_.value(column); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    int columnNamed(const QString& fieldName) const;

    std::shared_ptr<Database> database_;
    QString source_;
    QStringList names_;
    QList<QList<Variant>> rows_;
    QHash<int, QString> formats_;
    QHash<int, QString> headings_;
    QHash<int, Qt::Alignment> alignments_;
    QSet<int> ticked_;
};

}  // namespace kl
