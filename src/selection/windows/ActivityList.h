#pragma once

#include <QComboBox>
#include <QList>

// Fills an activity selector's list: a blank first line, then one line per
// row, with the activities' numbers kept in parallel (IdAttivitaElenco), so
// that a line's number is found by its index rather than parsed back from
// its text. Row is any type with `testo` and `IdAttivita`.
template <class Row>
void RiempiElencoAttivita(QComboBox* elenco, QList<qint32>& IdAttivitaElenco, const QList<Row>& righe) {
    elenco->clear();
    IdAttivitaElenco.clear();
    elenco->addItem(QString());
    IdAttivitaElenco << 0;
    for (const Row& riga : righe) {
        elenco->addItem(riga.testo);
        IdAttivitaElenco << riga.IdAttivita;
    }
}
