#pragma once

// The client companies' shares of the declaration's period, recomputed
// after the period's maturato was loaded into TabGrdMaturatoQR_Provvi, for
// the window's activity g_IdAttivita. A voucher course (path code 3) is left
// alone. Otherwise the share module runs (tag "RIDETERMINATO99" in
// g_Provenienza; the coefficient variant when the directive's
// UtilizzaCoeffIstr is exactly "S") on the total of the public items
// (TotaleSpeseSoloCofinanziamento) and rewrites QuotePubblichePrivatePeriodo;
// when it computed the shares, every co-financing-only item of the maturato
// (SoloCofinanziamento "S") takes the companies' whole private total, and
// the period's company rows of AziendeCorsiDichiarazioni_Provvi take their
// shares, in one transaction. When it failed (g_TotQuotePrivateCommittenti
// still -1, the module told the operator) neither is touched and the
// answer is false. Database errors reach the caller.
bool RicalcolaQuoteCommittentiPeriodo();
