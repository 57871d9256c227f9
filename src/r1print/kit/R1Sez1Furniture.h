#pragma once

#include <QString>

#include <optional>

struct R1PageState;

// The furniture of the section-1 pages (activity, intervention, overall
// data): headings, column titles and trainee sub-titles on the grid.

// Whether a section-1 row carries the approved expected value: under a
// project-structured directive (g_StrutturaProgetto "S") the merged rows
// (ProgrAccorp > 0), under "N" the principal ones (ProgrAccorp < 1). Any
// other structure shows the structure message and ends the program.
bool ControllaStrutturaDirettiva(int ProgrAccorp);

// Lines 1 and 2 of the section-1 headings, bold: `titolo` at (0.7 cm,
// 2.3 cm) and the operator, convention, objective and directive of the
// heading data at (2.2 cm, 2.7 cm).
void StampaTitoloSez1(const R1PageState& stato, const QString& titolo);

// The heading of an activity page from the current row of rsStampa (a row
// of Qry_Corsi_Componenti); Null fields print as empty texts. An empty
// CodAzione prints "---" under structure "S", nothing under "N", and ends
// the program under any other.
void StampaTestataSez1Attivita(const R1PageState& stato);

// The heading of an intervention page from the current row of rsStampa (a
// row of Qry_Interventi_CorsiPadre): its code line cut after 56 characters,
// and the parent course on its own line.
void StampaTestataSez1Intervento(const R1PageState& stato);

// The frame of the hours table: a rule at 4.8 cm, the group titles
// `primoGruppo` (over the first amount group: the current forms' approved
// figures, the older form's accrued ones), "CONSUNTIVO" and "RICONOSCIUTO"
// (bold) at 5.0 cm, and " II Revisione" at 21.2 cm when the state's table
// has that column, rules at 5.5 and 6.2 cm, from 0.2 cm to the state's
// FineTabellaSez1 (19.3 cm unless the form says). Leaves the font bold.
void StampaCorniceOreSez1(const R1PageState& stato, const QString& primoGruppo = QStringLiteral("PREVENTIVO"));

// The frame and, with ConDurata, the "Durata" row, which sets the three
// "Tot." anchors of the state (a fourth "Tot." at 20.0 cm, without an
// anchor, over the " II Revisione" column). Without it the font is left bold and the
// anchors keep their values.
void StampaTitoliColonneSez1(R1PageState& stato, bool ConDurata,
                             const QString& primoGruppo = QStringLiteral("PREVENTIVO"));

// Where the two "Tot." trainee titles start, absolute twips.
struct InizioTotaliAllievi {
    double consuntivo = 0;
    double riconosciuto = 0;
};

// The right ends of the six trainee titles, absolute twips.
struct ColonneAllieviSez1 {
    double maschiConsuntivo = 0;
    double femmineConsuntivo = 0;
    double totConsuntivo = 0;
    double maschiRiconosciuto = 0;
    double femmineRiconosciuto = 0;
    double totRiconosciuto = 0;
};

// "Maschi", "Femmine" and "Tot." of the declared and the recognised groups
// on the absolute row Y (twips), in the font in force: "Maschi" at 9.4 and
// 14.9 cm, "Femmine" at 11.1 and 16.4 cm, "Tot." at 13.0 and 18.4 cm or
// where `inizioTot` says; over the " II Revisione" column the three titles
// again at 20.4, 21.9 and 23.9 cm. Each title ends its line; returns where
// each of the first six ended on it.
ColonneAllieviSez1 StampaAllieviPerSesso(const R1PageState& stato, double Y,
                                         std::optional<InizioTotaliAllievi> inizioTot = std::nullopt);

// The largest period-60 value (Val_Att_e_Ore) of the course at the current
// row of rsStampa over the items that count both for the total hours and
// the expected value; 0 when there is none.
int CalcolaConcorreValoreAttesoSTR1(const R1PageState& stato);
