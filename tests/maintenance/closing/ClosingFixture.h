#pragma once

#include "../../startup/StartupFixture.h"

#include <QMap>
#include <QString>
#include <QStringList>

// A record line of the downloaded files: the fields given by number
// (1-based), the others empty, up to the last field given.
QString recordScarico(const QMap<int, QString>& fields);

// The fixture dossier with the receipts database open as the download's
// receipts phase holds it (g_dbVX7310 exclusive, g_cnVX7310 closed), and
// helpers to write the downloaded files and read the receipts database.
class ClosingFixture : public StartupFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file of the program folder as the download leaves it
    // (Windows-1252, CR LF).
    void writeFile(const QString& name, const QStringList& lines) const;

    // Rows of a query on the receipts database (g_dbVX7310), as rows().
    QStringList receiptRows(const QString& select);
    kl::Variant receiptValue(const QString& select);
};
