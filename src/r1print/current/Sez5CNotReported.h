#pragma once

struct R1PageState;

// What a form chooses in the list of activities not reported; the default
// is the current M layout's.
struct OpzioniSez5C {
    // A numeric column (ProgrAccorp) is printed as the printer prints a
    // number: a blank for its sign before the digits and one after ("
    // 0 "), instead of its bare text.
    bool numeriConSegno = false;
    // A draft of the blank module (StampaBozza and g_StampaModuloVuoto)
    // prints one page with the heading and the page close and no row,
    // whatever the rows.
    bool soloTestataModuloVuoto = false;
    // Where the foot prints the page number, cm of the sheet.
    double xNumeroPagina = 10.0;
};

// Section 5-C of the R/1, "Sez. 5-C (Allegato)  ELENCO ATTIVITA' NON
// RENDICONTATE": one line per activity left out of the report (progressive,
// start year, merge number, title), 48 lines a page.

// Walks rsStampa (Corsi rows of the dossier not reported) from its first
// row to its end. Each page is its own job, asked "Stampare?" in the
// "FUNZIONARIO" and "DEBUG" run modes. Nothing for an empty recordset.
// Errors reach the caller.
void StampaSez5C(R1PageState& stato, const OpzioniSez5C& opzioni = {});

// The heading of a 5-C page with the dossier lines and the column titles;
// the offsets become 0 and -510.3 twips and each column's start is the
// printer's x before its title (PosXProgrAttivita ... PosXDenominazione).
void StampaTestataSez5C(R1PageState& stato);

// Closes a 5-C page: the rule at 24.9 cm and the signatures on the page's
// grid, then with the offsets at -340.2 and -396.9 twips the page number on
// row 27.8 cm (at `xNumero` cm of the sheet), and the end of the job.
void SaltoPaginaSez5(R1PageState& stato, double xNumero = 10.0);
