#pragma once

#include "core/RecordLayout.h"

#include <array>

// The layouts of the final-report files whose fields go straight into one
// table's columns: field k of a line fills the column at entry k - 1 (none:
// the load does not read that field). The loaders read their files by these
// entries, and whatever writes such a file for them writes it by the same.
namespace rendiconto::tracciato {

// Caratteristiche.txt into Caratteristiche.
inline constexpr std::array<const char16_t*, 10> kCaratteristiche{u"CodArgomento",     u"CodCaratteristica",
                                                                  u"CodDiret",         u"AnnGest",
                                                                  u"Descrizione",      u"IdAttivita",
                                                                  u"Risposta",         nullptr,
                                                                  u"RispostaValidata", u"NumPratica"};

// Verbali.txt into Verbali (Grup_Ope and Operatore are the working
// context's); DataVerbale written day/month/year, Punteggio with a point.
inline constexpr std::array<const char16_t*, 9> kVerbali{u"IdConvenzione", u"NumPratica",     u"NumVerbale",
                                                         u"DataVerbale",   u"Punteggio",      u"Note",
                                                         u"Osservazioni",  u"EsitoIspezione", u"AnnGest"};

// RenIscriAZ.tx1 (and the transmitted consuntivo's R140_FREQ_AZI.txt) into
// the enrolments' company columns.
inline constexpr std::array<const char16_t*, 5> kIscrizioniAziende{u"IdAttivita", u"CodFiscale", u"AzIpAddress",
                                                                   u"AzCodice", u"AzCompSubCodice"};

// CorsiCodPercorso.txt into Corsi.
inline constexpr std::array<const char16_t*, 2> kCorsiCodPercorso{u"IdAttivita", u"CodPercorso"};

// The transmitted consuntivo's R140_ATT_AZI.txt into the client companies'
// rows of the consuntivo stage of AziendeCorsi (StatoAvanzamento 40);
// amounts with a point.
inline constexpr auto kAziendeConsuntivo = kl::layout::tracciato<27>({{2, u"IdAttivita"},
                                                                      {5, u"Dimensioni"},
                                                                      {6, u"ContribPubblico"},
                                                                      {7, u"ContribPrivato"},
                                                                      {8, u"CostoTotale"},
                                                                      {12, u"AzIpAddress"},
                                                                      {13, u"AzCodice"},
                                                                      {14, u"NumDipendenti"},
                                                                      {15, u"NumAllievi"},
                                                                      {17, u"AzCompSubCodice"},
                                                                      {19, u"PercMinPrivato"},
                                                                      {26, u"CofRedditoAllievi"},
                                                                      {27, u"AltroCof"}});

}  // namespace rendiconto::tracciato
