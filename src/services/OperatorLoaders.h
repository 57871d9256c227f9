#pragma once

#include "core/RecordLayout.h"

#include <QString>

class FinestraCaricamento;

// The loaders of the operator (kl_oper.txt into Operatore) and of its
// components (kl_compo.txt into Componenti). Each takes the file's full path
// and the table's name and returns true when at least one record was loaded.
// A row is found by its key (GrupOpe, Operatore[, Componente]) and updated,
// or added; neither deletes. Each runs in one transaction: on false the
// table is as it was and ErroreCaricamento says why (the loader's name,
// " - ", then the error number and description, the empty-file text or, for
// AggOperatore, the refusal of an operator other than the one the database
// already holds).
bool AggOperatore(FinestraCaricamento& finestra, const QString& percorso, const QString& tabella);
bool AggComponenti(FinestraCaricamento& finestra, const QString& percorso, const QString& tabella);

// The layouts of a line of kl_oper.txt and of kl_compo.txt
// (core/RecordLayout.h): field k carries the value of the column at entry
// k - 1 of Operatore or Componenti. The loaders read the files by these
// entries, and whatever writes them writes them by the same.
inline constexpr auto kTracciatoOperatore = kl::layout::tracciato<15>({{1, u"GrupOpe"},
                                                                       {2, u"Operatore"},
                                                                       {3, u"Denominazione"},
                                                                       {4, u"TipoOper"},
                                                                       {5, u"CodComSL"},
                                                                       {6, u"CAPSL"},
                                                                       {7, u"IndirSL"},
                                                                       {8, u"PrefSL"},
                                                                       {9, u"TelSL"},
                                                                       {10, u"RiferimentoSL"},
                                                                       {11, u"ContIntCCSL"},
                                                                       {12, u"ContNumCCSL"},
                                                                       {13, u"ContDesBancaSL"},
                                                                       {14, u"ContAgeSL"},
                                                                       {15, u"ContIndirAgeSL"}});
inline constexpr auto kTracciatoComponenti = kl::layout::tracciato<7>({{1, u"GrupOpe"},
                                                                       {2, u"Operatore"},
                                                                       {3, u"Componente"},
                                                                       {4, u"TipoCompo"},
                                                                       {5, u"Denominazione"},
                                                                       {6, u"CodComune"},
                                                                       {7, u"Indirizzo"}});
