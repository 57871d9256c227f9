#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// What the quote-share review window asks of the directive's chart of
// expense items and of the receipts, on g_cnVX7310 as the caller left it
// open. Errors reach the caller.

// CostoIndirettoFunzionamento of the working directive's item
// (VociSpesaDirettiva: CodDocumento g_CodDiret, AnnoGestione g_AnnGest) is
// exactly "S"; nothing when the chart has no row for the item.
std::optional<bool> VoceCIFDirettiva(const QString& CodVoceSpesa);

// The chosen entry of the expense-item list is the directive's CIF item:
// false for a view entry (nothing read) and for an item the chart does not
// hold.
bool VoceSpesaCIF(const QString& testoVoce, const QString& CodVoceSelezionata);

// The item of the grid's current row is the directive's CIF item. An item
// the chart no longer holds is an anomaly that ends the program: its
// message (information icon, title "KL5500 ver." and the version's three
// numbers), then EndProgram.
bool VoceRiepilogoCIF(const QString& CodVoceSpesa);

// Descrizione of the expense item in VociSpesa; nothing when the item is
// not there.
std::optional<QString> DescrizioneVoceSpesa(const QString& CodVoceSpesa);

// The working directive has an item of indirect operating costs
// (VociSpesaDirettiva joined to VociSpesa, CostoIndirettoFunzionamento "S").
bool DirettivaConVociCIF();

// CorsiVociDelega lists the item and sub-item (compared as a number) for
// the activity.
bool VoceSpesaDelegabile(const QString& CodVoceSpesa, const QString& CodSottoVoceSpesa, qint32 IdAttivita);

// The receipt has a quote share on another dossier of the local Corsi whose
// final report was transmitted (RendicontoTrasmesso), the activities of
// that dossier read from the receipts database's Corsi.
bool GiustificativoSuPraticaTrasmessa(const QString& ProgrGiustificativo);
// The same, counting only quote shares with a recognised amount above 0.
bool RiconosciutoSuAltraPraticaTrasmessa(const QString& ProgrGiustificativo);
