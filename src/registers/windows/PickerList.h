#pragma once

#include "platform/base/Variant.h"

#include <QString>

#include <memory>

class QTableView;

namespace kl {
class RecordsetModel;
}

// The list of a decoding-table picker (TabComu, TabNaz): every row of its
// query on KL5500.mdb shown in a read-only grid, the first row current, and
// the search by the beginning of a name that the picker's search box types.
class PickerList {
public:
    // Reads the rows of `sorgente` into `griglia`. Errors of the query reach
    // the caller.
    PickerList(QTableView* griglia, const QString& sorgente);
    ~PickerList();
    PickerList(const PickerList&) = delete;
    PickerList& operator=(const PickerList&) = delete;

    // The first row, in list order, whose column `colonna` begins with
    // `inizio` (letter case ignored; every character of `inizio` taken as
    // itself) becomes current. False when none does.
    bool cerca(const QString& inizio, int colonna);

    // The cell of the current row; Null when the list has no current row.
    kl::Variant valoreCorrente(int colonna) const;
    // The same as text, empty for Null.
    QString testoCorrente(int colonna) const;

private:
    QTableView* griglia_;
    std::unique_ptr<kl::RecordsetModel> righe_;
};
