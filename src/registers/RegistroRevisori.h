#pragma once

#include <QString>

namespace kl {
class Database;
}

// The auditor register (RevisoreAnagrafica) as the final reports use it:
// the identifier of a new auditor, the lock of an auditor named by a
// transmitted final report, the refusal to delete one that any final report
// names, and the question on a tax code already registered. Each reads its
// own snapshot; errors of the database reach the caller.

// The largest identifier the five-digit column holds.
inline constexpr int kUltimoIdRevisore = 99999;

// The identifier of a new auditor: the highest identifier of the register
// (its leading digits; one that does not begin with a digit counts as 0)
// plus one, left-padded with "0" to five characters ("00001" on an empty
// register, "00010" after "00009"). Empty when the register already holds
// "99999": no further identifier can be formed.
QString ViduvIdRevisore(kl::Database& db);

// Whether a final report naming the auditor (Rendiconti.IdRevisore)
// belongs to a dossier, matched on GrupOpe, Operatore, AnnGest and
// NumPratica, with an activity whose final report is transmitted
// (Corsi.RendicontoTrasmesso). Computed each time, never stored.
bool RevisoreBloccato(kl::Database& db, const QString& idRevisore);

// Whether any final report names the auditor, whatever its state.
bool RevisoreAssociato(kl::Database& db, const QString& idRevisore);

// Whether the typed tax code may be stored: true when no insert is under
// way and it equals the shown auditor's stored code, or when no auditor has
// it; otherwise the user is asked (Yes and No, title "Verifica dati") and
// the answer decides.
bool ConfermaCodiceFiscaleDuplicato(kl::Database& db, bool inserimento, const QString& codiceMemorizzato,
                                    const QString& digitato);
