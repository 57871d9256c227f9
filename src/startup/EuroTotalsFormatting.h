#pragma once

// Brings Totale_Spesa_Euro of every Consuntivi row, then of every
// Riconosciuti row, to its value formatted by the database engine with the
// pattern "###0.00" (10.127 becomes 10.13, 10.1 stays 10.1; Null stays
// Null). Both updates run with the fail-on-error option in one transaction:
// an error changes neither table and reaches the caller, so the start-up
// stops before it deletes the patch marker and the next start repeats the
// formatting.
void FormattaTotaliEuro();
