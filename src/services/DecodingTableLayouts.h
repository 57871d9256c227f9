#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The decoding files and the tables they fill: the one definition of each
// file's layout. Field k of a line goes to the k-th column; the columns are
// the table's own columns in the order the database gives them (the
// installed schema and the structure upgrade), which the tests check
// against these lists.
struct TracciatoTabellaDecodifica {
    QString file;  // in the program folder
    QString tabella;
    QStringList colonne;            // the columns the file's fields fill, in order
    int numeroChiavi = 0;           // the first columns are the key
    QList<bool> chiaviTesto;        // per key column: matched as quoted text
    bool svuotaInOgniModo = false;  // emptied before loading in both modes
};

// The twenty decoding files, in the order they are processed.
const QList<TracciatoTabellaDecodifica>& TracciatiTabelleDecodifica();
