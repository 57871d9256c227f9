#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kl {
class Recordset;
}

// What the anomaly lists (VisCorsi, VisCorsiOre, VisCorsiBloccOre) share:
// the activity cells of a row, the activity pieces of a printed line, the
// progress of the list building and the periods the hours lists count.

// The progress of a list being built: the maximum (the number of activities
// examined, 1 when there is none), then one step per activity, listed or
// not. Either function may be empty.
struct AvanzamentoElenco {
    std::function<void(int)> impostaMassimo;
    std::function<void()> avanza;
};

// The four activity cells of a row from the current Corsi row: ProgrAttivita
// trimmed, AnnoInizio as text trimmed, ProgrAccorp as text trimmed, DenCorso
// as stored (Null gives "").
QStringList CelleAttivita(const kl::Recordset& corso);

// The four activity pieces of a printed line, by AllineaTesto: cell 0
// right-aligned in `larghezzaNumero` and " - ", cell 1 centred in 4 and
// " - ", cell 2 centred in 3 and two blanks, cell 3 left-aligned in 40 (a
// longer one cut to 37 characters and "...") and two blanks.
QString PezziAttivita(const QStringList& celle, qint16 larghezzaNumero);

// The number of rows of a recordset opened on its first row (moved to the
// last row to count them and back to the first); 0 when it is empty.
int ContaRighe(kl::Recordset& righe);

// The rows of a list built over the activities of `corsi` (open on its
// first row, counted by ContaRighe for the progress): for each activity in
// turn, the row `riga` gives for it, when it gives one, then one step of
// progress. `corsi` is left at its end.
QList<QStringList> ElencaPerAttivita(kl::Recordset& corsi, const AvanzamentoElenco& avanzamento,
                                     const std::function<std::optional<QStringList>(const kl::Recordset&)>& riga);

// The condition on Val_Att_e_Ore (as `tabella`) that keeps the periods the
// hours lists count: in the closing period (g_QuadrimestreNum 99) only the
// closing declaration of the working year, otherwise every period of every
// year except the closing ones.
QString FiltroPeriodiContati(const QString& tabella);
