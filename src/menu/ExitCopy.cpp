#include "menu/ExitCopy.h"

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "platform/base/AppError.h"
#include "platform/base/TextFile.h"
#include "platform/db/DatabaseFiles.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFile>

namespace exit_copy {

// The first marker the folder holds, upper-cased with its own name; empty
// when none.
QString primoSegnalatore(const QString& cartella, QString& nomeReale) {
    const QStringList trovati =
        QDir(cartella).entryList({QStringLiteral("00?.lst")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    if (trovati.isEmpty()) return QString();
    nomeReale = trovati.first();
    return nomeReale.toUpper();
}

void copia() {
    const QString cartella = kl::programFolder();
    QString nomeReale;
    const QString segnalatore = primoSegnalatore(cartella, nomeReale);
    QString numero = QStringLiteral("001");
    bool eliminaVecchio = true;
    if (segnalatore == QLatin1String("001.LST"))
        numero = QStringLiteral("002");
    else if (segnalatore == QLatin1String("002.LST"))
        numero = QStringLiteral("003");
    else if (segnalatore != QLatin1String("003.LST"))
        eliminaVecchio = false;

    kl::copyDatabase(g_PathMdb.isEmpty() ? kl::inProgramFolder(QStringLiteral("KL5500.mdb")) : g_PathMdb,
                     cartella + QStringLiteral("/backup.") + numero);
    if (eliminaVecchio) {
        QFile vecchio(cartella + QLatin1Char('/') + nomeReale);
        if (!vecchio.remove()) throw kl::AppError(75, QStringLiteral("Errore di accesso al percorso/file"), nomeReale);
    }
    kl::textfile::writeLines(cartella + QLatin1Char('/') + numero + QStringLiteral(".lst"),
                             {QStringLiteral("\"ultimo backup\"")});
}

}  // namespace exit_copy

void CopiaDiRiservaUscita() {
    try {
        exit_copy::copia();
    } catch (const kl::AppError& errore) {
        kl::MsgBox(QStringLiteral("Errore ") + QString::number(errore.number()) + QStringLiteral(" -> ") +
                       errore.description(),
                   kl::vbExclamation, QStringLiteral("Errore nella copia di riserva"));
    }
}
