#pragma once

#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QWidget;

namespace kl {
class Recordset;
}

// How a section-1 window lays itself out when its "not reported"
// (withdrawal) box is ticked or cleared. The three section-1 windows name
// their controls alike; each hands its own here.
struct ControlliRitiro {
    QLabel* lblDataInizio = nullptr;
    std::array<QLineEdit*, 3> dataFine{};  // day, month, year
    QWidget* lblFineCorso = nullptr;
    // The consuntivo tab's frames a withdrawn activity hides: duration,
    // trainees, spending, closing figures and expected value (frVA_C).
    QWidget* Frame7 = nullptr;
    QWidget* Frame10 = nullptr;
    QWidget* Frame9 = nullptr;
    QWidget* Frame11 = nullptr;
    QWidget* frVA_C = nullptr;
    QTabWidget* SSTab1 = nullptr;
    // The suppression's cause and date with their captions.
    QList<QWidget*> causale;
    QComboBox* cmbCausaleSoppr = nullptr;
    std::array<QLineEdit*, 3> dataSoppressione{};
    QWidget* lblNonRendicontato = nullptr;
    QWidget* cmdCancella = nullptr;
    // The riconosciuto tab's frames, the expected value apart.
    QList<QWidget*> riconosciuto;
    QWidget* frVA_R = nullptr;
};

// The controls of a section-1 window's form `ui`, whose captions of the
// suppression's cause and date are named apart.
template <class Ui>
ControlliRitiro ControlliRitiroDi(Ui& ui, QWidget* etichettaCausale, QWidget* etichettaData) {
    return {ui.lblDataInizio,
            {ui.txtDataFineGG, ui.txtDataFineMM, ui.txtDataFineAA},
            ui.lblFineCorso,
            ui.Frame7,
            ui.Frame10,
            ui.Frame9,
            ui.Frame11,
            ui.frVA_C,
            ui.SSTab1,
            {etichettaCausale, ui.cmbCausaleSoppr, etichettaData, ui.txtDataSopprGG, ui.txtDataSopprMM,
             ui.txtDataSopprAA, ui.Label23, ui.Label24},
            ui.cmbCausaleSoppr,
            {ui.txtDataSopprGG, ui.txtDataSopprMM, ui.txtDataSopprAA},
            ui.lblNonRendicontato,
            ui.cmdCancella,
            {ui.FrameDurata_R, ui.FrameAllievi_R, ui.FrameSpese_R},
            ui.frVA_R};
}

// The activity's dates as the record holds them, shown again when the
// withdrawal is taken back.
struct DateAttivita {
    QString inizio;
    std::array<QString, 3> fine;  // day, month, year
    bool fineComunicata = false;  // the end-of-course notice fixed the date
};

// The dates of a course record (Corsi: DataInizio, DataFine, FineCorso);
// all empty and not fixed for a closed record or one past its end.
DateAttivita DateAttivitaDelCorso(const kl::Recordset* corso);

struct OpzioniRitiro {
    // A withdrawal records the suppression's cause and date (the activity
    // started, or may be reported); otherwise "not reported" is shown.
    bool causaleRichiesta = false;
    // The kind states its costs with its principal course: no spending or
    // closing figures of its own.
    bool accorpato = false;
    // The expected-value frames show when the withdrawal is taken back.
    bool valoreAtteso = false;
    bool riconosciuto = false;
    // Whether "Cancella" comes back with the withdrawal taken back.
    bool cancellabile = false;
    // The dates shown again when the withdrawal is taken back; none leaves
    // them as they are.
    std::optional<DateAttivita> date;
    // Enables or disables the spending tab (index 1) the window's way.
    std::function<void(bool)> abilitaSchedaSpese;
};

// Ticked: the dates cleared and locked, the consuntivo frames hidden, the
// spending tab disabled and the first tab shown, the suppression's cause
// and date asked (or cleared and "not reported" shown), "Cancella"
// disabled, the riconosciuto frames hidden. Cleared: all of it back, the
// cause and date cleared and hidden.
void ImpostaRitiro(const ControlliRitiro& c, bool ritirata, const OpzioniRitiro& opzioni);
