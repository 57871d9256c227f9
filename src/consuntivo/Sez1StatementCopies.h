#pragma once

#include "platform/base/Variant.h"

#include <QString>
#include <QtGlobal>

// The section-1 statement's work copies. Consuntivi_Provvi and
// Riconosciuti_Provvi hold one row per macro-item of the activity on screen,
// Val_Att_e_Ore_Provvi its rideterminato set (AnnoSolare 0, Quadrimestre
// 60); each builder empties its whole table first and rebuilds it in one
// transaction, so a failure leaves the copy as it was. Errors reach the
// caller.
//
// IdCorsoPrincipale of a new row is the activity's Corsi.IdCorsoPrincipale;
// when that is empty, 0, or with the option `principaleProprio` the
// activity's own key (a principal course is its own principal).

// What the P-layout and the older section-1 windows build otherwise than
// the current one.
struct OpzioniCopieSez1 {
    // A new row whose activity has an empty (or 0) IdCorsoPrincipale takes
    // the activity's own key instead of 0.
    bool principaleProprio = false;
    // A copied saved row whose IdCorsoPrincipale is empty takes the
    // activity's own key instead of keeping its Null.
    bool principaleCopiatoProprio = false;
    // The client companies' work copy is rebuilt with the rideterminato set.
    bool aziendeCommittenti = true;
    // A new rideterminato set clears g_RiaperturaAutomatica for every kind,
    // also when no row is written (otherwise only for the kinds it builds).
    bool riaperturaSempreAzzerata = false;
    // Item 15-1 of an intervention without a parent course counts 0 hours
    // instead of ending the program (an activity missing from Corsi still
    // ends it).
    bool padreVuotoZeroOre = false;
    // The recognised work copy is built as the consuntivo one: NumAllievi 0
    // on private rows only under counting code 14, and a saved row copied
    // with the consuntivo's seven columns (its original euro amount not).
    bool riconosciutoComeConsuntivo = false;
};

// "Inserisci" builds new rows from the activity's macro-items (QryMacrovoci)
// for the kinds that state costs, amounts empty, NumAllievi 0 on the rows of
// a private macro group under counting code 14; "Modifica" copies the saved
// Consuntivi rows; any other mode leaves the copy empty. A build from the
// macro-items clears g_RiaperturaAutomatica.
void PreparaConsuntiviProvvi(qint32 IdAttivita, const QString& tipologia, const QString& modo,
                             const kl::Variant& conteggioContrPrivato, const OpzioniCopieSez1& opzioni = {});

// The same on Riconosciuti_Provvi from Riconosciuti (its original euro
// amount too); a "MODULOtipo82" activity gets rows as well, and NumAllievi
// is 0 on private rows also when the activity has the approved item 17-3.
void PreparaRiconosciutiProvvi(qint32 IdAttivita, const QString& tipologia, const QString& modo,
                               const kl::Variant& conteggioContrPrivato, const OpzioniCopieSez1& opzioni = {});

// The rideterminato set: the saved one copied, or one row per approved item
// that counts for the kind (never of group 17), values and hours empty but
// the hours of item 15-1, the parent course's (CalcolaOreCorsoPadre). Then,
// unless the options say otherwise, the client companies' work copy is
// rebuilt for the activity.
void PreparaValAttOreProvvi(qint32 IdAttivita, const QString& tipologia, const OpzioniCopieSez1& opzioni = {});

// The statement total of the activity in a statement view ("L" lire, "E"
// euro; any other letter 0): only the rows whose Concorre_Calcolo is "S"
// unless tutte, an empty amount counting 0.
double TotaleSpeseAttivita(qint32 IdAttivita, const QString& sorgente, const QString& valuta, bool tutte);

// Some row of the activity in a statement work copy (Consuntivi_Provvi,
// Riconosciuti_Provvi) lacks its total in the working currency:
// Totale_Spesa when g_Valuta is "LIRE", Totale_Spesa_Euro otherwise.
bool TotaliSpesaMancanti(const QString& tabella, qint32 IdAttivita);

// The private-contribution trainees of a work copy: NumAllievi of its first
// row (by key) where it is not Null; 0 when there is none.
int LeggiNumAllievi(const QString& tabella);

// The group of a statement row belongs to the private contribution: the
// current directive and year (g_CodDiret, g_AnnGest) map a group whose
// Concorre_Fonti is "S" to it.
bool GruppoMacroPrivato(int Cod_Gruppo_M);

// The private contribution concerns the activity: groups 10 and 43 are set
// public first (for every dossier), then false under directive 4 of 2013,
// otherwise whether an approved item of the activity is in a private group.
bool VerificaConcorreFonti(qint32 IdAttivita);

// Stores the private-contribution trainees of the activity in the row
// LeggiNumAllievi reads (the first by key whose NumAllievi is not Null, or
// the first by key whatever its NumAllievi unless `soloValorizzati`), when
// it holds another number; nothing without such a row.
void ScriviNumAllievi(const QString& tabella, qint32 IdAttivita, qint16 allievi, bool soloValorizzati = true);
