#pragma once

#include "menu/AnomalyListRows.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <Qt>

class QTableWidget;
class QWidget;

// What the anomaly list windows (VisCorsi, VisCorsiOre, VisCorsiBloccOre)
// share: their grid GrdCorsi, the main menu's wait panel and progress bar,
// and the print of their list.
namespace anomaly_window {

struct Colonna {
    QString intestazione;
    double larghezzaTwips;  // 0: the width left by the other columns
    Qt::Alignment allineamento;
};

// The grid reset to the header alone, with the columns given: headers,
// widths and horizontal alignments (every cell vertically centred).
void impostaGriglia(QTableWidget& griglia, const QList<Colonna>& colonne);

// The four activity columns: "Num.Corso", "Anno Inizio", "Accorp." centred,
// "Denominazione" left, `larghezzaDenominazione` twips wide.
QList<Colonna> colonneAttivita(double larghezzaDenominazione);

// One data row appended at the end of the grid.
void aggiungiRiga(QTableWidget& griglia, const QStringList& celle);

// The cells of every data row as the grid shows them.
QList<QStringList> righe(const QTableWidget& griglia);

// The progress of a list building on the main menu's ProgressBar1 (nothing
// when the main menu is not loaded).
AvanzamentoElenco avanzamentoMenu();

// The activation of an anomaly window: repaint, the main menu's wait panel
// hidden, the normal pointer, one pass of the message loop, the focus on
// `fuoco`.
void attiva(QWidget& finestra, QWidget& fuoco);

// Prints the list text in landscape under the hourglass pointer (the message
// loop run once before and after) and confirms "Stampa effettuata."
// (information icon, empty title) only when the print succeeded: a printer
// failure has been shown by the print itself.
void stampa(const QString& testo);

}  // namespace anomaly_window
