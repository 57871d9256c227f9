#pragma once

#include "ServiceCallFixture.h"

#include <QStringList>

// The services' fixture, built, for the downloads: the identity service
// answers with the identity 12345678901, the settings store is a temporary
// folder, and the service login's globals start empty.
class DownloadFixture : public ServiceCallFixture {
protected:
    DownloadFixture();
    ~DownloadFixture() override;

    // The files of the program folder a download may have left (*.txt,
    // *.tab, tmpFiles.tx1, ErrServer.html, leftover work folders), sorted.
    QStringList fileScaricati() const;

    // The requests that reached a service (through the bridge or directly).
    QList<kl::test::ReceivedRequest> richieste(const QString& chiave) const;

    TempFolder impostazioni;
};

// A container of the services: each file's name line, records and a blank
// closing line, with a size and "#" in front.
QByteArray contenitoreConTesta(const QList<kl::test::ContainerFile>& file);
