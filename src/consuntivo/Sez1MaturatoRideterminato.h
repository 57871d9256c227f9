#pragma once

#include "consuntivo/Sez1Gating.h"
#include "platform/base/Variant.h"

#include <QtGlobal>

#include <functional>

// The maturato rideterminato of the section-1 window (period 60, year 0):
// one row per spending item in the work table TabGrdMaturatoQR_Provvi,
// which holds the activity on screen only and which the window's saving
// copies into TabGrdMaturatoQR. Both tables are created first when missing;
// a creation that fails has shown its message and ends the program
// (kl::ProgramEnded).
//
// Any other error is trapped: "Maturato Rideterminato (CaricaMaturatoQR) - "
// number " - " description (critical, "Contattare il V.M.T."); in the
// "DEBUG" run mode the build is offered again, a bounded number of times.

// The steps of a maturato rideterminato run under its trap: an error is
// told as above and, in the "DEBUG" run mode, the steps are offered again.
// False when they did not complete.
bool SottoTrappolaMaturatoQR(const std::function<void()>& passi);

// One item of the activity's rideterminato that has a public maturato: in
// Qry_Val_Att_e_Ore_Provvi (year 0, period 60), approved at stage 18 and of
// a group whose Concorre_Fonti is not "S"; with its approved parameters and
// its maturato (CalcolaMaturatoPerTipoProvvi with the activity's
// TipoAttivita), in euro and unrounded.
struct VoceMaturatoQR {
    int gruppo = 0, spesa = 0;
    kl::Variant descrizione;    // Descr_Breve
    kl::Variant parametroLire;  // Parametro_Spesa
    kl::Variant parametroEuro;  // Euro
    kl::Variant ore, valoreAtteso;
    double maturato = 0;
};

// Each such item by group and item, one at a time: an error stops the walk
// with the items visited before it already handed over. Errors reach the
// caller.
void PercorriVociMaturatoQR(qint32 IdAttivita, const std::function<void(const VoceMaturatoQR&)>& visita);

enum class EsitoMaturatoQR {
    Fatto,
    AziendeIncoerenti,  // told by ControllaAllieviCommittenti; the work table emptied
    Errore,             // told as above
};

struct MaturatoQR {
    EsitoMaturatoQR esito = EsitoMaturatoQR::Errore;
    // Some maturato was reduced to direct costs under the flat-rate CIF.
    bool ridotto = false;
};

// From the activity's rideterminato: the items of Qry_Val_Att_e_Ore_Provvi
// approved at stage 18 whose group is not private, each with its maturato
// (CalcolaMaturatoPerTipoProvvi; within 0.05 euro of the approved TotEuro
// it becomes that amount) as Tot_SpesaPieno, and in Tot_Spesa the same
// divided by 1.2 (not rounded) when the dossier chose the flat-rate CIF
// (LeggiSceltaForfaitCIFDirettiva "S", receipts database opened shared for
// the question) and the activity has quote shares of its own or is a
// merged course of an L2 directive. When the directive manages client
// companies, their period-60 shares follow (CalcolaQuoteAziendeRideterminato).
// The rebuild runs in one transaction: a failure leaves the previous rows.
// With client companies shown and incoherent (ControllaAllieviCommittenti),
// the work table is emptied and nothing is computed.
MaturatoQR CostruisciMaturatoQR(qint32 IdAttivita, const CaselleRideterminato& caselle);

// The client companies' shares of the rideterminato, when it is complete
// and the companies' trainees coherent, never for a voucher course
// (CorsoPercorso3): the share module (g_Provenienza
// "RICONOSCIUTORIDETERMINATO", left so; the coefficient variant when
// DirettivaUtilizzaCoeffIstr is "S") splits SommaTotSpesaNonSoloCofinanziamento;
// when it gives the companies' private total, that total becomes the
// Tot_Spesa of every co-financing-only row and the shares are copied into
// the companies' period-60 rows of AziendeCorsiDichiarazioni_Provvi
// (ContribPubblico, ContribPrivato, CostoTotale). Errors reach the caller.
void CalcolaQuoteAziendeRideterminato(qint32 IdAttivita, const CaselleRideterminato& caselle);

// A project of type 82: its work table emptied, then one row per group of
// the period-60 rows of TabGrdMaturatoQR of its editions (Corsi of kind
// "C" whose IdCorsoPrincipale is the project) with the same year, item,
// description and parameter: hours and value 0, the sums of Tot_Spesa and
// Tot_SpesaPieno. No transaction: a row the key refuses (two groups of one
// item) ends the build after the message with the rows added so far. False
// after the message.
bool CostruisciMaturatoQRProgetto(qint32 IdProgetto);
