#pragma once

#include "platform/base/Variant.h"

#include "platform/print/PrintJob.h"

#include <QString>

struct R1PageState;

// The small services every R/1 page shares (positions on the printer of
// kl::printer(), twips, 567 to the centimetre). None sets the font name: the
// pages select "Courier New" first.

// Sets the current x so that the text, printed next, is centred on the
// printable width: half that width minus half the text's width rounded to
// whole twips (halves to the even number). Nothing else changes.
void CentraTestoStampa(const QString& testo);

// The page header on row 1 cm: the date (bold, size 8) at 0.7 cm, either
// the print date g_DataDichiarazione or the day of printing as "dd/mm/yyyy"
// (the state's DataTestata), the mark DicituraStampa (size 10, underlined) at
// 17.6 cm, or ending at the right edge of the printable width when it would
// run past it, the form's TitoloModulo ("Mod. R/1", size 8) at 9.9 cm. Leaves size 8, bold and
// underline off; starts no page.
void StampaIntestazionePagina(const R1PageState& stato);

// The start of an R/1 page: the grid offsets (twips), the printer readied
// (PreparaStampanteR1, in the given orientation), "Courier New" size 9 not
// bold, and the page header, which leaves size 8.
void ApriPaginaR1(R1PageState& stato, double offsetX, double offsetY,
                  kl::Orientation orientamento = kl::Orientation::Portrait);

// The signature blocks: captions on y (absolute twips) at x + 0.7, 7.5 and
// 14.6 cm, then the dotted lines at x + 0.7, 6.9 and 14.5 cm on the line
// below the captions moved down by `gap` twips. Fonts as they are.
void StampaFirmeSoggettoAttuatore(double x, double y, double gap);
void StampaFirmeRevisore(double x, double y, double gap);

// The signature line at the foot of a page: a black bar from (OffsetX,
// OffsetY + 24.9 cm) 19 cm long and 0.04 cm thick, and under it the
// implementing body's signature block with its captions at OffsetY +
// 25.5 cm and its dotted lines 1 cm below the line after them. Prints no
// page number and leaves the page open.
void StampaFirmaPiePagina(const R1PageState& stato);

// Sets the window's progress bar and yields to the message loop once.
void AggiornaAvanzamento(const R1PageState& stato, int percentuale);
// Sets the window's status line (nothing without a window).
void ImpostaStatoStampa(const R1PageState& stato, const QString& testo);
// The status line of a print that has reached its end: `testo` now, and
// once the print run has ended with its PDF file written, "Stampa effettuata
// nel file FILE." (TestoStampaEffettuata) in its place. A file that cannot
// be written leaves it to the run's caller, which tells the printer error.
void ImpostaStatoFineStampa(const R1PageState& stato, const QString& testo);

// How the pause between sections spends its time: yielding to the message
// loop, so that the window keeps repainting and answering, or blocking the
// user-interface thread for the whole wait.
enum class AttesaR1 { CedendoIlCiclo, SenzaCedere };

// The pause between sections: the given seconds on the program's monotonic
// clock (a change of the clock of the day, midnight included, does not
// shorten it; tests install a clock that does not wait); none for 0 or
// less, and none when the printer writes a file (PDF).
void Attendi(int secondi, AttesaR1 modo = AttesaR1::CedendoIlCiclo);

// "/" when the value is not Null (an empty text included), else "".
QString BarraSeValorizzato(const kl::Variant& valore);

// The plural of a teacher type's description (TipoDocenti): its last
// character replaced by "I"; "" for a type without a row or a Null or empty
// description. Database errors reach the caller.
QString DescrizioneTipoDocentiPlurale(int tipoDocente);
