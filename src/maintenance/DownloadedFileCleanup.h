#pragma once

#include <QStringList>

#include <functional>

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

namespace downloaded_file_cleanup {
// Removes those of the named files of the program folder that are present,
// by the rules above.
void cancellaPresenti(const QStringList& nomi);

// The file system's rename, as the all-or-nothing removal uses it.
using Rinomina = std::function<bool(const QString& da, const QString& a)>;

// Removes those of the named files of the program folder that are present,
// all of them or none, for a set of files that only makes sense whole (a
// downloaded dossier): each is first moved aside into a new folder of the
// program folder, and only when every one has moved is that folder deleted.
// A file that cannot be moved (or a folder bearing one of the names) stops
// the removal with AppError 70 (permission denied) naming it, after the
// files already moved are put back. `rinomina`
// stands for the file system's rename (tests make it fail).
void cancellaTuttiONessuno(const QStringList& nomi, const Rinomina& rinomina = {});
}  // namespace downloaded_file_cleanup
