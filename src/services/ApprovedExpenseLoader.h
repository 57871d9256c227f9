#pragma once

#include <QString>

#include <array>
#include <optional>
#include <span>
#include <vector>

class FinestraCaricamento;
namespace kl {
class Recordset;
}

// The approved-expense loader: kl_spese.txt into Corsi_Spese_Approvate, one
// row per activity, group, item and stage (fields 1 to 4), updated or added;
// amounts of fields 6 and 8 by the currency rule of LireEuro.h (field 10 the
// currency). Then the trainee totals and the parameters of merged courses
// are recomputed, and a dossier the course loader found moved to 2007
// (PraticaRibaltata) is moved (RibaltaSpese57_58, SpostaPraticaAnnGest2007:
// their failure does not change this result).
//
// True when the file held at least one record and every step succeeded. The
// load runs in one transaction: on false nothing is changed and
// ErroreCaricamento says why ("AggSpese - " + number + " - " + description,
// or the empty-file text). In the "DEBUG" run mode a failure offers
// "RESUME" (bounded).
bool AggSpese(FinestraCaricamento& finestra, const QString& percorso, const QString& tabella);

// Totale_Allievi of every row of Corsi_Spese_Approvate: a merged course's row
// its own Allievi_Valore; any other row its own plus those of the courses
// merged into it for the same group and item, whatever their stage. A total
// the column cannot hold raises 6. Errors reach the caller. Returns the
// activities that have a merged course's row (IdCorsoPrincipale and
// IdAttivita both set and unequal), ascending, or none when such an
// IdAttivita is not a whole number.
std::optional<std::vector<qint64>> CalcolaTotaleAllieviAccorpati();

// Parametro_Spesa of the merged courses' rows, for directives whose
// StrutturaProgetto is set and is not "S": the principal course's parameter
// for the same group and item. When the principal course has the item at
// several stages, the row of stage 18 (approved) supplies it, else the
// lowest stage. Errors reach the caller.
void CopiaParametroSpesaAccorpati();
// The same for the merged rows of these activities only (those of them the
// call above reads, in its order).
void CopiaParametroSpesaAccorpati(std::span<const qint64> attivita);

// Writes the fields of one kl_spese.txt line (entry k - 1 = field k) into
// the row being added or edited: the key, IdCorsoPrincipale, the amounts by
// the currency rule, Allievi_Valore and Ore_Spesa. Does not save the row.
void ScriviSpesaScaricata(kl::Recordset& rs, const std::array<QString, 51>& campi);
