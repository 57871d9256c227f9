#pragma once

#include <QString>
#include <QtGlobal>

// The comparisons of the recognised amounts of the client-company window at
// riconosciuto (g_IdAttivita, working-context directive and year) with the
// activity's other figures. Each text is empty when nothing was found,
// otherwise what the checks before saving show. Amounts in the texts as
// "###,###.00", or "plain" (the number's default text). Empty sums and
// amounts count 0; the work copies are read for the current activity only.
// Database errors reach the caller.

// A macro-item is public when none of its spending items (the map's rows
// under the working directive and year) is financed by co-financing only
// (Centri_di_Costo_Spese.SoloCofinanziamento "S"), co-financing-only when
// none is not; a macro-item the map does not list is both.
bool MacrovoceSez1Pubblica(quint8 Cod_Gruppo_M, quint8 Cod_Spesa_M);                 // map Cdc_Ms
bool MacrovoceAttivitaPubblica(quint8 Cod_Gruppo_M, quint8 Cod_Spesa_M);             // map Cdc_Ms_Attivita
bool MacrovoceAttivitaSoloCofinanziamento(quint8 Cod_Gruppo_M, quint8 Cod_Spesa_M);  // map Cdc_Ms_Attivita

// The section-1 public total (Riconosciuti) against the activity's public
// macro-items (exactly), then the section-1 private total against the
// companies' co-financing-only macro-items (to the cent).
QString VerificaTotaliPubbliciPrivatiSez1();
// Directive 4 of 2013: the grand totals, public and private together.
QString VerificaTotaleComplessivoSez1();
// The companies' co-financing (from trainees' income and other) within the
// activity's recognised total (each sum to the cent; equality passes).
bool VerificaSommaCofinanziamenti();
// Each company's recognised public share (AziendeCorsi60_Provvi) against its
// rideterminato one (period-60 declaration row; raised by a fifth when the
// activity has the flat-rate CIF share, read on the receipts database in
// the shared mode): the companies over by more than 0.1, one a line; for
// directive 4 of 2013 the difference of the totals instead. A share not
// computed yet (empty) is reported, never passed; a company without its
// stage-60 row is compared with 0.
QString VerificaPubblicoRiconosciutoRideterminato();
// The first company whose co-financing from trainees' income passes its
// maximum by more than 0.01, with that maximum.
QString VerificaMassimoCofRedditoAllievi();
