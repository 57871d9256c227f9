#pragma once

#include <QString>

// SubTotaliQP, the receipts database's work table of the print of the CIF
// quote shares by annuality: per item and sub-item of the seat's CIF shares
// of one annuality (QryRiepilogoCIFSede, every dossier), the sub-total in
// lire (SubTotaleQP, euro x 1936.27 rounded half to even) and in euro
// (SubTotaleQPEuro), credit notes subtracted (their lire total rounded row by
// row), and the annuality's total (TotaleAnnualita) on every row. Rows are
// written by position with the station "KL5500"; the table is emptied of
// every station's rows first. On g_dbVX7310 opened by the caller, in one
// transaction; errors reach the caller with the table as it was.
void CalcolaSubTotaliQP(const QString& AnnualitaCIF);
