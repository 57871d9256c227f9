#pragma once

#include <QString>

struct DatiDichiarazioneConsuntivo;

namespace kl {
class Printer;
}

// The consuntivo self-declaration, one page drawn on the program's printer.

// The INI key (section "STAMPA CONSUNTIVO") of the regional-law citation
// that the declaration's sentence on the authorised activities names; the
// page prints it exactly as stored.
inline const QString kSezioneStampaConsuntivo = QStringLiteral("STAMPA CONSUNTIVO");
inline const QString kChiaveLeggeRegionale = QStringLiteral("LEGGEREGIONALE");

// Draws the page of the record on the printer, without ending the job:
// "Courier New" throughout, every position a whole number of millimetres n
// placed at (n - 2) x 56.7 twips, the rows without a position following the
// font's line height, the print kind at (150, 20) and the 28 bars of the
// stamp box and of the table as black boxes 5 twips thick.
void DisegnaDichiarazioneConsuntivo(kl::Printer& stampante, const DatiDichiarazioneConsuntivo& dati,
                                    const QString& leggeRegionale);

// Gathers the record of the working dossier (RaccogliDatiDichiarazioneConsuntivo,
// nothing drawn before it is complete; false at once when it could not be
// gathered, its failure told), then prints as every print does
// (EseguiStampa: no printer or a PDF file that exists is asked about first,
// and a refusal prints nothing: false): draws the page on kl::printer() and
// ends the job; then "Stampa dei dati di consuntivo effettuata" and true.
// The pointer is busy meanwhile. Traps nothing: an error while gathering
// reaches the caller with nothing printed; one while drawing discards the
// job (no half page reaches the printer) and then reaches the caller.
bool StampaDichiarazioneConsuntivo(const QString& TipoStampaConsuntivo);
