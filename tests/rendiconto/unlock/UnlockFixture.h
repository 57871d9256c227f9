#pragma once

#include "../../services/ServiceCallFixture.h"

#include "rendiconto/unlock/UnlockAcquisition.h"

// The unlock window as the acquisition sees it: the transfer object, state
// and wait panel of a window that calls the services, its central record,
// and a refresh that reloads the latest local request.
class FinestraSbloccoDiProva : public FinestraSblocco {
public:
    kl::HttpTransfer& trasferimento() override { return servizi.trasferimento(); }
    StatoTrasferimento statoTrasferimento() override { return servizi.statoTrasferimento(); }
    void mostraAttesa(bool visibile) override { servizi.mostraAttesa(visibile); }
    const RichiestaSbloccoLocale& richiestaLocale() const override { return locale; }
    RecordSbloccoCentrale& recordCentrale() override { return centrale; }
    void aggiorna() override;

    FinestraDiProva servizi;
    RichiestaSbloccoLocale locale;
    RecordSbloccoCentrale centrale;
};

// The fixture dossier with its final report, whose consuntivo and final
// report are printed, transmitted and their auditor requested in both
// databases; the services answer the identity and the version check (the
// running version is the latest).
class UnlockFixture : public ServiceCallFixture {
protected:
    UnlockFixture();
    ~UnlockFixture() override;

    // Builds the folder, then locks the dossier as described above.
    void costruisciBloccata();
    // The dossier locked again as costruisciBloccata left it, with no
    // local request.
    void blocca();
    // The consuntivo printed again with its auditor request and the final
    // report transmitted, the dossier's local requests kept.
    void ristampa();

    // A local request of the dossier (date "dd/mm/yyyy").
    void richiestaLocale(const QString& data, const QString& tipo, const QString& stato,
                         const QString& motivazione = "Errore+di+importo");
    // The dossier's local requests, oldest first: date|type|state|unlock date|motivation.
    QStringList richiesteLocali();

    // What an unlock resets, in KL5500.mdb and in the receipts database
    // (both of the dossier only), as one line each.
    QString statoLocale();
    QString statoVX7310();

    QString leggi() const { return percorso("SBLOCCOR1LEGGI"); }
    QString scrivi() const { return percorso("SBLOCCOR1SCRIVI"); }

    FinestraSbloccoDiProva sblocco;
};
