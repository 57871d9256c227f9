#pragma once

#include <QString>

// Yes/no questions on the kinds of activities of a dossier and a few known
// anomalies of its data. Read-only, no message; database errors reach the
// caller.

// The working-context dossier holds interventions only (True without
// activities).
bool SoloInterventi();

// No activity of the working-context dossier in g_AnnGest is both of a type
// other than "P" and off the voucher path (CodPercorso other than 3); Null
// columns never count as structured.
bool PraticaSenzaCorsiStrutturati();

// The parent dossiers (NumPraticaPadre) of the dossier's activities that are
// not in Corsi: " 2009/1, 2009/2" (a leading blank), empty when none.
QString PraticaPadreMancante(const QString& NumPratica);

// Some reported activity ('S') of the working-context dossier of the
// reported types has a deduction amount above 0.
bool EsistonoDecurtazioni();

// For dossiers of the configured provinces only (KL5500.ini, section
// "CONTROLLI PRATICHE", key "PROVINCE_CARATTERISTICHE": codes separated by
// commas; none configured: always False): some course ('C') of the dossier
// has no Caratteristiche row. The province comes from LeggiProvPratica and
// fails as it does.
bool EsistonoCorsiSenzaCaratteristiche(const QString& NumPratica);

// An approved (stage 18) item 35-6 of the dossier has 0 hours or amount 0.
bool EsistonoSpeseApprovateNulle(const QString& NumPratica);

// Some activity of the dossier has more than one approved row of group 17
// (any stage).
bool EsistonoSpese17Duplicate(const QString& NumPratica);

// Some activity of the dossier has more than one Consuntivi row for one
// macro-item other than 17.
bool EsistonoConsuntiviDuplicati(const QString& NumPratica);
