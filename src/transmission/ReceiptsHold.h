#pragma once

// The receipts database held for a transmission file's writer: the
// exclusive probe (VerificaAperturaDB, which tells the user when somebody
// else has the database open), then the shared connection closed and
// g_dbVX7310 opened exclusively, read and write. False, nothing held, when
// the probe is refused. Errors of the opening reach the caller; whoever
// gets True closes the database with ChiudiDbVX7310.
bool TieniDbVX7310PerTrasmissione();

namespace kl {
class AppError;
}

// A transmission file's writer failed: the receipts database closed again,
// g_FileDPS emptied (nothing to upload or save) and "Il file di
// trasmissione non è stato creato." told with the error (title
// "Trasmissione dati").
void FileTrasmissioneNonCreato(const kl::AppError& errore);
