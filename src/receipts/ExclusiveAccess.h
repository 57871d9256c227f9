#pragma once

// The exclusive-access probe (VerificaAperturaDB) lives with the other ways
// into the receipts database.
#include "receipts/ReceiptsLink.h"
