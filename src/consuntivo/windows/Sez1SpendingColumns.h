#pragma once

#include <initializer_list>

class QTableView;

// The widths of a section-1 grid's columns, in twips; the `elastica` one
// (a description) never wider than what the other shown columns leave of
// the grid, so that the figures beside it are seen without scrolling.
struct LarghezzaColonna {
    int colonna;
    int twips;
};
void LarghezzeColonne(QTableView& griglia, std::initializer_list<LarghezzaColonna> colonne, int elastica);

// A statement grid: the description (column 7) at most `descrizioneTwips`
// wide, the two total columns (9 and 10, the shown ones) `importoTwips`
// each.
void LarghezzeColonneSpese(QTableView& griglia, int descrizioneTwips, int importoTwips);
