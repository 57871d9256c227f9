#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// Whether a declaration period of a dossier was declared, printed or
// transmitted, and whether the closing declaration is complete and
// transmitted. Printed (Stampati) and transmitted (Trasmessi) declarations
// store the period as text, "C" for the closing declaration; the declared
// data (Spese_Sostenute, Val_Att_e_Ore) as a number, 99 for it.
// Periods are text keys, compared as text wherever they are ordered: "C"
// sorts after "1" to "3", so the closing declaration of a year is later
// than each of its periods. Database errors reach the caller.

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

// --- Print and transmission records ----------------------------------------

// A period of a dossier as Stampati and Trasmessi hold it.
struct PeriodoRegistrato {
    QString AnnoSolare;
    QString Quadrimestre;
};

// The periods that Trasmessi holds for the dossier of the operator
// g_GrupOpe/g_Operatore, directive and management year, later than the one
// given (a greater calendar year, or the same year and a greater period),
// by year then period.
QList<PeriodoRegistrato> PeriodiSuccessiviTrasmessi(int CodDiret, const QString& AnnGest, const QString& NumPratica,
                                                    const QString& AnnoSolare, const QString& Quadrimestre);

// The same question of Stampati: some later period is printed.
bool EsistePeriodoSuccessivoStampato(int CodDiret, const QString& AnnGest, const QString& NumPratica,
                                     const QString& AnnoSolare, const QString& Quadrimestre);

// Stampati holds the period ("C" for the closing declaration) of the
// working-context dossier, every column of the key compared with the
// working context (g_GrupOpe, g_Operatore, g_AnnoSolare, g_CodDiret,
// g_AnnGest, g_NumPratica).
bool EsisteStampaPeriodo(const QString& Quadrimestre);

// Trasmessi holds the closing declaration ("C") of the working-context
// dossier g_NumPratica, whatever the operator and years.
bool EsisteChiusuraTrasmessa();

// Writing the declaration file of a period (99: the closing declaration,
// "C") of the dossier counts one transmission: the Trasmessi row of the
// working context's operator, directive and management year is added when
// missing and its NumTrasm grows by one, in one transaction.
void ContaTrasmissionePeriodo(int AnnoSolare, quint8 Quadrimestre, const QString& NumPratica);

// The declaration of the working-context period went out (uploaded, or
// printed definitively) with the date given (dd/mm/yyyy, the declaration
// date in hand): the Stampati row of the working context (the period
// g_Quadrimestre) gets it as its DataStampa, the row added when missing.
// Without a date (the empty text) nothing is written: the row keeps the
// date that the file carried.
void RegistraDataStampa(const QString& DataStampa);

// The working-context period's print record (Stampati, the period
// g_Quadrimestre: "C" the closing) of the working-context dossier is
// deleted, so that the declaration must be printed again.
void CancellaStampaPeriodo();

// The closing declaration reloaded from the central archives counts as
// printed and transmitted: when the dossier has no "C" row in Stampati
// (whatever the operator and years), one is added for the working
// context's operator, directive and management year and the calendar year
// given, DataStampa today's date (dd/mm/yyyy); the same for Trasmessi,
// with NumTrasm 1. One transaction.
void RegistraStampaTrasmissioneChiusura(const QString& NumPratica, int AnnoSolare);
