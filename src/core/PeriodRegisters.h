#pragma once

#include <QString>

// Whether a declaration period of a dossier was declared, printed or
// transmitted, and whether the closing declaration is complete and
// transmitted. Printed (Stampati) and transmitted (Trasmessi) declarations
// store the period as text, "C" for the closing declaration; the declared
// data (Spese_Sostenute, Val_Att_e_Ore) as a number, 99 for it.
// Read-only; errors reach the caller.

// DataStampa of the working-context period's Stampati row, as text; empty
// when not printed or when the date is Null or empty.
QString LeggiDataStampa();

// Stampati holds the period of the dossier. The closing declaration, asked
// as period 99, is looked up under its stored period "C".
bool PeriodoStampato(const QString& NumPratica, int AnnoSolare, int Quadrimestre);

// Trasmessi holds the period (as stored: "C" for the closing declaration)
// of the dossier, whatever the operator and management year.
bool PeriodoPraticaTrasmesso(const QString& NumPratica, int AnnoSolare, const QString& Quadrimestre);

// The same question for the working-context dossier; the first argument is
// not used. The period comes before the year.
bool EsisteTrasmissionePeriodo(const QString& nonUsato, const QString& Quadrimestre, const QString& AnnoSolare);

// Some activity of the dossier has Val_Att_e_Ore rows in the period.
bool EsistePeriodoValAtt(const QString& NumPratica, int AnnoSolare, int Quadrimestre);

// Some activity of the dossier has a closing declaration (Spese_Sostenute,
// period 99).
bool EsisteQuadrimestre99(const QString& NumPratica);

// Every activity of the working-context dossier of the reported types has a
// closing declaration.
bool SpeseChiusuraComplete();

// The closing declaration of the working-context dossier is complete and
// transmitted by the working-context operator for the management year.
bool VerificaSpeseChiusuraTrasmesse();
