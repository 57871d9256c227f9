#pragma once

#include "r1print/p/PFormState.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>

// The print state of the second-revision P-layout R/1 form (the window
// StRendicontiII_P): the P form's state, whose section-1 rows and overall
// data this form's pages share, under the names this form's pages use.
// The window owns one for its lifetime and passes it to every page;
// NumPagina, StampaBozza, DicituraStampa ("BOZZA" or "ORIGINALE"), rsStampa,
// rsTotAllievi, rsTotOrePreventivo, rsTotValoreAtteso and
// rsTotAllieviRiconosciuti keep the kit's and the P form's own names. Every
// page header prints the day of printing and "Mod. R/1 II Revisione"; the
// section-1 pages are landscape, their tables 26 cm wide with a fourth
// column group, " II Revisione". The names are bound to the state itself,
// so it is neither copied nor moved.
struct StatoStampaIIP : StatoStampaR1P {
    StatoStampaIIP();
    StatoStampaIIP(const StatoStampaIIP&) = delete;
    StatoStampaIIP& operator=(const StatoStampaIIP&) = delete;

    // The dossier's print data, entries 0 to 100 (CaricaDatiStampa).
    std::array<QString, 101>& DatiStampa = DatiIntestazioneR1;
    // The offsets every page adds to its positions, twips; each page sets
    // them at its start (0 until the first one does).
    double& MargineX = OffsetX;
    double& MargineY = OffsetY;

    // The recognised hours of the overall-data page, one row.
    std::unique_ptr<kl::Recordset>& rsTotOreRiconosciute = rsTotOreRiconosciuto;
    // The dossier's expected value at approval: the sum over its reported
    // activities, or -1 when one of them has no single value.
    double& TotValoreAttesoPreventivo = ValoreAttesoPratica;

    // The activity chosen in the window (the key its entry carries), none
    // for "Tutte le attività": the print run sets it at each press.
    std::optional<qint32> AttivitaScelta;

    // The twenty column anchors of the section-1 pages and of the overall
    // data (twips): the right edge of each column title, except
    // XInizioTotCons and XInizioTotRicon, where the two "Tot." begin. The
    // column titles record the first fourteen (StampaIntestazioneColonneSez1
    // with its durations), the trainee titles the last six.
    double& XTeorPrev = XTeoriaPreventivo;
    double& XPratPrev = XPraticaPreventivo;
    double& XStagePrev = XStagePreventivo;
    double& XTotPrev = XTotalePreventivo;
    double& XTeorCons = XTeoriaConsuntivo;
    double& XPratCons = XPraticaConsuntivo;
    double& XStageCons = XStageConsuntivo;
    double& XInizioTotCons = XInizioTotConsuntivo;
    double& XTotCons = XTotaleConsuntivo;
    double& XTeorRicon = XTeoriaRiconosciuto;
    double& XPratRicon = XPraticaRiconosciuto;
    double& XStageRicon = XStageRiconosciuto;
    double& XInizioTotRicon = XInizioTotRiconosciuto;
    double& XTotRicon = XTotaleRiconosciuto;
    double& XMaschiCons = XMaschiConsuntivo;
    double& XFemmineCons = XFemmineConsuntivo;
    double& XTotAllieviCons = XTotAllieviConsuntivo;
    double& XMaschiRicon = XMaschiRiconosciuto;
    double& XFemmineRicon = XFemmineRiconosciuto;
    double& XTotAllieviRicon = XTotAllieviRiconosciuto;

    // The same twenty anchors in the order above, as the overall-data page
    // reads them by position.
    std::array<double, 20> PosColonna() const;
};
