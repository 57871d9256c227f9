#pragma once

#include "core/RecordLayout.h"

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

// The layout of a line of kl_corsi.txt (core/RecordLayout.h): field k
// carries the value of the Corsi column at entry k - 1; field 26 (FineCorso)
// is "S" or "N", and DurataAnnOre is the sum of fields 27, 34 and 35. The
// loader reads the file by these entries, and whatever writes it writes it
// by the same.
inline constexpr auto kTracciatoCorsi = kl::layout::tracciato<43>({{1, u"IdAttivita"},
                                                                   {2, u"TipoAttivita"},
                                                                   {3, u"IdCorsoPadre"},
                                                                   {4, u"IdCorsoPrincipale"},
                                                                   {5, u"GrupOpe"},
                                                                   {6, u"Operatore"},
                                                                   {7, u"ProgrAttivita"},
                                                                   {8, u"AnnoInizio"},
                                                                   {9, u"ProgrAccorp"},
                                                                   {10, u"CodDiret"},
                                                                   {11, u"AnnGest"},
                                                                   {12, u"Componente"},
                                                                   {13, u"DenCorso"},
                                                                   {14, u"CodAsse"},
                                                                   {15, u"CodMisura"},
                                                                   {16, u"CodAzione"},
                                                                   {17, u"NumPratica"},
                                                                   {18, u"NumDetermina"},
                                                                   {19, u"DataDetermina"},
                                                                   {20, u"ProgrConvenzione"},
                                                                   {21, u"NumProtAtto"},
                                                                   {22, u"StatoAvanzamento"},
                                                                   {23, u"CausaleSoppressione"},
                                                                   {24, u"DataInizio"},
                                                                   {25, u"DataFine"},
                                                                   {26, u"FineCorso"},
                                                                   {27, u"OreTeoria"},
                                                                   {28, u"TotOreIter"},
                                                                   {29, u"OreStageIter"},
                                                                   {30, u"TotIter"},
                                                                   {31, u"StatoIter"},
                                                                   {32, u"AllieviPrevisti"},
                                                                   {33, u"DataProtAtto"},
                                                                   {34, u"OrePratica"},
                                                                   {35, u"OreStage"},
                                                                   {36, u"Prov_Pratica"},
                                                                   {37, u"CodPercorso"},
                                                                   {38, u"NumPraticaPadre"},
                                                                   {39, u"ConteggioContrPrivato"},
                                                                   {40, u"ProgrMacrocorso"},
                                                                   {41, u"IdMacrocorso"},
                                                                   {42, u"TipoRapporto"},
                                                                   {43, u"CodiceAzione"}});

// The question "Attività soppressa da Centrale" (Yes, No) on the activity of
// the current row of `rs`: its ProgrAttivita, AnnoInizio, ProgrAccorp and
// DenCorso (a Null adds nothing), then `consiglio` as the advice line. True
// for Yes.
bool EliminazioneAttivitaSoppressaConfermata(const kl::Recordset& rs, const QString& consiglio);

// CausaleSoppressione 0 on the handicap interventions (TipoAttivita "I") of
// the activity `idAttivita` (as its field's reader took it).
void SopprimiInterventiHandicap(qint32 idAttivita);

// The name of the key-change report of a dossier: a plain file name.
QString NomeReportVariazioneChiavi(const QString& numPratica);
