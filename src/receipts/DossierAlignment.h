#pragma once

#include <QString>

// Whether the receipts database still matches a dossier whose auditor has
// been requested, and the completeness checks of the final report.

// When the dossier has an auditor request (LeggiDataRichiestaRevisore) but
// some of its quote shares are not locked (RevisoreRichiesto other than "S";
// Null ones do not count), on a shared connection that it opens and closes:
//  - consuntivo coherent with the shares (VerificaCoerenzaConsuntivoPratica):
//    asks "Basi dati non allieneate" (Yes/No); Yes locks the shares, No ends
//    the program;
//  - otherwise, with the client-company consuntivo complete
//    (ConsuntivoCommittentiCompleto): tells the user, shows the coherence
//    report (temp_Verifica588.txt) in the text viewer and ends the program;
//  - otherwise tells the user that the client-company data are incomplete
//    and goes on, the shares left unlocked.
// Any other failure ends it silently, nothing changed.
void VerificaAllineamentoVX7310(const QString& NumPratica);

// For g_NumPratica, through the whole-table way in (g_dbVX7310, exclusive,
// closed again): the text of the first failing check - an unstamped receipt,
// a share without its recognised amount, a CIF share without its number of
// documents - or the empty text when the receipts are ready. Any failure
// (the exclusive opening refused above all) gives "La base dati di VX7310 non
// è accessibile in modalità esclusiva.".
QString VerificaGiustificativiVX7310();

// For g_NumPratica: the final report's seat fields (CodComRend, CAPSedeRend,
// IndirSedeRend, TelSedeRend, RiferimentoRend) are all non-empty, and, when
// AmmCoincide is False, the administrative seat's too. A failure (no
// Rendiconti row among them) shows "number - description" and gives False.
bool VerificaDatiSedeRendiconto();
