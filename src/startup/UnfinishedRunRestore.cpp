#include "startup/UnfinishedRunRestore.h"

#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "core/cFileINI.h"
#include "maintenance/UnfinishedRunRecord.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/base/ErrorLog.h"
#include "platform/base/ProgramPath.h"
#include "platform/db/DatabaseFiles.h"
#include "platform/sys/LocalPath.h"
#include "platform/ui/Dialogs.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString kTitolo = QStringLiteral("Ripristino basi dati");

void nonUsato(const QString& registro, const QString& perche) {
    kl::MsgBox(righeMessaggio({QStringLiteral("All'avvio è stato trovato il file"), registro,
                               QStringLiteral("lasciato da un'operazione sulle basi dati non terminata, ma non è stato "
                                              "usato: ") +
                                   perche + QLatin1Char('.'),
                               QStringLiteral("Le basi dati non sono state modificate."),
                               QStringLiteral("Contattare l'assistenza tecnica riportando questo messaggio.")}),
               kl::vbExclamation, kTitolo);
}

// The receipts database KL5500.ini names, as the program reaches it.
QString ricevuteImpostate() {
    cFileINI ini = g_cFileINI;
    ini.setSezione(QStringLiteral("DATABASE ESTERNI"));
    const QString percorso = ini.Leggi(QStringLiteral("MDB_VX7310"), QString());
    return percorso.isEmpty() ? QString() : kl::localPath(percorso);
}

// "<the run> per la pratica N non è terminato" (the correction: "terminata").
QString nonTerminata(const RegistroCorsa& r) {
    return DescrizioneCorsa(r.corsa) + QStringLiteral(" per la pratica ") + r.pratica +
           (r.corsa == CorsaDueBasiDati::CorrezioneCIF40 ? QStringLiteral(" non è terminata")
                                                         : QStringLiteral(" non è terminato"));
}

}  // namespace

void RipristinaCorsaNonTerminata() {
    const QString percorso = FileRegistroCorsa();
    const QFileInfo file(percorso);
    if (!file.exists() && !file.isSymLink()) return;

    QString perche;
    std::optional<RegistroCorsa> registro;
    QFile lettura(percorso);
    if (file.isSymLink() || !file.isFile())
        perche = QStringLiteral("non è un file");
    else if (file.size() > kMassimoRegistroCorsa)
        perche = QStringLiteral("il file è troppo grande");
    else if (!lettura.open(QIODevice::ReadOnly))
        perche = QStringLiteral("il file non può essere letto");
    else
        registro = LeggiRegistroCorsa(lettura.read(kMassimoRegistroCorsa + 1), &perche);
    lettura.close();
    if (registro)
        perche = ControllaRegistroCorsa(*registro, kl::programFolder(),
                                        kl::programpath::inFolder(kl::programFolder(), QStringLiteral("KL5500.mdb")),
                                        ricevuteImpostate());
    if (!registro || !perche.isEmpty()) {
        nonUsato(percorso, perche);
        return;
    }

    // The receipts database first: it is the one another workstation may
    // hold, and then nothing has been put back yet.
    for (const auto& [copia, base] :
         {std::pair{registro->copiaVX7310, registro->vx7310}, std::pair{registro->copiaKL5500, registro->kl5500}}) {
        try {
            kl::restoreDatabase(copia, base);
        } catch (const kl::AppError& e) {
            kl::logError(e, QStringLiteral("RipristinaCorsaNonTerminata"));
            kl::MsgBox(righeMessaggio({nonTerminata(*registro) + QLatin1Char('.'),
                                       QStringLiteral("Il ripristino delle basi dati dalle copie non è riuscito:"),
                                       base + QStringLiteral(": ") + e.numberAndDescription(),
                                       QStringLiteral("Le copie di backup sono contenute nei seguenti file."),
                                       registro->copiaVX7310, registro->copiaKL5500,
                                       QStringLiteral("Il programma verrà chiuso: il ripristino verrà ritentato al "
                                                      "prossimo avvio."),
                                       QStringLiteral("Se il problema persiste contattare l'assistenza tecnica "
                                                      "riportando questo messaggio.")}),
                       kl::vbCritical, kTitolo);
            kl::EndProgram();
        }
    }
    ConcludiCorsa();
    kl::MsgBox(righeMessaggio(
                   {nonTerminata(*registro) + QStringLiteral(": le basi dati sono state ripristinate dalle copie"),
                    registro->copiaVX7310, registro->copiaKL5500}),
               kl::vbInformation, kTitolo);
}
