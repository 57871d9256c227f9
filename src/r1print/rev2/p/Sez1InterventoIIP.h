#pragma once

struct StatoStampaIIP;

// The row from which a section-1 row goes to a new landscape sheet, in
// tenths of a centimetre of the sheet: a row starting there or lower would
// reach the rule of the page end (ChiudiPaginaSez1, 19.3 cm on the sheet).
inline constexpr double kDecimiFondoIIP = 188;

// The landscape section-1 page of the handicap intervention at the current
// row of rsStampa (a row of Qry_Interventi_CorsiPadre; it is not moved):
// the P form's intervention page on this form's sheet. The column and
// trainee titles span the four column groups, " II Revisione" included,
// while the page's rules and bars stop before that column, which takes
// nothing. Each sheet ends with ChiudiPaginaSez1; a cost row starting at
// kDecimiFondoIIP or lower goes to a new sheet under the heading and the
// column titles without durations, and the rows there print bold as those
// titles leave them; the totals, the signatures and the officials' block
// each go whole to a new sheet when they would reach that row; no note on
// reduced parameters. Landscape whatever the
// previous page left. Errors reach the caller; a directive structure other
// than "S" and "N" ends the program.
void StampaSez1Intervento(StatoStampaIIP& stato);
