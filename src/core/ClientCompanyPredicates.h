#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// Whether client companies ("committenti") share the amounts: by directive
// (GestioneCommittenti "S"), by dossier and by activity (vouchers,
// CodPercorso 3, have none). Database errors reach the caller unless said
// otherwise.

// GestioneCommittenti of the directive is "S". A missing row is 3021.
bool DirettivaGestisceCommittenti(quint8 CodDiret, const QString& AnnGest);
bool DirettivaCorrenteGestisceCommittenti();

// The directive manages client companies and the dossier is not made of
// vouchers alone (among its activities of the directive's reported types).
// A missing directive shows "La tabella delle direttive non è aggiornata..."
// (title "Dati mancanti") and answers False.
bool PraticaGestisceCommittenti(quint8 CodDiret, int AnnGest, const QString& NumPratica);
// The same, none when the directive is missing (its message shown).
std::optional<bool> PraticaGestisceCommittentiNota(quint8 CodDiret, int AnnGest, const QString& NumPratica);

// The directive manages client companies and the activity is not a voucher
// (a Null CodPercorso counts as not a voucher). A missing directive row or
// activity is 3021.
bool AttivitaGestisceCommittenti(quint8 CodDiret, int AnnGest, qint32 IdAttivita);

// No reported (Rendicontato 'S') structured activity of the dossier's
// reported types is left with CommittentiGestiti other than 'S'. Rows with
// Null in a compared column drop out.
bool CommittentiTuttiGestiti(const QString& NumPratica);
// The same over the dossier's courses (TipoAttivita 'C').
bool CommittentiTuttiGestitiC(const QString& NumPratica);

// The activity exists and its CommittentiGestiti is "S".
bool LeggiCommittentiGestiti(qint32 IdAttivita);
