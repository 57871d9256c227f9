#pragma once

#include <QString>
#include <QtGlobal>

// Completeness checks of the client companies ("committenti") of the
// working-context dossier, run before the R/1 and the declarations are
// printed or transmitted. Each shows its own message and answers False when
// the check fails. Voucher courses (CodPercorso 3) are never reported.
// Database errors reach the caller.

// The client companies were handled at consuntivo (CommittentiGestiti not
// "N") for every reported activity of the reported types and, for a
// self-certified directive (g_Autocertificato "S"), at recognition too.
// Title "Compilazione non completa", critical icon.
bool VerificaGestioneCommittentiCompleta();

// Every regular trainee (neither withdrawn nor listener) of the reported
// activities has a client company (AzIpAddress); under a project-structured
// directive only courses ("C") are looked at. Title "Compilazione non
// completa", critical icon.
bool VerificaAziendaAllievi();

// No client-company row of the dossier's activities in the declaration
// period (AziendeCorsiDichiarazioni) lacks its public, private or total
// amount (Null; zero is complete). The message lists the activities (OK
// button, no icon, program title).
bool VerificaMaturatoCompleto(const QString& NumPratica, quint8 Quadrimestre, const QString& AnnoSolare);
