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
