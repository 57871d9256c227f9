#pragma once

#include "platform/base/Variant.h"

#include <QString>
#include <QtGlobal>

// The parameter reduction of the rules "5.8.5.": which courses it concerns
// and the one-field readers of a course's marks (Corsi.DecurtazioneParametro:
// "S" reduced, "N" examined and not eligible, empty or Null not yet
// examined; Corsi.RegoleDecurtParam: "5.8.5." for the rules in force).
// Nothing here traps an error: database errors reach the caller.

// The label of the rules in force.
inline constexpr char16_t kRegoleDecurtazione[] = u"5.8.5.";

// The course has an approved item 2-1 or 15-1 (any stage).
bool EsistonoSpeseGruppo2e15(qint32 IdAttivita);

// Some course of the dossier has CodPercorso 3 (a voucher path).
bool EsistonoCorsiPercorso3(const QString& NumPratica);

// The course is eligible for the reduction; AnnGest is read as a number
// (13 when it is not one):
//   1-2006   always
//   33-2006  the course has item 2-1 or 15-1 approved
//   2-2005   no course of its dossier has a voucher path
//   5-2004   no voucher path in its dossier, and DataDetermina on or after
//            01/09/2005 (a Null date then raises 94)
//   other    never
bool DecurtazioneApplicabile(qint32 IdAttivita, const QString& NumPratica, quint8 CodDiret, const QString& AnnGest,
                             const kl::Variant& DataDetermina);

// The directive and year are one of the four of the reduction.
bool DirettivaConDecurtazione(quint8 CodDiret, const QString& AnnGest);

// True when no course of the dossier still awaits its reduction: at once
// when the current dossier's final report was transmitted
// (g_RendicontoTrasmesso) or for a directive and year outside the four;
// otherwise false at the first course not marked "S" that is eligible. A
// course not marked "S" without TipoRapporto (empty or Null) shows "I dati
// dei corsi non sono aggiornati. La pratica deve essere aggiornata dal menù
// principale." (error icon, "Dati pratica non aggiornati") and "Riavviare
// l'applicativo e scaricare la pratica.", closes KL5500.mdb and ends the
// program (kl::ProgramEnded).
bool VerificaDecurtazioneParametri(const QString& NumPratica, quint8 CodDiret, const QString& AnnGest);

// The dossier has a course marked "S" whose label is not "5.8.5." (or is
// Null) and whose final report is not transmitted. An empty number matches
// nothing.
bool EsistonoPraticheDaDecurtare(const QString& NumPratica);

// The course's mark is "S" / its label is "5.8.5."; Null reads as not
// equal. A course without a row raises 3021.
bool LeggiDecurtazioneParametro(qint32 IdAttivita);
bool LeggiRegoleDecurtParam(qint32 IdAttivita);
// The course's mark as text (Null: empty). A course without a row raises 3021.
QString RicavaDecurtazioneParametro(qint32 IdAttivita);
// The course's NumPratica; empty when the course does not exist.
QString RicavaNumPraticaDaAttivita(qint32 IdAttivita);
