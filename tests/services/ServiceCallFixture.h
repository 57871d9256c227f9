#pragma once

#include "../startup/StartupFixture.h"

#include "platform/net/HttpTransfer.h"
#include "services/ServiceProtocol.h"
#include "services/TransmissionUpload.h"
#include "support/ServiceStandIn.h"

#include <QObject>
#include <QStringList>
#include <QUrl>

// A window that calls the services and sends files: its own transfer
// object and state, the protocol's state handler, and a record of its wait
// panel and of an unload asked for.
class FinestraDiProva : public FinestraInvio {
public:
    FinestraDiProva();
    kl::HttpTransfer& trasferimento() override { return inet; }
    StatoTrasferimento statoTrasferimento() override { return {risposta, esito, codice, ciclo}; }
    void mostraAttesa(bool visibile) override { attesa << (visibile ? "mostra" : "nascondi"); }
    void scaricaAlTermine() override { daScaricare = true; }

    kl::HttpTransfer inet;
    QString risposta;
    bool esito = false;
    qint32 codice = -1;
    bool ciclo = false;
    QStringList attesa;
    bool daScaricare = false;
};

// Records what the program asks the desktop to open.
class AperturaDesktop : public QObject {
    Q_OBJECT
public:
    AperturaDesktop();
    ~AperturaDesktop() override;
    QList<QUrl> aperti;
public slots:
    void open(const QUrl& url) { aperti << url; }
};

// The refusal of a central system date whose field 3 (`campo`, empty when
// the field is) does not end with a whole real date dd/mm/yyyy.
inline QString messaggioDataNonLeggibile(const QString& campo) {
    return QStringLiteral("Non è stato possibile leggere la data di sistema degli archivi centrali:\r\n") +
           (campo.isEmpty() ? QStringLiteral("la risposta non contiene la data.")
                            : QStringLiteral("la risposta riporta \"") + campo +
                                  QStringLiteral("\" invece di una data nella forma gg/mm/aaaa.")) +
           QStringLiteral(
               "\r\nE' possibile uscire e ritentare l'operazione.\r\nSe il problema persiste contattare "
               "l'assistenza riportando questo messaggio.");
}

// The settings file `iniPath` becomes the program's (g_cFileINI) and the
// stand-in at `baseUrl` the services' host g_HostServizi; the request state
// is emptied.
void usaServiziDiProva(const QString& iniPath, const QString& baseUrl);

// The fixture dossier in a program folder whose KL5500.ini sends every
// request to the stand-in of the region's services.
class ServiceCallFixture : public StartupFixture {
protected:
    ServiceCallFixture();
    ~ServiceCallFixture() override;

    // build(), then the settings file of the program folder becomes the
    // program's (g_cFileINI) and the services' host g_HostServizi.
    void costruisci();

    // The path of a service's production URL in KL5500.ini ("/dud/...").
    QString percorso(const QString& chiave) const;
    // The service path as messages name it ("dud/...").
    QString servizio(const QString& chiave) const { return percorso(chiave).mid(1); }
    // Rewrites a key of KL5500.ini.
    void imposta(const QString& sezione, const QString& chiave, const QString& valore);

    kl::test::ServiceStandIn services;
    FinestraDiProva finestra;
    AperturaDesktop desktop;
};
