#pragma once

struct StatoRendiconti;

// The page of sections 3 and 4 of the older M-layout R/1: the operator line,
// the bank account for the payment (DatiRendiconto 12 to 16, the values in
// one column after "Intestazione del conto :  "), the self-certification
// with the declared total in euro (CalcolaTotale's whole lire divided by
// 1936.27, "#,##0.00") and the advances (element 17), and the training
// body's signatures. After CalcolaTotale has shown its failure the c) line
// prints its label without an amount and the page is completed. OrigineX
// becomes 0 and OrigineY is kept as found; the page is printed in every run
// mode and leaves the origins at -340.2 and -396.9. Printer errors reach the
// caller.
void StSezione3_4(StatoRendiconti& stato);
