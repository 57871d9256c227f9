#pragma once

#include "../startup/StartupFixture.h"

#include "platform/net/HttpTransfer.h"
#include "services/ServiceProtocol.h"
#include "support/ServiceStandIn.h"

#include <QObject>
#include <QStringList>
#include <QUrl>

// A window of the tests that talks to the services through its own
// transfer object, with the protocol's state handler.
class FinestraScaricoDiProva : public FinestraServizi {
public:
    FinestraScaricoDiProva();
    kl::HttpTransfer& trasferimento() override { return inet; }
    StatoTrasferimento statoTrasferimento() override { return {risposta, esito, codice, ciclo}; }

    kl::HttpTransfer inet;
    QString risposta;
    bool esito = false;
    qint32 codice = -1;
    bool ciclo = false;
};

// Records the pages the program asks the desktop to open.
class PagineAperte : public QObject {
    Q_OBJECT
public:
    PagineAperte();
    ~PagineAperte() override;
    QList<QUrl> aperte;
public slots:
    void open(const QUrl& url) { aperte << url; }
};

// The fixture dossier in a program folder whose KL5500.ini sends every
// request to the stand-in of the region's services; the identity service
// answers with the identity 12345678901; the settings store is a temporary
// folder.
class DownloadFixture : public StartupFixture {
protected:
    DownloadFixture();
    ~DownloadFixture() override;

    // The path of a service's production URL in KL5500.ini.
    QString percorso(const QString& chiave) const;
    // The service path as messages name it.
    QString servizio(const QString& chiave) const { return percorso(chiave).mid(1); }
    void imposta(const QString& sezione, const QString& chiave, const QString& valore);

    // The files of the program folder, sorted, without the ones the fixture
    // itself made (databases, settings, lock files).
    QStringList fileScaricati() const;

    // The requests that reached a service (through the bridge or directly).
    QList<kl::test::ReceivedRequest> richieste(const QString& chiave) const;

    TempFolder impostazioni;
    kl::test::ServiceStandIn services;
    PagineAperte desktop;
};

// A container of the services: each file's name line, records and a blank
// closing line, with a size and "#" in front.
QByteArray contenitoreConTesta(const QList<kl::test::ContainerFile>& file);
