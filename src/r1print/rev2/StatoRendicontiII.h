#pragma once

#include "r1print/oldm/StatoRendiconti.h"

#include "r1print/kit/R1PagePrimitives.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>

// The print state of the second-revision M-layout R/1 form (the window
// StRendicontiII): the older M-layout form's state, whose section-1
// routines this form's pages share, under the names this form's pages use.
// The window owns one for its lifetime and passes it to every page;
// StampaBozza, OffsetX and OffsetY keep the kit's own names. Every page
// header prints the day of printing and "Mod. R/1 II Revisione"; the
// section-1 pages are landscape, their tables 26 cm wide with a fourth
// column group, " II Revisione". The names
// are bound to the state itself, so it is neither copied nor moved.
struct StatoRendicontiII : StatoRendiconti {
    StatoRendicontiII();

    // The dossier's header data, entries 0 to 100 (CaricaDatiIntestazione).
    std::array<QString, 101>& DatiIntestazione = DatiIntestazioneR1;
    // The number the next page foot prints: the driver sets 1 at the start
    // of a run, the front page 1 again; each foot prints it and adds one.
    int& NumeroPagina = NumPagina;
    // "BOZZA" or "ORIGINALE", printed by every page header.
    QString& TipoStampaTesto = DicituraStampa;

    // The rows of the section being printed: the pages print its current
    // row and never move it.
    std::unique_ptr<kl::Recordset>& RsSezione = rsStampa;
    // The one-row totals of the overall-data page, opened by the driver.
    std::unique_ptr<kl::Recordset> RsOreRendicontate;
    std::unique_ptr<kl::Recordset>& RsOreRiconosciute = rsOreRiconosciute;
    std::unique_ptr<kl::Recordset>& RsTotaliAllievi = rsAllieviRendicontati;
    std::unique_ptr<kl::Recordset>& RsAllieviRiconosciuti = rsAllieviRiconosciuti;
    std::unique_ptr<kl::Recordset>& RsValoreAtteso = rsTotaliVA;
    // The sum of the closing expected values of the reported activities, or
    // -1 when one of them differs by cost centre.
    double& TotaleValoreAtteso = TotValoreAtteso;

    // The activity chosen in the window (the key its entry carries), none
    // for "Tutte le attività": the driver sets it at each press.
    std::optional<qint32> AttivitaScelta;

    // Right ends of the three "Tot." headings of the section-1 columns: the
    // edges the figures below them end on.
    double& XFineTotMaturato = PosXTotPreventivo;
    double& XFineTotConsuntivo = PosXTotConsuntivo;
    double& XFineTotRiconosciuto = PosXTotRiconosciuto;
};

// The print kind of a second-revision window's load (both layouts):
// g_TipoStampa "Bozza" (exact case)
// sets StampaBozza and "BOZZA", every other kind (the empty one included)
// clears it and sets "ORIGINALE".
void ImpostaTipoStampa(R1PageState& stato);

// The pause between this form's sections blocks the window for its second.
inline constexpr AttesaR1 kAttesaII = AttesaR1::SenzaCedere;
