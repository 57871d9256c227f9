#pragma once

#include <QString>

class FinestraCaricamento;
namespace kl {
class Recordset;
}

// The course loader: kl_corsi.txt into Corsi, one activity per line, found
// by IdAttivita and updated, or added. Along the way it keeps or clears the
// final report's confirmation flags (RendicontoGiaCompilato,
// RiconosciutoGiaCompilato, PraticaGiaTrasmessa of the window), recognises a
// directive-13 dossier moved to another management year (PraticaRibaltata,
// PraticaInAggiornamento; the key-change report "VariazioneChiaviPratica" +
// dossier number with "/" and "\" as "-" + ".TXT" in the program folder and
// the message "Apprendistato 2007"), marks suppressed activities for deletion
// (CausaleSoppressione 0, with their handicap interventions; the question
// "Attività soppressa da Centrale" for an existing one) and computes
// DurataAnnOre. Dates of fields 24 and 25 are "dd/mm/yyyy".
//
// True when the file held at least one record and every record was applied.
// The whole load runs in one transaction: on false nothing is changed and
// ErroreCaricamento says why ("AggCorsi - " + number + " - " + description,
// or the empty-file text). In the "DEBUG" run mode a failure offers
// "RESUME" (bounded).
bool AggCorsi(FinestraCaricamento& finestra, const QString& percorso, const QString& tabella);

// The question "Attività soppressa da Centrale" (Yes, No) on the activity of
// the current row of `rs`: its ProgrAttivita, AnnoInizio, ProgrAccorp and
// DenCorso (a Null adds nothing), then `consiglio` as the advice line. True
// for Yes.
bool EliminazioneAttivitaSoppressaConfermata(const kl::Recordset& rs, const QString& consiglio);

// CausaleSoppressione 0 on the handicap interventions (TipoAttivita "I") of
// the activity whose IdAttivita the text gives. Not a number: 13.
void SopprimiInterventiHandicap(const QString& idAttivita);

// The name of the key-change report of a dossier: a plain file name.
QString NomeReportVariazioneChiavi(const QString& numPratica);
