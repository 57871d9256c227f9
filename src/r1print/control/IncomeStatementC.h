#pragma once

#include <QString>
#include <optional>

// Section C of the final report's income statement: its print table in the
// receipts database and the dossier's indirect operating costs. All on
// g_dbVX7310, opened by the caller, and g_dbKL5500.

// Rebuild StampaContoEconomicoC (with its work tables StampaContoEconomicoCnote
// and StampaContoEconomicoCtemp) in the receipts database: one row per
// expense item of the dossier's quote shares that are not credit notes,
// paid or not (NumPratica, CodDiret, AnnGest of the receipts database's
// course, the item as AssocVoceSpesa and its Descrizione), SommaQQPP the sum
// of QuotaParteEuro less the item's credit notes, SommaQQPPric the same
// recognised (Null when a sum has no value). A share counts only with its
// receipt (by GrupOpe, Operatore, ProgrGiustificativo and AnnualitaCif), its
// course and its sub-item.
//  - CaricaStampaContoEconomicoC: the activities of g_NumPratica included
//    in the final report, items grouped by the sub-item's associated item
//    (AssocVoceSpesa); with no such activity the tables stay as they were;
//  - CaricaStampaContoEconomicoCPratica: every activity of g_NumPratica in
//    the receipts database, items by the sub-item's own item.
// Each rebuild is one transaction of the receipts database, its tables'
// drops and creations included: a failure leaves the three tables as they
// were and reaches the caller.
void CaricaStampaContoEconomicoC();
void CaricaStampaContoEconomicoCPratica();

// The dossier's paid quote shares, less its paid credit notes, over the
// activities included in the final report and the directive's items
// (VociSpesaDirettiva of g_CodDiret and g_AnnGest) whose
// CostoIndirettoFunzionamento is `flag`; a share belongs to its receipt by
// GrupOpe, Operatore, ProgrGiustificativo and AnnualitaCif, so that a
// receipt number used again in another CIF year counts once. 0 with no such
// activity or item. A failure shows "number - description" and gives no
// amount; with the command line exactly "DEBUG" the sum is taken again after
// the message (a bounded number of times).
std::optional<double> ImportoCostiIndirettiFunzionamento(const QString& flag);
std::optional<double> ImportoCostiIndirettiFunzionamentoS();

// The five parameters of the summary "StampaSez5C_RiepilogoC" into
// g_ParametriReport, in order: "TipoStampa" (g_TipoStampa as it stands),
// then "TotaleRicavi18" (TotalePreventivoAlias), "TotaleCostiSpeso"
// (ImportoCostiIndirettiFunzionamento "N"), "TotaleCostiIndiretti"
// (ImportoCostiIndirettiFunzionamentoS) and "TotaleCostiProgetto" (the
// last two added), each Format "###,###,##0.00" followed by " euro".
// False, the parameters left as they were, when an amount could not be
// read: the summary is then not printed with a made-up amount.
bool ImpostaParametriRiepilogoC();
