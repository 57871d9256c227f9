#pragma once

// Removal of the downloaded files that an operation does not use, from the
// program folder. Each name is looked for ignoring letter case; an absent
// file is skipped. A file that exists but cannot be removed stops the
// procedure at that file with AppError 70 (permission denied): the names
// before it are already removed, those after it are left. Nothing is shown.

// The dossier files a dossier-data download brings but an expense check
// does not use: kl_oper.txt, kl_compo.txt, kl_corsi.txt, kl_AziendeCorsi.txt,
// kl_ribaltAPP.txt. kl_spese.txt and kl_CodiceCUP.txt stay.
void CancellaFileScaricoPratica();

// The decoding-table and sibling files a partner and delegation download
// brings but does not use: asse.txt, azione.txt, corsi.txt, direttiva.txt,
// DirettiveMultiOp.txt, misura.txt, ModPag.txt, kl_ribaltAPP.txt,
// OperForfaitCIF.txt, SottoVociSpesa.txt, TipoGiustif.txt, VociSpesa.txt,
// VociSpesaDirettiva.txt and the flag aggiorna.Tab, so that none is applied
// as a decoding-table update at the next start. CorsiPartner.txt and
// CorsiVociDelega.txt stay.
void CancellaFileTabelleDecodifica();
