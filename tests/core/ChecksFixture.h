#pragma once

#include "DossierFixture.h"

#include <QString>

// DossierFixture with readers of single values for the completeness and
// check-list checks.
class ChecksFixture : public DossierFixture {
protected:
    ChecksFixture();

    // One value of the first row the query returns on KL5500.mdb or on the
    // receipts database (through a handle of its own).
    kl::Variant localValue(const QString& select);
    kl::Variant receiptsValue(const QString& select);
};
