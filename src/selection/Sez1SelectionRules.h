#pragma once

#include "selection/Sez1WindowChoice.h"

#include <QString>

// What "Conferma" of the section-1 selector reads from its window and asks
// of it. The window implements it; tests record it.
class SelettoreSez1 {
public:
    virtual ~SelettoreSez1() = default;

    // optDatiComplessivi is selected.
    virtual bool DatiComplessiviScelti() const = 0;
    // The text of the chosen line of cmbCorsi (empty for line 0).
    virtual QString TestoRigaScelta() const = 0;
    // IdAttivitaElenco at the chosen line.
    virtual qint32 IdAttivitaScelta() const = 0;
    // Hourglass, one yield to the message loop, then the overall-data window
    // of the layout: "M" Sez1_DatiComplessivi, "P" Sez1_DatiComplessivi_P,
    // any other letter none.
    virtual void ApriDatiComplessivi(const QString& decentrato) = 0;
    // M1: the focus goes back to the list.
    virtual void FocusElenco() = 0;
    // The screen pointer: hourglass (true) or normal (false).
    virtual void Clessidra(bool attesa) = 0;
    // Opens the chosen section-1 window modally (never called with the two
    // notices, which the confirmation shows itself).
    virtual void ApriFinestraSez1(FinestraSez1 finestra) = 0;
};

// "Conferma" of the section-1 selector in mode g_ModoSezione: under a
// directive whose operations are projects (DirettivaL2OperazioniP) the
// shorter rules of ConfermaAttivitaSez1L2, otherwise ConfermaAttivitaSez1.
// A refusal is one message box (M1-M14) and leaves the globals already set
// and the rows already prepared; M11 is a notice and the confirmation goes
// on. Database errors reach the caller.
void ConfermaSez1(SelettoreSez1& selettore);

// The full rules: type label, overall data, chosen line (g_CorsoSelezParte2,
// g_IdAttivita, g_IdCorsoPadre, g_IdCorsoPrincipaleCorrente), macro-course,
// reported type, principal (preparing the principal project and the
// macro-course first), reference course of an intervention, client
// companies at riconosciuto, reduction notice, then the window of
// ScegliFinestraSez1. Two choices of ours: before any line was chosen the
// type label is the empty text (the overall data and M1 are still
// reached); an intervention whose IdCorsoPadre is Null is refused with M7,
// as one whose reference course is missing.
void ConfermaAttivitaSez1(SelettoreSez1& selettore);
// The L2 variant: no macro-course, merge, intervention or client-company
// rule and no preparation; a "PROGETTOtipo82" opens only after all of its
// courses (M14); window rows 7 to 10 only.
void ConfermaAttivitaSez1L2(SelettoreSez1& selettore);
