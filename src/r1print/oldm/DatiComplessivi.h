#pragma once

struct StatoRendiconti;

// The page "DATI COMPLESSIVI DELLA CONVENZIONE / ATTO DI ADESIONE" of the
// older M-layout R/1 from the driver's one-row totals: under MATURATO the
// closing declarations' hours (RsOre) and trainees (RsAllievi fields 0 and
// 1) and the sum of the closing expected values (TotaleValoreAtteso, "Diverso
// per centro di costo" below 0); under CONSUNTIVO and RICONOSCIUTO (dots
// unless self-certified) the reported and recognised figures; the spending
// by macro-item of the structure's rows (approved as the reported
// activities' budgets give it, MacrovociApprovateR1,
// macro-item 17 " approvato " and out of the total but under directive 1;
// each declared group with its recognised row of the same group), the
// totals, the client companies' other co-financing and contributions when
// the dossier manages them; the signatures (the auditor's only when
// self-certified). A spending row from 14175 twips on goes to a new page
// under the page's own title and the column headings. Every page ends with
// ChiudiPagina. A structure other than "S" and "N" shows the structure
// message and ends the program. Errors reach the caller.
void StampaDatiComplessivi(StatoRendiconti& stato);
