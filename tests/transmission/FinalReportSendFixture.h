#pragma once

#include "R1Fixture.h"

#include "../services/ServiceCallFixture.h"

#include <QList>
#include <QString>
#include <QStringList>

// The fixture dossier with its final report ready to be written, and the
// stand-in of the region's services answering the final report's send:
// the operator still owns the dossier, this version is the latest, the
// dossier is at state 40 on the central server, the identity, the upload
// and the registration succeed. The receipts database is free.
class FinalReportSendFixture : public R1Fixture {
protected:
    FinalReportSendFixture();
    ~FinalReportSendFixture() override;

    // The fixture written and the services above scripted.
    void prepara();
    // The reply of DATASISTEMA with the fifth field given.
    static QString rispostaStato(const QString& stato);

    QString percorso(const QString& chiave) const;
    // Requests received at a path (direct, the upload) or by a service
    // (through the bridge).
    QList<kl::test::ReceivedRequest> richiesteA(const QString& percorsoServizio) const;
    // The registrations: "kind|state|file" each.
    QStringList registrazioni() const;
    // Rows of the receipts database.
    QStringList righeVX7310(const QString& select) const;
    // The final-report file's name of the stage.
    QString nomeR1(int stato) const;
    QString inTrasmissioni(const QString& nome) const;

    static const QString kUpload;
    kl::test::ServiceStandIn services;
    FinestraDiProva finestra;
};
