#pragma once

#include <QString>

// Module globals of the central-service calls, written by every call
// (ServiceProtocol.h).

// URL of the target service of the call in progress; for a bridge call the
// URL named inside the body, not the bridge's.
extern QString g_UrlServizio;
// The service path shown in messages (ServizioCorrenteDaUrl).
extern QString g_ServizioCorrente;
// The body of a bridge request ("URL?query").
extern QString g_ParametriServizio;

// The transfer state that the dossier-list and decoding-table windows keep
// as module globals rather than as members: the transfer-outcome flag (True
// after a completed response, False after a transfer error) and the
// chunk-loop flag (True once the last chunk of the reply was read).
extern bool g_BloccoRisposta;
extern bool g_RispostaCompleta;
