#pragma once

struct StatoRendicontiII;

// The portrait page of sections 3 and 4 of the form: the operator line, the
// bank account for the payment (DatiIntestazione 12 to 16, the values in one
// column after "Intestazione del conto :  "), the self-certification with
// the declared total in euro (CalcolaTotale's whole lire divided by 1936.27,
// "#,##0.00") and the advances (entry 17), and the implementing body's
// signatures. The offsets are 0 and -396.9 at its start, -340.2 and -396.9
// after its foot; the page asks "Stampare?" in the "FUNZIONARIO" and "DEBUG"
// run modes. After CalcolaTotale has shown its failure the page stops with
// the conversion error of the empty total (13), its job left open for the
// caller to discard; printer errors reach the caller too.
void StSezione3_4(StatoRendicontiII& stato);
