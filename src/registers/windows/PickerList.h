#pragma once

#include "platform/base/Variant.h"

#include <QString>

#include <functional>
#include <memory>

class QTableView;

namespace kl {
class RecordsetModel;
}

// The list of a picker or search list (TabComu, TabNaz, AllElenco,
// DocElenco): every row of its query on KL5500.mdb shown in a read-only
// grid, the first row current, and the search by the beginning of a name
// that the window's search box types.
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
    // The first row whose column `colonna` is `valore` as a whole becomes
    // current. False when none is (the current row stays).
    bool posiziona(const QString& valore, int colonna);
    // A column headed by `titolo` in place of its field name.
    void intesta(int colonna, const QString& titolo);

    // The cell of the current row; Null when the list has no current row.
    kl::Variant valoreCorrente(int colonna) const;
    // The same as text, empty for Null.
    QString testoCorrente(int colonna) const;

private:
    // The first row whose cell of `colonna` passes `prova` becomes current.
    bool primaRiga(int colonna, const std::function<bool(const QString&)>& prova);

    QTableView* griglia_;
    std::unique_ptr<kl::RecordsetModel> righe_;
};
