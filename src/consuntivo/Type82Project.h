#pragma once

#include <QtGlobal>

// A project of type 82 ("PROGETTOtipo82") holds the recognised data of
// its modules ("MODULOtipo82", whose Corsi.IdCorsoPrincipale is the
// project); when a module's recognised data change, the project's are
// removed so that it is compiled again.

// IdCorsoPrincipale of the activity's Corsi row. No row: error 3021; a Null
// value: error 94.
qint32 estraiIdProgetto(qint32 IdAttivita);

// True when the activity's Corsi row has Certificato 'S'.
bool ProgettoCertificato(qint32 IdAttivita);

// Removes the project's recognised data: in KL5500.mdb its period-60
// TabGrdMaturatoQR rows and its Riconosciuti rows, and its Certificato
// becomes the empty text; in the receipts database (opened shared
// "MULTIUTENZA", closed at the end) its flat-rate CIF quote share
// (GiustifCorsi '000000' / '0000') goes and its Certificato633 becomes
// Null. Its modules are not touched.
//
// One transaction per database, the receipts database's committed first:
// any failure before that commit (the receipts database missing or locked
// included) leaves both databases as they were; should the local commit
// fail afterwards, the project is still certified locally and deleting it
// again repeats harmless changes in the receipts database. The error
// reaches the caller, which reports it and stops.
void CancellaRiconosciutoPROGETTOtipo82(qint32 IdProgetto);
