#pragma once

#include <QString>

// Creates the maturato grid table "TabGrdMaturatoQR" or its work copy
// "TabGrdMaturatoQR_Provvi" when no table of exactly that name (letter case
// included) exists. Its eleven columns, in this binding order: IdAttivita
// Long required, Periodo Byte, AnnoSolare Integer, Cod_Gruppo Byte,
// Cod_Spesa Byte, Descr_Breve Text(30) required and refusing the empty text,
// parametroEuro Double, Ore Integer, Val_Att Integer, Tot_Spesa Double,
// Tot_SpesaPieno Double; index "PrimaryKey" (primary, unique, nulls not
// ignored) on IdAttivita, Periodo, AnnoSolare, Cod_Gruppo, Cod_Spesa. The
// table and its key are created in one transaction: a failure leaves no
// table behind. A table that exists is left as it is.
//
// True when the table exists at the end. On an error: "Errore in
// TabGrdMaturatoQR - number - description" (OK, the program's title) and
// false; the caller then ends the program.
bool CreaTabGrdMaturatoQR(const QString& nomeTabella);

// The table made when missing, for a reader or a writer that finds none (a
// database where no maturato was computed yet); when it cannot be made the
// program ends after CreaTabGrdMaturatoQR's message.
void AssicuraTabGrdMaturatoQR(const QString& nomeTabella);
// Both tables so: the work copy, then the grid.
void AssicuraTabelleGrdMaturatoQR();
