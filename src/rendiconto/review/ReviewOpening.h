#pragma once

#include <QString>

// What the quote-share review window reads and writes when it opens.

// The window is read-only: the local Corsi (g_dbKL5500) has a row of the
// dossier whose RendicontoTrasmesso is true. Errors reach the caller.
bool PraticaBloccataRendicon(const QString& NumPratica);

// The defaults the window writes into the receipts database at every
// opening, read-only or not, on g_cnVX7310 as the caller left it open and in
// one transaction (a failure writes none of them and reaches the caller):
//  - every quote share of the dossier's activities (receipts-database
//    Corsi) whose RiconosciutoQuotaParte is Null gets its QuotaParteEuro;
//  - the flat-rate CIF receipt of the working operator (g_GrupOpe,
//    g_Operatore; "000000", annuality "0000") without DataQuietanza is paid
//    today; other operators' receipts are left alone;
//  - every flat-rate CIF share ("000000") of the dossier's activities whose
//    TotDocumentiCif is Null gets ContaDocumentiCIF of its annuality.
// Rows that already hold a value keep it.
void ScriviPredefinitiQuoteParte(const QString& NumPratica);

// The distinct receipts (ProgrGiustificativo) of GiustifSede with the CIF
// annuality, over the whole receipts database (g_cnVX7310); 0 for none.
int ContaDocumentiCIF(const QString& AnnualitaCIF);
