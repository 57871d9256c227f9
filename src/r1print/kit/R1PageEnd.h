#pragma once

#include <QString>

struct R1PageState;

// The end of an R/1 page. Every page is a print job of its own; each section
// prints its foot at its own place and some ask, in some run modes, whether
// the page is to be printed at all: the sections pass their values.

// Who is asked "Stampare?" (title "Solo in modalità FUNZIONARIO.") before
// the page goes to the printer; No throws the page away.
enum class DomandaStampa {
    Mai,                // the page is always printed
    Funzionario,        // asked in the "FUNZIONARIO" run mode
    FunzionarioODebug,  // asked in the "FUNZIONARIO" and "DEBUG" run modes
};

// Where a section prints its foot, grid centimetres: "Pag." at (xPag, riga),
// the page number at (xNumero, riga), the version "(" g_Versione ")" on the
// same row ending flush with the printable width.
struct PiedePaginaR1 {
    double xPag = 9.0;
    double xNumero = 10.0;
    double riga = 28.10;
};

// Prints the foot: "Pag.", NumPagina as a printed number (a blank for its
// sign), then adds one to NumPagina, and the version flush right.
void StampaPiedePaginaR1(R1PageState& stato, const PiedePaginaR1& piede);

// The foot of the section-2, 3-4 and 5-C pages: the offsets become
// -340.2 and -396.9 twips (and stay so after the page), then the foot on
// row `riga`: "Pag." at 9.6 cm (9.0 cm of the sheet) and the page number at
// `xNumero` cm of the sheet (unless said 10.0, at 10.6 on the offsets).
void StampaPiedePaginaSpostato(R1PageState& stato, double riga, double xNumero = 10.0);

// Ends the job: asks as `domanda` says; Yes (or no question) sends the page
// to the printer, No discards it.
void ChiudiLavoroR1(DomandaStampa domanda);

// The page end of the section-1 pages: with ConRiga a rule from (0, 26.40)
// to (19.50, 26.44), then the foot at 9.00 / 10.00 cm on row 28.10 cm and
// the end of the job in every run mode.
void SaltoPagina(R1PageState& stato, bool ConRiga);

// A page or an amount of the R/1 that could not be read, its cause told by
// the routine that could not read it: the print is not made. Raises the
// printer error 482 naming what is missing ("Errore della stampante: stampa
// interrotta, MANCANTE. La stampa non è stata eseguita."); the print run
// then writes no file and the window says no print done.
[[noreturn]] void StampaR1Interrotta(const QString& mancante);
