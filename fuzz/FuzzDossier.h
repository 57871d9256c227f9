#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// What the targets of the loaders that write rows share: the sample dossier
// (with its final report and closing declarations) in a program folder of
// the process, laid out once on the structure the program's first start
// gives; its databases open as the program holds them, with the working
// context of the dossier; and the check of one load: it either completes or
// leaves both databases as they were, and no error but the program's own
// (AppError, the end of the program) escapes it.
namespace fuzz {

// How the receipts database is held while a loader runs: shared through
// g_cnVX7310 (the dossier and final-report loads) or exclusively through
// g_dbVX7310 (the closing declaration's receipts phase).
enum class Ricevute { Condivise, Esclusive };

// Lays out the program folder the first time, then opens what is not open
// and sets the working context again (a loader may have changed it). With
// a base URL the settings name the services there.
void apriPratica(Ricevute ricevute, const QString& baseUrlServizi = QString());

// The program folder (a load's files are written there).
QString cartellaProgramma();
// Writes a file of the program folder; returns its full path.
QString scriviInCartella(const QString& nome, const QByteArray& byte);

// Runs one load on the open databases. A false result, an AppError and the
// end of the program (EndProgram) are failures, after which both databases
// must hold what they held before, rows and structure; any other error is
// left to crash the run. When the load changed the databases they are put
// back as laid out, so each input starts from the same dossier.
void verificaCaricamento(const std::function<bool()>& carica);

// The input cut into its parts at each byte 0x01 (the first byte, the
// choice of loader, already taken off): a file per part.
QList<QByteArray> parti(const QByteArray& byte, int quante);

}  // namespace fuzz
