#pragma once

#include <QList>
#include <QStringList>

class QTableWidget;

// The grids that code fills row by row: the header row holds the captions,
// the widths are given in twips.
void preparaGrigliaFlessibile(QTableWidget* griglia, const QStringList& intestazioni, const QList<int>& larghezze);

// One row appended: the text of column `colonnaSinistra` to the left, the
// others to the right; the first `celleSfondo` cells (every cell when -1)
// in the window-background colour.
void aggiungiRigaFlessibile(QTableWidget* griglia, const QStringList& celle, int colonnaSinistra = 0,
                            int celleSfondo = -1);

// The maturato grids by spending item (seven columns: group, item, short
// description, "Param. Spesa", "Ore", "V.A." and the last heading given),
// a row's cells as the maturato readers give them, the first five in the
// window-background colour.
void preparaGrigliaMaturatoVoci(QTableWidget* griglia, const QString& ultimaIntestazione);
void aggiungiRigaMaturatoVoci(QTableWidget* griglia, const QStringList& celle);
