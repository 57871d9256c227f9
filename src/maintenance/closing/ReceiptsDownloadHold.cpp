#include "maintenance/closing/ReceiptsDownloadHold.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "platform/base/AppError.h"
#include "platform/ui/Dialogs.h"
#include "receipts/ReceiptsLink.h"

QString TestoAccessoNonEsclusivo() {
    return QStringLiteral(
        "Altri utenti sono connessi agli archivi di VX7310. E' necessario farli disconnettere prima di rieseguire "
        "l'operazione.");
}

QString TitoloAccessoNonEsclusivo() { return QStringLiteral("Accesso a VX7310 non esclusivo"); }

bool ConfermaScaricoEsclusivo(const QString& titolo, const QString& prima, const QString& seconda,
                              PresaEsclusivaVX7310& tenuta) {
    const kl::Answer conferma =
        kl::MsgBox(righeMessaggio(
                       {prima, seconda,
                        QStringLiteral("ivi comprese le quote parte presenti nella base dati di VX7310,"),
                        QStringLiteral("dovranno essere rimossi per poter essere 'allineati'."),
                        QStringLiteral("(verranno create copie di backup dei file KL5500.mdb e TenutaDoc.mdb"),
                        QStringLiteral("in modo da poterle ripristinare in caso di anomalia."),
                        QStringLiteral("Si fa presente che in questa fase nessun altro utente deve essere connesso "
                                       "alla base dati di VX7310."),
                        QStringLiteral("Proseguire?")}),
                   kl::vbYesNo, titolo);
    if (conferma != kl::Answer::Yes) return false;
    if (!VerificaAperturaDB()) {
        kl::MsgBox(TestoAccessoNonEsclusivo(), kl::vbInformation, TitoloAccessoNonEsclusivo());
        return false;
    }
    tenuta.prendiDalControllo();
    return true;
}
