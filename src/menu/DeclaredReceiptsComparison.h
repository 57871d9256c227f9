#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// The declared totals of the working period (Spese_Sostenute) set against
// the quote shares that the receipts database charges to each activity.

// How the comparison ended.
enum class EsitoConfronto {
    Concordanti,  // every declared row agrees (also when there is none)
    Discordanti,  // the first row that differs stopped the scan
    NonEseguito,  // it could not be made; the user has been told why
};

// The declared rows of the working dossier, year and period ("C": 99), each
// set against CalcolaImportoVX7310Main of its activity and kind, both
// rounded to cents (halves to even); a row whose Euro is Null agrees. The
// receipts database is held exclusively (VerificaAperturaDB) for the whole
// comparison and g_cnVX7310 is closed on every way out.
// NonEseguito when it could not be opened exclusively (VerificaAperturaDB has
// shown "Attenzione: altri utenti sono connessi alla base dati di
// VX7310." ...) or when a query of the main database failed (shown as
// "EsitoConfrontoImportiDichiaratiCalcolati - number - description"). No
// AppError leaves it; the end of the program (IndividuaTipoAttivita) does.
EsitoConfronto EsitoConfrontoImportiDichiaratiCalcolati();

// The kind of an activity for the comparison, from its Corsi row:
//  - on an L2 directive with project operations (DirettivaL2OperazioniP):
//    "C" "MODULOtipo82", "P" "PROGETTOtipo82";
//  - otherwise "I" "INTERVENTO HANDICAP"; "C" "CORSO PRINCIPALE" when
//    ProgrAccorp is 0, else "CORSO DI PROGETTO" under g_StrutturaProgetto
//    "S" and "CORSO ACCORPATO" under "N"; "P" "PROGETTO";
//  - anything else, and an activity missing from Corsi, "CORSO DI PROGETTO".
// A merged course under any other structure shows "Tipo di struttura della
// direttiva non gestito..." (title "KL5500") and ends the program. Errors of
// the main database reach the caller.
QString IndividuaTipoAttivita(qint32 IdAttivita);

// The justified amount of the activity for its kind: the paid quote shares
// (QuotaParteEuro) minus the paid credit notes (TipoGiustif 4), of the
// activity alone or - "PROGETTOtipo82", and "CORSO PRINCIPALE" under a
// structure other than "S" - with every receipts-database course whose
// IdCorsoPrincipale is the activity. 0 for "MODULOtipo82", "CORSO
// ACCORPATO" and "PROGETTO" without reading, and when no paid share
// matches (credit notes alone give 0). Not rounded. Runs on g_cnVX7310 as
// the caller left it open. An error is shown "number - description" (the
// program's title) and gives no amount; with the raw command line exactly
// "DEBUG" the sums are read again without a word, and the message comes
// only when a bounded number of attempts has failed.
std::optional<double> CalcolaImportoVX7310Main(qint32 IdAttivita, const QString& tipo);
