#pragma once

#include <QString>

// The activity status pop-ups: which activities of a dossier have their
// expenses declared for a period (SituazioneCorsi), and which activities of
// the final report are reported in section 1 (SituazioneCorsiRend).

// The dossier and the declaration period whose state SituazioneCorsi shows.
struct PeriodoSituazione {
    QString numPratica;
    QString annoSolare;
    int periodo = 0;  // 1, 2, 3, or 99 for the closing declaration
};

// The choice of the context window, not confirmed yet: its dossier, its
// calendar year and its period item ("CHIUSURA" is period 99, any other
// item the number it starts with).
PeriodoSituazione PeriodoDaSceltaSelezion(const QString& numPratica, const QString& annoSolare,
                                          const QString& quadrimestre);

// The working context in force (g_NumPratica, g_AnnoSolare, g_QuadrimestreNum).
PeriodoSituazione PeriodoDelContesto();

// Empties the work table Situazione_Corsi and fills it with one row per
// activity of the dossier whose type the final report of the current
// directive covers (g_TipoAttRendiconto): the twelve columns copied from
// Corsi and DichiarazioneCosti, "EFFETTUATA" when Spese_Sostenute holds a
// row of the activity for that calendar year and period, else "NON
// EFFETTUATA". One transaction: a failure leaves the table as it was and
// reaches the caller.
void RiempiSituazioneCorsi(const PeriodoSituazione& periodo);

// The caption of the last column of SituazioneCorsi: "Chiusura" for the
// closing period, else "Dichiarazione Costi"; an empty list keeps
// "Dichiarazione Costi" whatever the period.
QString IntestazioneDichiarazioneCosti(int periodo, bool elencoVuoto);

// The record source of SituazioneCorsi's grid.
QString SorgenteSituazioneCorsi();

// The record source of SituazioneCorsiRend's grid: the rows of
// QuerySituazioneCorsi of the working context's dossier (operator, year,
// directive, dossier) whose activity is one of the final report's
// (ElencoAttivitaPerTipo), ordered by IdAttivita.
QString SorgenteSituazioneCorsiRend();
