#pragma once

#include <initializer_list>

class DeclarationGrid;
class QTableView;

// The consuntivo and riconosciuto statement grids: every column stays
// bound (the amount dialog and the grid's handlers read them by
// position); the user sees the description and the totals in lire
// ("Totale L.", Currency) and euro ("Totale E.", Standard), the euro one
// hidden until the grid is loaded with `euroNascosto`.
void PreparaGriglieSpeseSez1(std::initializer_list<DeclarationGrid*> griglie, bool euroNascosto = false);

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
