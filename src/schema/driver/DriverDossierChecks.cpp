#include "schema/driver/DriverDossierChecks.h"

#include "core/MessageLines.h"
#include "platform/base/EndProgram.h"
#include "platform/ui/Dialogs.h"
#include "schema/upgrade/UpgradeSupport.h"
#include "startchecks/UpgradeDossierChecks.h"

namespace kl::upgrade::driver {

namespace dossierchecks_detail {

// The layout of the counting-code and zero-duration messages.
QString listaDaCorreggere(const QString& firstLine, const QString& list) {
    // The list ends each dossier number with a line break.
    return righeMessaggio({firstLine,
                           QStringLiteral("E' possibile provare ad aggiornare tali pratiche riscaricandole dal menù "
                                          "principale."),
                           QStringLiteral("Se il problema dovesse ripresentarsi sarà necessario contattare "
                                          "l'assistenza tecnica riportando qusto messaggio."),
                           QString(), list,
                           QStringLiteral("(Fino a quando la situazione non verrà corretta non è garantito il corretto "
                                          "funzionamento dell'applicativo sulle pratiche sopra evidenziate.)")});
}

}  // namespace dossierchecks_detail

using namespace dossierchecks_detail;

void controlloDirettiva3_2006() {
    const QString list = ElencoPraticheCertificate3_2006();
    if (list.isEmpty()) return;
    MsgBox(QStringLiteral("Per le pratiche sottoelencate:") + kACapo + list +
               righeMessaggio({QStringLiteral("è stata effettuata la compilazione dei dati di riconosciuto "),
                               QStringLiteral("con la versione non aggiornata dell'applicativo."),
                               QStringLiteral("Il numero di allievi è stato indicato manualmente"),
                               QStringLiteral("mentre ora deve essere acquisito dalla base dati centrale.")}),
           vbInformation, QStringLiteral("Controlli su Direttiva 3-2006"));
    const Answer answer =
        MsgBox(righeMessaggio(
                   {QStringLiteral("Per poter procedere nell'utilizzo dell'applicativo è necessario rimuovere "
                                   "in automatico i dati della sezione Riconosciuto di questa pratica."),
                    QStringLiteral("devono essere rimossi."), QStringLiteral("Procedere con la cancellazione?")}),
               vbYesNo, QStringLiteral("Controllo dati direttiva Finalizzata all'occupazione"));
    if (answer == Answer::Yes) {
        AnnullaCertificazione3_2006();
        return;
    }
    MsgBox(QStringLiteral("L'esecuzione dell'applicativo verrà terminata."));
    EndProgram();
}

void controlloCorsiIPS() {
    const QString list = verificaIPS();
    if (list.isEmpty()) return;
    MsgBox(QStringLiteral("E' necessario effettuare l'aggiornamento (dal menù principale) delle seguenti pratiche:") +
               kACapo + list,
           vbInformation, QStringLiteral("Controllo corsi IPS"));
}

void controlloCodiceConteggioPrivato() {
    const QString list = ElencoPraticheContrPrivato14();
    if (list.isEmpty()) return;
    MsgBox(listaDaCorreggere(QStringLiteral("Per le seguenti pratiche sono state individuate attività il cui codice "
                                            "per il Conteggio del Contributo Privato è errato."),
                             list),
           vbInformation, QStringLiteral("Controllo codice conteggio privato"));
}

void controlloInterventiDurataZero() {
    const QString list = ElencoPraticheDurataZero33_2009();
    if (list.isEmpty()) return;
    MsgBox(listaDaCorreggere(QStringLiteral("Per le seguenti pratiche sono stati individuati interventi handicap la "
                                            "cui durata risulta pari a zero."),
                             list),
           vbInformation, QStringLiteral("Controllo interventi Diritto Dovere con durata = 0"));
}

}  // namespace kl::upgrade::driver
