#pragma once

#include "platform/base/Variant.h"

#include <QtGlobal>

class LettureChiusura;

// The maturato (accrued amount, in euro) of one approved spending item of an
// activity, by the item's counting code (Centri_di_Costo_Spese.Cod_Conteggio
// through the stored query of the declared values). Only the dispatchers of
// MaturatoDispatch.h call them: they decide by activity type and directive
// structure whether the item accrues and whether the merged courses count.
//
// Period arguments: AnnoSolare 0 with Quadrimestre 99 is the closing
// declaration of the whole course (rows of any year), with 60 the
// rideterminato values; a calendar year selects that year's period.
//
// Result: the maturato exactly as multiplied and added, never rounded; 0
// when the item has no declared row or nothing accrues (codes 14 and 15, an
// unrecognised code after its anomaly message); Null when an empty stored
// value (Euro, Val_Att, Ore, TotEuro) took part in a product. Every other
// failure is raised to the dispatcher: an empty course duration (94, read
// for every code), an empty term in a sum over merged courses (94), a
// declared item without an approved row once its Euro or TotEuro is read
// (3021), a database error.

// On the final tables (Qry_Val_Att_e_Ore). An unrecognised or empty code
// shows the anomaly message, except item 4.1 under directive 82 of 2011,
// which has no counting code there and accrues 0 silently.
// With `letture` (the dossier's closing rows read once) the closing item
// (year 0, period 99) of an activity they cover takes its declared and
// approved rows and course duration from them: the same result.
kl::Variant CalcolaMaturatoPerCodiceConteggio(qint32 IdAttivita, int AnnoSolare, int Quadrimestre, int Cod_Gruppo,
                                              int Cod_Spesa, bool ConsideraAccorpati,
                                              const LettureChiusura* letture = nullptr);

// The same on the work copy of the declared values (Qry_Val_Att_e_Ore_Provvi);
// merged courses are still read from the final tables; no exception to the
// anomaly message.
kl::Variant CalcolaMaturatoPerCodiceConteggioProvvi(qint32 IdAttivita, int AnnoSolare, int Quadrimestre, int Cod_Gruppo,
                                                    int Cod_Spesa, bool ConsideraAccorpati);

// The year is always in the filter (0 selects rows stored with year 0);
// codes 10 and 13 take the approved hours Ore_Spesa (of each merged course
// for its rows: a merged course without its approved row raises 3021).
kl::Variant CalcolaMaturatoSpesa2(qint32 IdAttivita, int AnnoSolare, int Quadrimestre, int Cod_Gruppo, int Cod_Spesa,
                                  bool ConsideraAccorpati);

// The closing maturato with trainees and hours given: codes 1 and 10
// Euro x Allievi x Ore, 4 Euro x Allievi, 13 Euro x Ore, 99 TotEuro; each
// 0 when ConsideraAccorpati is true. The declared closing row (any year) only
// has to exist and give the code; any other code, 2, 3, 14 and 15 included,
// shows the anomaly message and gives 0.
kl::Variant CalcolaMaturatoPerCodiceConteggioParametri(qint32 IdAttivita, int Allievi, int Ore, int Cod_Gruppo,
                                                       int Cod_Spesa, bool ConsideraAccorpati);
