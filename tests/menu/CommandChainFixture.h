#pragma once

#include "../services/DownloadFixture.h"

#include "menu/CommandWindows.h"
#include "platform/ui/Dialogs.h"

#include <QHash>

#include <QStringList>

#include <functional>
#include <string>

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

    // The title and icon of each message shown whose text `aspetti` knows.
    struct Aspetto {
        QString titolo;
        kl::Icon icona = kl::Icon::None;
    };
    void controllaAspetto(const QHash<QString, Aspetto>& aspetti) const;

    QStringList eventi;
    bool proseguiAnomalie = true;
};

// One case of a command's chain: what the test prepares (rows, replies,
// the messages it expects first), the messages shown then (exact, in
// order) and the windows opened.
template <class Test>
struct CasoCatena {
    const char* nome;
    std::function<void(Test&)> prepara;
    QStringList messaggi;
    QStringList eventi;
};

// The name of a case in the test's name.
template <class Caso>
std::string NomeCaso(const ::testing::TestParamInfo<Caso>& info) {
    return info.param.nome;
}

// Texts the print and the transmission show alike.
inline const QString kNonGestito = QStringLiteral(
    "Il periodo selezionato non è stato gestito con la versione aggiornata dell'applicativo.\r\nNon si hanno "
    "garanzie che i dati contenuti siano coerenti con quelli eventualmente già trasmessi.");
inline const QString kRicevuteDiverse = QStringLiteral(
    "Gli importi totali calcolati in base alle quote parte presenti in VX7310\r\nnon corrispondono a quelli inseriti "
    "e salvati nelle dichiarazioni dei costi.\r\n");
inline const QString kRicevuteObbligo =
    kRicevuteDiverse + "E' necessario procedere ad un ricalcolo degli stessi nella sezione dichiarazione costi.";
inline const QString kRicevuteManuali =
    kRicevuteDiverse +
    QStringLiteral(
        "Se gli importi delle dichiarazioni di spesa sono stati inseriti manualmente,\r\n (e non calcolati) la "
        "situazione puo' essere considerata corretta.\r\n diversamente occorre effettuare il ricalcolo degli stessi "
        "nella sezione dichiarazione costi.\r\n");
inline const QString kAvvisoData = QStringLiteral(
    "E' necessario procedere ad una verifica sugli archivi centrali. Procedere solo con la connessione ad internet "
    "attiva");
// The wait panel of the checks of the declared amounts.
inline const QStringList kAttesa{"attesa:Controllo Dati in corso...", "attesa:Continua Controllo Dati..."};
