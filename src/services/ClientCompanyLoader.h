#pragma once

#include <QString>

class FinestraCaricamento;

// The client-company loader: kl_AziendeCorsi.txt (24 fields a line, one
// company of one activity) is staged in AziendeCorsi_Provvi (emptied
// first), then applied to AziendeCorsi, where every company of an activity
// has three rows, stages 18 (approved amounts and trainees), 40 and 60:
// - an empty file changes nothing else;
// - courses of the file with RendicontoTrasmesso: "Per la pratica scaricata
//   è già stato trasmesso il rendiconto.", nothing applied;
// - no approved company of the dossier for the file's activities: every
//   line becomes its three rows (amounts and trainees on stage 18 only);
// - as many as the file: when EsistonoAziendeNuove or
//   EsistonoAziendeNonPiuPresenti answers true the user is asked
//   ("Aggiornamento Aziende Committenti"), else the update runs unasked;
// - any other count: the user is asked the second question.
// The update removes the dossier's companies the file no longer lists (all
// stages, their ConsuntiviAzienda rows, CommittentiGestiti "N" on their
// activity), rewrites the others on their three rows (NumAllievi on stage
// 18 only) and adds the new ones. No to a question applies nothing.
//
// The second argument is not used. True when applied, empty, refused or
// declined; the loader shows no progress. One transaction: on an error
// (a field its column cannot take, an empty or non-numeric field 11 or 13,
// a course missing, a company lacking one of its stage rows, an error of
// either check) nothing is changed, ErroreCaricamento is "AggAziendeCorsi -
// " with the number and description, and the result is false; no retry.
bool AggAziendeCorsi(FinestraCaricamento& finestra, const QString& percorso, const QString& tabella);
