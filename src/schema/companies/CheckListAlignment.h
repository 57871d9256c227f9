#pragma once

// Aligns the operation-level check lists with the activity-level ones, on
// g_dbKL5500, at every start.
//
// Gate: when every operation named in CorsiCheckList has at least one item
// in OperazioneCheckList, nothing is shown or changed. Otherwise, after the
// information box "Allineamento Check List - Operazioni", one transaction:
// - each activity of Corsi with check-list rows takes the operation of its
//   rows in Corsi.IdOperazione (the lowest, when its rows name several);
// - each operation without any heading row gets one for period "R", with
//   "vuoto" in AssePor4 and Denominazione and 0 in ImportoApprovato;
// - each item (IdOperazione, Periodo, CodItem) missing from
//   OperazioneCheckList is copied from CorsiCheckList, every field but
//   IdAttivita.
// An operation reaching CorsiCheckList from several activities gives its
// items and heading more than once: the first, in order of IdAttivita,
// Periodo and CodItem, is written and the others are skipped, so the pass
// never stops on a duplicate key. The closing box "Operazione di
// allineamento Conclusa." follows the commit.
//
// Traps nothing: an engine error leaves the database as it was (the gate
// opens again at the next start) and reaches the caller.
void AllineaCheckList();
