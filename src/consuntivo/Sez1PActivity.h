#pragma once

#include "platform/base/Variant.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// What the P-layout section-1 window decides about its activity when it is
// first activated, from the activity's Corsi row and the working context,
// without touching a control.

// The activity's kind: TipoAttivita "I" an intervention ("INTERVENTO
// HANDICAP"); "C" with ProgrAccorp 0 a principal course ("CORSO
// PRINCIPALE"); "C" merged into another (any other ProgrAccorp, Null
// included) by the directive's structure: "S" "CORSO DI PROGETTO", "N"
// "CORSO ACCORPATO", any other value stops the program with the structure
// message (strutturaDirettivaNonGestita). Any other type keeps `attuale`,
// the kind the selector gave.
QString TipologiaSez1P(const kl::Variant& TipoAttivita, const kl::Variant& ProgrAccorp,
                       const QString& StrutturaProgetto, const QString& attuale);

// The kind groups the consuntivo loading branches on: P the principal and
// project courses, A the merged course, H the intervention; Nessuno any
// other kind (nothing is loaded for it).
enum class GruppoSez1P { Nessuno, P, A, H };
GruppoSez1P GruppoTipologiaSez1P(const QString& TipologiaCorso);

// How the window opens read-only, if at all.
enum class SolaLetturaSez1P {
    No,
    // The activity's final report was transmitted (Corsi.RendicontoTrasmesso):
    // the window says so and opens on the mode's tab.
    Trasmesso,
    // At consuntivo, with the auditor requested or the consuntivo printed
    // (g_RevisoreRichiesto, g_ConsuntivoStampato), every activity of the
    // dossier decided (AttivitaNonRendicontateCommittenti) and the activity
    // either without client companies (AttivitaGestisceCommittenti False)
    // or with them handled in a dossier that manages them: silently.
    Committenti,
};
// The client-company rule reads the dossier only when the cheaper
// conditions hold. Database errors reach the caller.
SolaLetturaSez1P StatoSolaLetturaSez1P(bool rendicontoTrasmesso, const QString& ModoSezione, qint32 IdAttivita);

// What the consuntivo loading does by the activity's kind group and its
// report state Corsi.Rendicontato.
struct PianoConsuntivoP {
    // Tick and clear the withdrawal box, empty cause and date.
    bool azzeraRitiro = false;
    // Empty the typed boxes and propose the planned hours
    // (PreparaCampiConsuntivo).
    bool preparaCampi = false;
    // Show the stored declared hours, trainees and expected value.
    bool datiSalvati = false;
    // The work copy's preparation, "Inserisci" or "Modifica"; empty: the
    // work copy, the grid and the totals are left alone.
    QString modoProvvi;
    // The saved data may be deleted (cmdCancella).
    bool cancellabili = false;
    // Withdrawn by the operator: the box cleared then ticked, the stored
    // cause and date shown.
    bool ritirata = false;
};
// `consuntiviPresenti`: Consuntivi holds a row of the activity;
// `allieviSalvati`: RendAllM + RendAllF, 0 when either is Null.
//   ""  with rows: stored data, "Modifica", deletable
//   ""  without:   groups P and A propose the fields; stored data and
//                  deletable when some trainee was saved; "Inserisci"
//   "S":           stored data, "Modifica", deletable
//   "N":           groups P and A propose the fields; "Inserisci"; withdrawn
//   other, Null:   nothing
// The withdrawal is reset in the three reported states.
PianoConsuntivoP PianoCaricamentoConsuntivoP(GruppoSez1P gruppo, const kl::Variant& Rendicontato,
                                             bool consuntiviPresenti, qint32 allieviSalvati);

// A date field split for the three boxes of a date: the day, the month and
// the four-digit year of its "dd/mm/yyyy" text; all empty for Null.
struct CaselleData {
    QString giorno;
    QString mese;
    QString anno;
};
CaselleData CaselleDaData(const kl::Variant& data);

// What the riconosciuto loading does by the activity's kind group, its
// report state Corsi.Rendicontato and its certification Corsi.Certificato.
struct PianoRiconosciutoP {
    // Reported ("S"): the tab's boxes laid out by kind and the consuntivo
    // hours proposed.
    bool impagina = false;
    // Empty the tab's boxes and propose the consuntivo hours
    // (PreparaCampiRiconosciuto).
    bool preparaCampi = false;
    // Which stored recognised figures are shown.
    enum class Salvati {
        Nessuno,
        // Groups P and A the hours, trainees and expected value; group H
        // the trainees and expected value only.
        PerGruppo,
        // The hours, trainees and expected value whatever the group.
        Tutti,
    };
    Salvati salvati = Salvati::Nessuno;
    // The work copy's preparation, "Inserisci" or "Modifica"; empty: the
    // work copy, the grid and the totals are left alone.
    QString modoProvvi;
    // Whether the saved recognised data may be deleted; unset: left as the
    // consuntivo loading set it.
    std::optional<bool> cancellabili;
};
// `riconosciutiPresenti`: Riconosciuti holds a row of the activity;
// `allieviSalvati`: RiconAllM + RiconAllF, 0 when either is Null.
//   "S" and ""  with rows: stored figures by group, "Modifica", deletable
//   "S" and ""  without:   groups P and A propose the fields; stored
//                          figures by group and deletable when some trainee
//                          was saved; "Inserisci"
//   "S" and "S":           every stored figure, "Modifica", deletable
//   "S" and other, Null:   the layout only
//   "N":                   groups P and A propose the fields; "Inserisci",
//                          not deletable
//   other, Null:           nothing
PianoRiconosciutoP PianoCaricamentoRiconosciutoP(GruppoSez1P gruppo, const kl::Variant& Rendicontato,
                                                 const kl::Variant& Certificato, bool riconosciutiPresenti,
                                                 qint32 allieviSalvati);

// The approved total of the activity: Corsi_Spese_Approvate.TotEuro of its
// items whose cost group counts (Centri_di_Costo.Concorre_Calcolo "S"),
// whatever their stage; an empty amount counts 0, no item gives 0.
double LeggiTotaleApprovatoAttivita(qint32 IdAttivita);
