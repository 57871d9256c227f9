#pragma once

struct StatoStampaIIP;

// The portrait page of sections 3 and 4 of the form: the operator line, the
// bank account for the payment (DatiStampa 12 to 16, the values in one
// column after "Intestazione del conto :  "), the self-certification with
// the declared total in euro (CalcolaTotale's whole lire divided by 1936.27,
// "#,##0.00") and the advances (entry 17), and the implementing body's
// signatures. MargineX is 0 and MargineY as the previous page left it (0
// when no page has been printed yet), then -340.2 and -396.9 after its
// foot; the page asks "Stampare?" in the "FUNZIONARIO" and "DEBUG" run
// modes. After CalcolaTotale has shown its failure the c) line ends without
// an amount and the page is completed. Printer errors reach the caller.
void StSezione3_4(StatoStampaIIP& stato);
