#pragma once

#include <QString>
#include <QtGlobal>

// The rideterminato of the section-1 window: the expected value (Val_Att)
// and hours (Ore) re-determined at riconosciuto for each approved spending
// item, held in the work copy Val_Att_e_Ore_Provvi (AnnoSolare 0,
// Quadrimestre 60), which holds the activity on screen only. Database errors
// reach the caller unless said otherwise.

// Some row of the work copy lacks its value or its hours: the maturato
// rideterminato cannot be determined.
bool ValoriRideterminatoMancanti();

// The rows of the activity's rideterminato whose hours compare equal to
// Null: no row ever does, so this is always false and the caller's reset
// of the values never runs (testing for empty hours instead would wipe the
// values the operator typed as soon as one row lacks its hours).
bool EsistonoOreRideterminatoMancanti(qint32 IdAttivita);

// Every rideterminato row of the activity gets value 0 and hours 0.
void AzzeraValoriRideterminato(qint32 IdAttivita);

// The work copy emptied whole, then one rideterminato row per approved item
// of the activity (Corsi_Spese_Approvate), value Allievi_Valore and hours
// Ore_Spesa. One transaction: a failure leaves the rows as they were.
void CopiaRideterminatoDaIstruttoria(qint32 IdAttivita);

// The rideterminato items whose trainees or hours exceed the approved ones,
// one line each ("Spesa 11-1 Allievi istruttoria: 10 Allievi riconosciuti:
// 12 Ore istruttoria: ... Ore riconosciute: ...", CR LF ended; an empty
// value adds nothing), by item; empty when none does.
QString EccedenzeRideterminato(qint32 IdAttivita);

// Sum of Tot_Spesa over the rows of TabGrdMaturatoQR_Provvi whose item is
// paid by public funding (SpesaSoloCofinanziamento). An error (a Null
// amount, an item unknown to Centri_di_Costo_Spese) shows its description
// and ends the program (kl::ProgramEnded); with the command line "DEBUG"
// the sum is offered again first, a bounded number of times.
double SommaTotSpesaNonSoloCofinanziamento();

// The maturato rideterminato was computed: true without approved items (it
// has nothing to compute), otherwise when TabGrdMaturatoQR_Provvi has rows.
// An error shows its description and gives false (with the command line
// "DEBUG" the question is offered again first, a bounded number of times).
bool MaturatoRideterminatoPresente(qint32 IdAttivita);
