#pragma once

#include "../services/ServiceCallFixture.h"

#include <QString>

// The fixture dossier ready for the declaration's send: program version
// 2.5.31, the declaration date 15/04/2009, the receipts database free, and
// the stand-in answering the version check (this version is the latest),
// the identity, the registration ("Scrittura effettuata") and the upload
// ("Trasmissione completata con successo").
class SendFixture : public ServiceCallFixture {
protected:
    SendFixture();
    ~SendFixture() override;

    static const QString kUpload;  // the upload service's path
};
