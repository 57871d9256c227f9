#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class QComboBox;
class QLineEdit;
namespace kl {
class Recordset;
class Window;
}  // namespace kl

// What the section-1 windows write when their consuntivo is confirmed.

// A date typed in three boxes: day, month, year.
struct CaselleDataSez1 {
    const QLineEdit* gg = nullptr;
    const QLineEdit* mm = nullptr;
    const QLineEdit* aa = nullptr;
};

// The course row of a confirmed consuntivo, as a window states it. The
// boxes are read only where their step comes: a withdrawn activity's end
// date, or an intervention's hours, are never converted.
struct ConsuntivoCorsoSez1 {
    // The activity's kind as the save tells it: none of these writes only
    // the suppression data emptied; an intervention takes its dates and
    // hours from its parent course; a merged course has no expected value.
    enum class Gruppo { Nessuno, Corso, Accorpato, Intervento };
    Gruppo gruppo = Gruppo::Nessuno;

    // A withdrawal: the declared figures emptied and, with `causaleRitiro`
    // (the activity may be reported), the suppression cause and date.
    bool ritirata = false;
    QStringList campiDichiarati{};
    bool causaleRitiro = false;
    const QComboBox* causale = nullptr;
    CaselleDataSez1 soppressione{};

    // An intervention's fields copied from its parent (g_IdCorsoPadre). A
    // parent gone stops the save with `padreMancante` (the error's source
    // `origine`); without a message, as a record not found.
    QStringList campiPadre{};
    QString padreMancante{};
    QString origine{};

    // Any other kind: the end date, unless the end-of-course notice fixed
    // it (`dataFine` false), and the hours, field by field in this order.
    bool dataFine = false;
    CaselleDataSez1 fine{};
    QList<std::pair<const char*, const QLineEdit*>> ore{};

    const QLineEdit* maschi = nullptr;
    const QLineEdit* femmine = nullptr;
    const QLineEdit* valoreAtteso = nullptr;

    // The client companies' split, for an activity that handles them, to
    // be made again (both flags "N") and the certification gone.
    bool committentiDaRifare = false;
};

// Writes the consuntivo on the course row `rs` (edited here, updated at
// the end): the withdrawal, or the suppression data emptied and the
// kind's figures, the activity reported and not transmitted. A failure
// leaves the row as it was.
void SalvaConsuntivoCorsoSez1(kl::Recordset& rs, const ConsuntivoCorsoSez1& c);

// The end of a confirmed consuntivo: `salvaCorso` (the course row), the
// statement rows (those of a withdrawal with `ritirata`) and, for a
// self-certified activity whose data changed (`modificati`), the
// certification's reset, in one transaction (on a failure `corso` is read
// again and the error goes on); then, once the end-of-course notice fixed
// the end date (`fineComunicata`), the apprentices' presence hours
// computed again under the hourglass; the window closed, not to be
// reopened.
void ConcludiConsuntivoSez1(kl::Window& finestra, kl::Recordset& corso, bool ritirata, bool modificati,
                            bool fineComunicata, const std::function<void()>& salvaCorso);
