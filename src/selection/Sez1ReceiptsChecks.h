#pragma once

#include <QString>

// Read-only checks on the receipts database that choose the section-1
// window. Each opens g_cnVX7310 in shared mode ("Multiutenza"), reads, and
// closes it again, also when the read fails; opening and reading errors
// reach the caller.

// True when no flat-rate CIF quote share waits for the dossier: no
// GiustifCorsi row (receipt "000000", CIF year "0000", not printed in a
// consuntivo) on an activity of the dossier of POR type 4 not certified 633.
bool VerificaAssenzaQuoteCIFForfait(const QString& NumPratica);

// True when the current dossier (g_NumPratica) has certified activities
// (Certificato "S", of the reported types g_TipoAttRendiconto) and none of
// them is certified 633 in the receipts database. No certified activity:
// False, and the receipts database is not opened. The activities are read
// in order and the first certified 633 ends the reading; a certified
// activity missing from the receipts database is error 3021.
bool VerificaAssenzaCertificato633();
