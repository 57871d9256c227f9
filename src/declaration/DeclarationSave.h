#pragma once

#include <QString>

#include <optional>

// The declaration written into its final tables, for the window's activity
// g_IdAttivita and the working-context period (g_AnnoSolare with
// g_QuadrimestreNum). None of these opens a transaction of its own unless
// said: the window's commands run them inside theirs. Database errors reach
// the caller.
namespace dichiarazione {

// What the declaration row takes from the window's boxes, as typed: the
// trainees, the amounts in lire and euro (Italian separators accepted), and
// the private contribution when its box is shown.
struct DatiSpeseSostenute {
    QString allievi;
    QString importo;
    QString euro;
    std::optional<QString> contribPrivato;
};

// Adds or edits the period's row of Spese_Sostenute by g_TipologiaCorso: an
// empty box is stored as 0; a merged course ("CORSO ACCORPATO") stores 0 in
// both amounts whatever its boxes hold; a kind outside the six writes
// nothing but the key of a new row. The private contribution is written
// only by the closing declaration (period 99) when it is given: Null when
// its box is empty (the amount could not be computed). Trainees beyond 16
// bits raise 6, a text that is no number 13, before anything is stored.
void SalvaSpeseSostenute(const DatiSpeseSostenute& dati);

// A closing declaration (period 99) whose private-contribution box is shown
// but empty: the amount could not be computed from the approved data. Such
// a declaration may be saved on the way to the maturato tab but not
// confirmed, since whoever reads a confirmed closing declaration takes a
// missing amount for one saved by an old version of the program.
bool ContributoPrivatoChiusuraMancante(const DatiSpeseSostenute& dati);

// Replaces the period's rows of Val_Att_e_Ore by those of its work copy, in
// one transaction: a refused insert leaves the saved rows as they were.
void SalvaValAttEOre();

// Copies the client companies' shares of the period
// (QuotePubblichePrivatePeriodo) into the period's rows of
// AziendeCorsiDichiarazioni_Provvi: public, private and their sum. Rows
// without a share keep theirs.
void AggiornaQuoteAziendeDichiarazione();

// Replaces the period's rows of AziendeCorsiDichiarazioni (AnnoSolare as
// text) by those of its work copy.
void AggiornaAziendeCorsiDichiarazioni();

// Replaces the period's rows of TabGrdMaturatoQR (Periodo, AnnoSolare as a
// number) by the whole work copy TabGrdMaturatoQR_Provvi, which holds this
// activity's rows of the period only; an empty work copy leaves the period
// without rows. A failure reaches the caller, whose unit rolls the delete
// back: the period's maturato is never lost without a word.
void AggiornaTabGrdMaturatoQR();

// A new or changed closing declaration of an activity whose section-1 data
// were already entered: the operator is told ("Dichiarazione Chiusura") and
// Corsi.Rendicontato is emptied. At confirmation (`conferma`) this happens
// only under an "M" directive (g_Decentrato), which also sets both
// client-company flags to "N", and a self-certified one (g_Autocertificato
// "S") with Certificato entered gets a second message and Certificato
// emptied; on the move to the maturato tab it happens under any layout and
// the flags stay. The caller has checked that the closing declaration is
// new or changed.
void RiapriRendicontoChiusura(bool conferma);

// For a module of a project: when the module sums of the project's saved
// maturato of the period differ, in any item, from the project's own rows,
// the project's Spese_Sostenute row and maturato rows of the period are
// deleted (in one transaction) and the operator is told once. A project
// without maturato rows of the period changes nothing; a project row
// missing for an item, or an empty amount, counts as a difference.
void VerificaDichiarazioneProgetto();

}  // namespace dichiarazione
