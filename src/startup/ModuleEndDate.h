#pragma once

#include "platform/base/Variant.h"

#include <QtGlobal>

// The latest end date (Corsi.DataFine) among the activities whose
// IdCorsoPrincipale is the given project; Null when none of them has one.
// Read-only; errors reach the caller.
kl::Variant UltimaDataFineModuli(qint32 IdAttivita);
