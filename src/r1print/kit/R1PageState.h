#pragma once

#include "platform/db/Recordset.h"
#include "platform/print/PrintJob.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <set>

class R1Progress;

// The date the page header prints: the print date of the declaration
// (g_DataDichiarazione), or the day of printing on the program's clock.
enum class DataTestataR1 { Dichiarazione, Odierna };

// The print state of an R/1 print window, shared by its page routines: the
// window owns one and passes it to every routine. It starts at zero, empty
// texts and no recordsets, as a freshly loaded window.
struct R1PageState {
    // A form's window holds its form's own state, which adds its recordsets
    // and totals to these, through this base: deleting it there destroys
    // the whole state.
    virtual ~R1PageState() = default;

    // Set by the window's load and activation: StampaBozza is true for every
    // print kind but the definitive one; DicituraStampa is the mark every
    // page header prints ("ORIGINALE", "BOZZA", "COPIA"...).
    bool StampaBozza = false;
    QString DicituraStampa;

    // The header's date; each form sets its own.
    DataTestataR1 DataTestata = DataTestataR1::Dichiarazione;
    // The form's name the page header prints at 9.9 cm.
    QString TitoloModulo = QStringLiteral("Mod. R/1");

    // The dossier's header data, entries 0 to 100 (CaricaDatiIntestazioneR1).
    std::array<QString, 101> DatiIntestazioneR1;

    // The number the next page end prints; the driver sets 1, each page end
    // prints it and adds one.
    int NumPagina = 0;

    // Origin of the centimetre grid, in twips; each page routine sets both.
    double OffsetX = 0;
    double OffsetY = 0;

    // The rows the current page group walks, and the one-row totals of the
    // overall-data page, opened by the driver.
    std::unique_ptr<kl::Recordset> rsStampa;
    std::unique_ptr<kl::Recordset> rsOreRiconosciute;
    std::unique_ptr<kl::Recordset> rsAllieviRendicontati;
    std::unique_ptr<kl::Recordset> rsAllieviRiconosciuti;
    std::unique_ptr<kl::Recordset> rsTotaliVA;
    double TotValoreAtteso = 0;
    int NumRigheSez5A = 0;

    // Right ends of the three "Tot." column headings of the section-1 pages,
    // in twips: the anchors their figures are right-aligned on. Kept until
    // StampaTitoliColonneSez1 runs again with its durations.
    double PosXTotPreventivo = 0;
    double PosXTotConsuntivo = 0;
    double PosXTotRiconosciuto = 0;

    // The section-1 pages' sheet and table: their orientation, the right
    // end of their rules (grid centimetres), and whether they carry a
    // fourth column group, " II Revisione", with the fields the officials
    // of the second revision fill in by hand.
    kl::Orientation OrientamentoSez1 = kl::Orientation::Portrait;
    double FineTabellaSez1 = 19.3;
    bool ColonnaIIRevisioneSez1 = false;

    // Whether the dossier manages client companies, when the form keeps the
    // answer for a print run (its driver empties it at the run's start);
    // empty: each page asks again.
    std::optional<bool> GestisceCommittenti;
    // The courses whose approved budget this print run has loaded into the
    // work table (CaricaPreventiviCorsoR1; the driver empties it at the
    // run's start), so that a course printed twice is loaded once.
    std::set<qint32> PreventiviCaricati;

    // Starts of the four columns of the list of activities not reported.
    double PosXProgrAttivita = 0;
    double PosXAnnoInizio = 0;
    double PosXAccorp = 0;
    double PosXDenominazione = 0;

    // The window's status line and progress bar (none: nothing shown).
    R1Progress* avanzamento = nullptr;
};
