#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

struct R1PageState;
struct StatoRendicontiII;

// The pages of a second-revision R/1 form, as its section driver calls them
// on the form's state: each section-1 page and the overall-data page print
// the current row of rsStampa (never moving it); the lists of section 5
// walk rsStampa from its first row. Errors reach the driver's caller.
class PagineModelloR1II {
public:
    virtual ~PagineModelloR1II() = default;
    virtual void StampaFrontespizio() = 0;
    virtual void StampaSez1Attivita() = 0;
    virtual void StampaSez1Intervento() = 0;
    // The one-row totals of the overall-data page, rsStampa among them.
    virtual void ApriTotaliDatiComplessivi() = 0;
    virtual void StampaDatiComplessivi() = 0;
    virtual void ChiudiTotaliDatiComplessivi() = 0;
    virtual void StampaSez2() = 0;
    virtual void StSezione3_4() = 0;
    virtual void StampaElencoAllievi() = 0;
    virtual void StampaRiepilogoCommittenti() = 0;
    virtual void StampaElencoDocenti() = 0;
    virtual void StampaAttivitaNonRendicontate() = 0;
};

// What the second-revision forms' runs differ in.
struct OpzioniModelloR1II {
    // The message of a single section 1 without activity pages.
    QString sez1Vuota;
    // The whole form without activity pages goes straight to section 2,
    // leaving out the intervention pages and the overall data too.
    bool sez1VuotaPassaAllaSez2 = false;
};

// The section driver of the second-revision forms: prints, with NumPagina
// from 1, the whole form (g_SezioneDaStampare empty) or the one section its
// key names ("Frontespizio", "Sez1", "Sez2", "Sez34", "Sez5a", "Sez5b",
// "NonRend", exact case; any other key the front page only): the front page,
// the section-1 pages of the reported activities (the chosen one alone: under
// structure "S" the projects of its principal course, none when it has no
// principal or the lookup failed) and interventions, the overall-data page,
// sections 2, 3-4, 5-A with the client-company annex, 5-B (the chosen
// activity alone) and 5-C. Each section shows its status text, sets the bar
// and pauses one second before the next (Attendi, kAttesaII); a single
// section without rows shows its information message, the whole form skips
// it (a dossier without its QryOperRend row prints no section 2). Ends with
// "Stampa MOD. R/1 eseguita." and the bar at 0. A structure other than "S"
// and "N" shows the structure message and ends the program. Errors of the
// database, the printer and the pages reach the caller. Expects the header
// data loaded.
void EseguiModelloR1II(R1PageState& stato, std::optional<qint32> attivitaScelta, PagineModelloR1II& pagine,
                       const OpzioniModelloR1II& opzioni);

// The M-layout form's run: the driver on its pages, for its AttivitaScelta;
// a single section 1 without pages says "Nessuna attività rendicontata in
// Sez.1 - Dati Di Consuntivo", the whole form then goes on with the
// interventions.
void StampaModelloR1(StatoRendicontiII& stato);
