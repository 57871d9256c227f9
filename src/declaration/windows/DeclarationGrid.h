#pragma once

#include "platform/base/Variant.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

class QTableView;
class GridCaptions;

namespace kl {
class RecordsetModel;
}

// A read-only grid of the declaration window over a query of KL5500.mdb
// (the original's data control and its bound grid): the query's columns in
// its order, with the captions, display formats and hidden columns the
// window gives by field name, kept when the source changes.
class DeclarationGrid {
public:
    explicit DeclarationGrid(QTableView* vista);
    ~DeclarationGrid();
    DeclarationGrid(const DeclarationGrid&) = delete;
    DeclarationGrid& operator=(const DeclarationGrid&) = delete;

    // A new source, read at once. Errors of the query reach the caller.
    // As with the original's data control, the first row is then the
    // current one.
    void imposta(const QString& sorgente);
    // The rows read again (nothing without a source), the first current.
    void aggiorna();

    void intestazione(const QString& campo, const QString& testo);
    void formato(const QString& campo, const QString& pattern);
    void mostra(const QString& campo, bool visibile);
    // Hides every column but these.
    void mostraSolo(const QSet<QString>& campi);

    QTableView* vista() const { return vista_; }
    int righe() const;
    bool vuota() const { return righe() == 0; }
    QString sorgente() const { return sorgente_; }
    // The cell of the current row by position (the dialogs read the grid
    // so); Null without a current row.
    kl::Variant cellaCorrente(int colonna) const;
    // A cell by row and position; Null outside the rows read.
    kl::Variant cella(int riga, int colonna) const;
    // Makes the first row whose cells at the positions hold these numbers
    // the current one; false when no row has them.
    bool posiziona(const QList<QPair<int, double>>& valori);

private:
    void applica();
    void primaRiga();

    QTableView* vista_;
    GridCaptions* intestazioni_;
    std::unique_ptr<kl::RecordsetModel> righe_;
    QString sorgente_;
    QHash<QString, QString> testi_;
    QHash<QString, QString> formati_;
    QHash<QString, bool> visibili_;
    std::optional<QSet<QString>> soli_;
};
