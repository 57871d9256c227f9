#pragma once

#include "../services/DownloadFixture.h"

#include "menu/CommandWindows.h"

#include <QStringList>

// The fixture dossier, built, with the stand-in of the region's services
// (the identity service answering), for the chains of the menu's commands:
// the windows around a command are recorded
// in `eventi` ("nota", "attesa:<caption>", "fineAttesa", "anomalie",
// "apri", "scarica"); the anomaly list answers `proseguiAnomalie`.
class CommandChainFixture : public DownloadFixture {
public:
    // For the preparations of the tables of cases.
    using DossierFixture::dialogs;
    using DossierFixture::sql;
    using DossierFixture::sqlReceipts;
    using ServiceCallFixture::percorso;
    using ServiceCallFixture::services;

protected:
    CommandChainFixture();
    ~CommandChainFixture() override;

public:

    FinestreComando finestre();
    // A row of Trasmessi or Stampati for the fixture's operator, directive
    // and dossier.
    void trasmesso(const QString& anno, const QString& periodo);
    void stampato(const QString& anno, const QString& periodo, const QString& dataStampa = "01/02/2010");
    // Spese_Sostenute rows of every activity of the dossier.
    void dichiarato(int anno, int periodo, double euro = 0);
    // The reply of the dossier-data service: a container whose kl_spese.txt
    // holds every approved expense of Corsi_Spese_Approvate, but the one of
    // `senza` ("1001.2.1"), for the expense check before a transmission.
    void datiPratica(const QString& senza = QString());

    QStringList eventi;
    bool proseguiAnomalie = true;
};
