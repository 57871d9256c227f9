#pragma once

#include "core/Globals.h"
#include "core/ReceiptsConnection.h"
#include "support/fixtures/DatabaseListing.h"

#include <QString>

// Every table's structure and rows of both databases, the program's and the
// sibling receipts database (opened for the picture and closed again when it
// was not open): two equal pictures mean that a command stored nothing in
// either.
inline QString immagineDueDatabase() {
    const bool aperta = g_cnVX7310 != nullptr;
    if (!aperta) ApriConnessioneVX7310(QStringLiteral("MULTIUTENZA"));
    const QString ricevute = kl::test::databasePicture(*g_cnVX7310);
    if (!aperta) ChiudiConnessioneVX7310();
    return kl::test::databasePicture(*g_dbKL5500) + QStringLiteral("\n---\n") + ricevute;
}
