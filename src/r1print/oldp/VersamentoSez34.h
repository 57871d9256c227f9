#pragma once

struct StatoRendicontiP;

// The page of sections 3 and 4 of the older P-layout R/1: the operator line,
// the bank account for the payment (DatiStampa 12 to 16, the values in one
// column after "Intestazione del conto :  "), the self-certification with
// the declared total in euro (CalcolaTotale's whole lire divided by
// 1936.27, "#,##0.00") and the advances (entry 17), and the training body's
// signatures. After CalcolaTotale has shown its failure the c) line prints
// its label without an amount and the page is completed. OffsetX becomes 0
// and OffsetY is kept as found; the page is printed in every run mode and
// leaves the offsets at -340.2 and -396.9. Printer errors reach the caller.
void StSezione3_4(StatoRendicontiP& stato);
