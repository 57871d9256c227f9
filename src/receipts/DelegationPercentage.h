#pragma once

#include <QString>
#include <QtGlobal>

// The recognised amount of an activity's delegated quote shares may not
// exceed 30 % of its recognised total.

// True when the directive manages client companies and the activity is
// direct training (both asked), when the delegated sum D
// (SommaRiconosciutoQuoteDelegate, on g_cnVX7310 opened by the caller) is
// 0, or when P = Round(D / T * 100, 2) is at most 30 (T the recognised total
// in the mode, LeggiTotaleRiconosciutoDaRevisorePerAttivita; P is 0 when T
// is not above 0). Otherwise it shows the excess (no icon, no title: "Per
// l'attività ... La percentuale delle quote parte delegate dell'attività
// eccede il valore massimo (30 %) ...") and gives False. Errors reach the
// caller.
bool VerificaPercentualeDelega(qint32 IdAttivita, const QString& modo);

// The check on the working dossier's reported activities (Rendicontato "S")
// of any type (only projects "P" on an L2 directive with project
// operations), stopping at the first failure; True for none.
bool VerificaPercentualeDelegaPratica(const QString& NumPratica, const QString& modo);
