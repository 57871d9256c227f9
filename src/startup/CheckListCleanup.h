#pragma once

// Check-list clean-up run at every start over the whole database. Each
// procedure deletes in one transaction: a failure leaves every table as it
// was and reaches the caller.

// Apprenticeship modules (Corsi with CodDiret 13 and IdAttivita other than
// IdCorsoPrincipale) have no check lists: the operation-level lists of their
// operations (OperazioneNumCheckList, OperazioneCheckList) and their own
// (CorsiNumCheckList, CorsiCheckList) are deleted, after a message giving the
// number of operation lists found, when there are some.
void VerificaCheckListModuliApprendistato();

// Under directives whose operations are created per activity
// (TipoCreaOperazione "M"), an operation shared by several activities is
// removed: after a message listing the activities (NumPratica - IdAttivita -
// IdOperazione), its check lists are deleted and the activities lose their
// IdOperazione. Activities without a Direttiva row do not count.
void VerificaOperazioniCondivise();
