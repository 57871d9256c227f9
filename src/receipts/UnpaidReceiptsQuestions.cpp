#include "receipts/UnpaidReceiptsQuestions.h"

#include "core/DossierFileName.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "platform/base/TextFile.h"
#include "platform/ui/Dialogs.h"

#include <QDir>

QString ScriviElencoNonQuietanzati(const QString& elenco) {
    const QString file = kl::inProgramFolder(QStringLiteral("GiustificativiNonQuietanzati") +
                                             SostituisciBarre(g_NumPratica) + QStringLiteral(".txt"));
    kl::textfile::writeAll(file, elenco + QStringLiteral("\r\n"));
    return file;
}

bool CancellazioneNonQuietanzatiConfermata(const QString& file) {
    const QString domanda = righeMessaggio(
        {QStringLiteral("E' stata rilevata la presenza di quote parte collegate a giustificativi non quietanzati."),
         QStringLiteral("Dette quote parte non concorrono alla determinazione delle spese sostenute e devono pertanto "
                        "essere rimosse."),
         QStringLiteral("L'elenco dei giustificativi non quietanzati è stato salvato nel file "), QString(),
         QDir::toNativeSeparators(file), QString(),
         QStringLiteral("Se si tratta di una dimenticanza, occorre inserire per essi la data di quietanza e verificare "
                        "gli importi dichiarati nel consuntivo."),
         QStringLiteral("Se invece tali giustificativi non sono effettivamente quietanzati, è possibile effettuare la "
                        "cancellazione,"),
         QStringLiteral("(delle loro quote parte su questa pratica) in modo automatico."), QString(),
         QStringLiteral("(Al fine si 'sbloccare' questi giustificativi e renderli utilizzabili su altre pratiche, è' "
                        "possibile cancellare le quote parte anche se il consuntivo o il modello R1 risultano già "
                        "trasmessi.)"),
         QStringLiteral("Cancellare queste quote parte ora?")});
    if (kl::MsgBox(domanda, kl::vbYesNo, QStringLiteral("Giustificativi non quietanzati.")) != kl::Answer::Yes)
        return false;
    return kl::MsgBox(righeMessaggio({QStringLiteral("Data la delicatezza dell'operazione è necessario riconfermare "
                                                     "la scelta."),
                                      QStringLiteral("Cancellare le quote parte non quietanzate?")}),
                      kl::vbYesNo, QStringLiteral("Conferma cancellazione")) == kl::Answer::Yes;
}

bool StampaDopoRimozioneConfermata() {
    return kl::MsgBox(righeMessaggio(
                          {QStringLiteral("Le quote parte non quietanzate sono state rimosse. "),
                           QStringLiteral("E' possibile proseguire, tuttavia prima della stampa definitiva "),
                           QStringLiteral("(che blocca le modifiche dei dati),"),
                           QStringLiteral("si consiglia di prendere visione della nuova situazione."),
                           QStringLiteral("Porcedere con la stampa/trasmissione?")}),
                      kl::vbYesNo, QStringLiteral("Conferma stampa/trasmissione")) == kl::Answer::Yes;
}
