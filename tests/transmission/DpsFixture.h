#pragma once

#include "../startup/StartupFixture.h"

#include "platform/base/Clock.h"

#include <QByteArray>
#include <QString>

// The fixture dossier ready for a declaration file of period 1 of 2009:
// program version 2.5.31, today 2 March 2026, declaration date 15/04/2009,
// e-mail "ente@example.it", the receipts database held through g_dbVX7310
// as the transmission window holds it.
class DpsFixture : public StartupFixture {
protected:
    DpsFixture();
    ~DpsFixture() override;

    // build() and the receipts database opened exclusively.
    void apri();
    // Empties the receipts and their shares in the receipts database.
    void senzaGiustificativi();
    // The bytes of a file of the program folder.
    QByteArray fileBytes(const QString& nome) const;
    // NumTrasm of the fixture's period row in Trasmessi, -1 without a row.
    int numTrasm(const QString& quadrimestre = QStringLiteral("1"),
                 const QString& numPratica = QStringLiteral("2009/1234"));

    kl::ManualClock orologio;
    kl::ScopedClock orologioInUso{orologio};
};
