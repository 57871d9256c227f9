#pragma once

#include <QString>

struct R1PageState;

// The furniture of the section-1 pages (activity, intervention, overall
// data): headings, column titles and trainee sub-titles on the grid.

// Whether a section-1 row carries the approved expected value: under a
// project-structured directive (g_StrutturaProgetto "S") the merged rows
// (ProgrAccorp > 0), under "N" the principal ones (ProgrAccorp < 1). Any
// other structure shows the structure message and ends the program.
bool ControllaStrutturaDirettiva(int ProgrAccorp);

// The heading of an activity page from the current row of rsStampa (a row
// of Qry_Corsi_Componenti); Null fields print as empty texts. An empty
// CodAzione prints "---" under structure "S", nothing under "N", and ends
// the program under any other.
void StampaTestataSez1Attivita(const R1PageState& stato);

// The heading of an intervention page from the current row of rsStampa (a
// row of Qry_Interventi_CorsiPadre): its code line cut after 56 characters,
// and the parent course on its own line.
void StampaTestataSez1Intervento(const R1PageState& stato);

// The column titles: `primoGruppo` over the first amount group (the
// current forms' approved figures, the older form's accrued ones), then
// "CONSUNTIVO" and "RICONOSCIUTO"; with ConDurata also the "Durata" row,
// which sets the three "Tot." anchors of the state. Without it the font is
// left bold and the anchors keep their values.
void StampaTitoliColonneSez1(R1PageState& stato, bool ConDurata,
                             const QString& primoGruppo = QStringLiteral("PREVENTIVO"));

// "Maschi", "Femmine" and "Tot." of the declared and the recognised groups
// on the absolute row Y (twips).
void StampaAllieviPerSesso(const R1PageState& stato, double Y);

// The largest period-60 value (Val_Att_e_Ore) of the course at the current
// row of rsStampa over the items that count both for the total hours and
// the expected value; 0 when there is none.
int CalcolaConcorreValoreAttesoSTR1(const R1PageState& stato);
