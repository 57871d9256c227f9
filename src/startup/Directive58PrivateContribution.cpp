#include "startup/Directive58PrivateContribution.h"

#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "platform/base/AppError.h"
#include "platform/base/Clock.h"
#include "platform/base/EndProgram.h"
#include "platform/base/TextFile.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

#include <QFile>

namespace {

const QString kFileV649 = QStringLiteral("ElencoPraticheCorretteDaV649.txt");
const QString kAttivita58_2012 =
    QStringLiteral("SELECT IdAttivita FROM Corsi WHERE CodDiret = 58 AND AnnGest = '2012'");

QStringList praticheDaCorreggereV649(QStringList* raccolte = nullptr) {
    QStringList pratiche;
    const auto rs = snapshotLocale(QStringLiteral(
        "SELECT DISTINCT Corsi.NumPratica FROM Spese_Sostenute INNER JOIN Corsi ON Spese_Sostenute.IdAttivita = "
        "Corsi.IdAttivita WHERE Corsi.CodDiret = 58 AND Corsi.AnnGest = '2012' AND Spese_Sostenute.ContribPrivatoEuro "
        "IS NOT NULL"));
    for (; !rs->eof(); rs->moveNext()) {
        pratiche << CampoInStringa(rs->field(0), QStringLiteral("str"));
        if (raccolte) *raccolte = pratiche;
    }
    return pratiche;
}

}  // namespace

bool CorrezioneV649Eseguita() {
    return kl::CLng(primoValore(QStringLiteral("SELECT Count(*) AS NumRec FROM Spese_Sostenute WHERE IdAttivita IN (") +
                                    kAttivita58_2012 + QStringLiteral(") AND ContribPrivatoEuro IS NOT NULL"),
                                QStringLiteral("NumRec"))) == 0;
}

QString ElencoPraticheDaCorreggereV649() {
    QStringList raccolte;
    try {
        praticheDaCorreggereV649(&raccolte);
    } catch (const kl::AppError&) {
        // What was gathered before the error is the list.
    }
    QString elenco;
    for (const QString& pratica : raccolte) elenco += kACapo + pratica;
    return elenco;
}

bool ScriviElencoPraticheCorretteDaV649() {
    try {
        const QString file = kl::inProgramFolder(kFileV649);
        if (QFile::exists(file)) {
            const QString archivio =
                kl::inProgramFolder(QStringLiteral("ElencoPraticheCorretteDaV649") +
                                    kl::clock().now().toString(QStringLiteral("hh-mm-ss")) + QStringLiteral(".TXT"));
            if (QFile::exists(archivio) && !QFile::remove(archivio)) return false;
            if (!QFile::rename(file, archivio)) return false;
        }
        kl::textfile::writeLines(file, praticheDaCorreggereV649());
        return true;
    } catch (const kl::AppError&) {
        return false;
    }
}

void CorreggiContributoPrivato58_2012() {
    if (CorrezioneV649Eseguita()) return;
    const QString elenco = ElencoPraticheDaCorreggereV649();
    if (!ScriviElencoPraticheCorretteDaV649()) {
        kl::MsgBox(righeMessaggio({QStringLiteral("Si è verificato un errore in fase di creazione del file "
                                                  "ElencoPraticheCorretteDaV649.txt"),
                                   QStringLiteral("E' necessario riavviare l'applicativo, se il problema persiste, "
                                                  "contattare l'assistrenza tecnica riportando questo messaggio (e "
                                                  "allegando copia delle basi dati.")}),
                   kl::vbOKOnly);
        kl::EndProgram();
    }
    const kl::Answer risposta =
        kl::MsgBox(righeMessaggio({QStringLiteral("A seguito di una modifica inerente le pratiche appartenenti alla "
                                                  "direttiva 58-2012 "),
                                   QStringLiteral("si rende necessario effettuare una correzione sulle seguenti "
                                                  "pratiche:"),
                                   elenco, QStringLiteral("Si autorizza la correzione automatica?")}),
                   kl::vbYesNo, QStringLiteral("Versione 649: Correzione per Direttiva 58-2012"));
    if (risposta != kl::Answer::Yes) {
        kl::MsgBox(QStringLiteral("Non è possibile proseguire nell'utilizzo dell'applicativo."), kl::vbOKOnly);
        kl::EndProgram();
    }
    // With fail-on-error: a failure reaches the start-up's handler instead of
    // being reported as a correction made, and the question comes back at
    // the next start.
    databaseAperto(g_dbKL5500)
        .execute(QStringLiteral("UPDATE Spese_Sostenute SET ContribPrivatoEuro = Null WHERE IdAttivita IN (") +
                     kAttivita58_2012 + QStringLiteral(")"),
                 kl::FailOnError);
    kl::MsgBox(righeMessaggio({QStringLiteral("E' stato creato il file "),
                               kl::programFolder() + QStringLiteral("/ElencoPraticheCorretteDaV649.txt "),
                               QStringLiteral(" contenente l'elenco delle pratiche per le quali si è resa necessaria "
                                              "la correzione.")}),
               kl::vbInformation, QStringLiteral("Correzione automatica v649 eseguita"));
}
