#pragma once

#include <QtGlobal>

#include <functional>

class LettureChiusura;

// Loaders of the scratch table TblMaturatiParziali: one row per spending
// item of an activity (IdAttivita, Cod_Gruppo, Cod_Spesa, the macro-item
// Cod_Gruppo_M and Cod_Spesa_M of the directive's mapping, Tot_Spesa in
// euro, unrounded, written with up to 15 significant digits). They append
// rows: a caller that sums the table empties it before the load (only the
// plan loader empties it itself). Mapping lookups use the working-context
// directive and year (g_CodDiret, g_AnnGest). A row that the database
// refuses is skipped silently.
//
// Each returns true when every source row was handled, false when a mapping
// was missing (where the loader stops, the rows already written stay) or an
// error was trapped: "<loader> - number - description" (critical icon; title
// "Contattare il servizio di assistenza V.M.T.", or "... riportando questo
// messaggio" for the budget loaders CaricaPreventiviParziali and
// CaricaMaturatiParzialiAttivita). Failures of the per-item maturato are
// first shown by CalcolaMaturatoPerTipo; the closing loaders then leave the
// table as it was before the load, no item written with a value it could
// not compute.

// The closing maturato (year 0, period 99, CalcolaMaturatoPerTipo) of every
// closing item of g_IdAttivita, mapped by CdC_Ms. Nothing is written, and the
// answer is true, for a principal course whose merged courses are counted
// apart (AttivitaConAccorpatiDaConsiderare). A missing mapping shows the
// message titled "Calcolo maturati sulle macrovoci di spesa a rendiconto"
// and stops with false.
bool CaricaMaturatiParziali();

// What a closing loader does once it has shown an error: answers false, or
// lets the error reach its caller (one that does not look at the answer).
enum class DopoErrore { Falso, AlChiamante };

// The same for the activity given, with no test of merged courses; after an
// error as `dopoErrore` says. A missing mapping stops the load with false
// and, unless the caller asks for the message (a caller that undoes its
// work on false, so the user learns why), says nothing.
// With `letture` (the closing rows of the activity's dossier read once, for
// a recomputation of every activity of the dossier) the items and their
// rows are taken from them: the same rows and messages.
enum class MappaMancante { Silenziosa, Segnala };
bool CaricaMaturatiParziali580(qint32 IdAttivita, MappaMancante mancante = MappaMancante::Silenziosa,
                               const LettureChiusura* letture = nullptr, DopoErrore dopoErrore = DopoErrore::Falso);

// For the plan g_IdAttivita: empties the whole table (rows of every
// activity), then writes one row per item and macro-item with the sum
// (SommaMacrovoceEdizioni) of the period-99 grid rows (TabGrdMaturatoQR) of
// its editions (type "C" courses whose IdCorsoPrincipale is the plan),
// mapped by CdC_Ms under each edition's own directive and year; items
// without mapping are left out. The whole load is one transaction: a failure
// leaves the table as it was.
bool CaricaMaturatiParziali_P82();

// The approved budget of g_IdAttivita: every approved row (any stage) whose
// group counts in the calculation (Centri_di_Costo.Concorre_Calcolo "S"),
// amount TotEuro, macro group by CdC_Ms, Cod_Spesa_M 0. A missing mapping
// shows the message titled "Calcolo preventivi sulle macrovoci di spesa a
// rendiconto" and stops with false.
bool CaricaPreventiviParziali();

// The same into TblMaturatiParzialiAttivita (mapping CdC_Ms_Attivita) and
// TblMaturatiParzialiAziende (Cdc_Ms_Azienda); an item without mapping is
// skipped and the load goes on.
bool CaricaMaturatiParzialiAttivita();
bool CaricaMaturatiParzialiAziende();

// The tables the loaders write: TblMaturatiParziali and its two sisters.
enum class TabellaParziali { Maturati, Attivita, Aziende };

// A load for a reader that then sums the rows of g_IdAttivita: in one
// transaction of KL5500.mdb the activity's rows of `tabella` are deleted,
// then `carica` (a loader of that table, on g_IdAttivita) runs; its answer.
// What earlier loads left for the activity (a print's, an earlier opening of
// a window, a load that stopped half way) is never added in; other
// activities' rows stay. The loader's own messages are shown as it shows
// them; errors of the deletion reach the caller, the table unchanged.
bool RicaricaParziali(const std::function<bool()>& carica, TabellaParziali tabella = TabellaParziali::Maturati);
