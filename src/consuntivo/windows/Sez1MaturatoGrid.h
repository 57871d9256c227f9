#pragma once

#include "consuntivo/Sez1MaturatoMacrovoci.h"

class QTableWidget;

// The closing maturato grid of the section-1 windows (GrdMaturato): one row
// per macro-item, its short description and its public maturato.

// Two columns and the heading row only: "" and "Maturato Pubblico", 7470
// and 3465 twips wide, the first aligned left, the second right; the first
// narrowed to what the second leaves of the grid's width.
void PreparaGrigliaMaturato(QTableWidget* griglia);

// Appends a row per macro-item after those the grid holds: the amount as
// "L. " and the lire (euro x 1936.27 to the whole lira, halves to even,
// "###,###,###,##0") when `lire`, otherwise "E. " and the euro
// ("###,###,##0.00"); both cells on the window background.
void AggiungiRigheMaturato(QTableWidget* griglia, const MaturatoMacrovoci& maturato, bool lire);
