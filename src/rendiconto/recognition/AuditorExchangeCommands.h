#pragma once

// The auditor-phase menu's spreadsheet commands around the quote-share
// export and the recognised-amount import (maintenance/exchange).

// "Esporta DatiGiustificativi su Excel": the confirmation (Yes and No,
// empty title); then the workbook export when the template
// RiservatoAiRevisori.xls is there (else its message) and opens as a
// workbook, otherwise the offer of the text export (title "Esportazione dati
// Giustificativi di spesa."). The export's answer "annulla" ends silently,
// the empty text tells that the .xls (or .txt) file could not be made, a
// name tells where the file was made. Errors reach the caller.
void EsportaDatiGiustificativiRevisori();

// "Importa quota Riconosciuta da Excel": the reminder that the function is
// for the auditors only ("Sezione ad Accesso Riservato."), then the import,
// which asks, checks and reports by itself.
void ImportaRiconosciutoRevisori();
