#include "maintenance/ReloadMessages.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "maintenance/PartnerDelegationReload.h"
#include "platform/ui/Dialogs.h"

QStringList RigheScaricoNonRiuscito(const QString& verifica) {
    return {QStringLiteral("A causa di una anomalia non è possibile effettuare la verifica ") + verifica,
            QStringLiteral("Potrebbe trattarsi di un problema temporaneo di connessione."),
            QStringLiteral("E' opportuno riprovare tra qualche minuto."),
            QStringLiteral("Se il problema persiste, contattare l'assistenza tecnica riportano questo messaggio.")};
}

QStringList RigheSituazioneNonAggiornata(const QString& cosa, const QString& daDove, const QString& ultima) {
    return {QStringLiteral("Per la pratica ") + g_NumPratica + QStringLiteral(" la situazione ") + cosa +
                QStringLiteral(" "),
            QStringLiteral("non risulta aggiornata."),
            QStringLiteral("E' necessario riscaricare la pratica ") + daDove,
            QStringLiteral("In questo modo l'appplicativo effettuerà, se possibile, la correzione"),
            QStringLiteral("automatica e fornirà (in ogni caso) indicazioni su come procedere."),
            ultima};
}

bool PartnerEDelegheVerificati(const std::function<bool()>& scarica) {
    const auto informa = [](const QStringList& righe, const QString& titolo) {
        kl::MsgBox(righeMessaggio(righe), kl::vbInformation, titolo);
    };
    if (!scarica()) {
        informa(RigheScaricoNonRiuscito(QStringLiteral("sulle eventuali variazioni dei Partner e delle Deleghe.")),
                QStringLiteral("Impossibile procedere con i controlli sulle spese."));
        return false;
    }
    const QString ultima = QStringLiteral("Non è possibile procedere con la stampa e/o l'invio di dati.");
    if (!AggiornaPartnerDaScarico()) {
        informa(RigheSituazioneNonAggiornata(QStringLiteral("dei Partner"), QStringLiteral("da VX7310."), ultima),
                QStringLiteral("Controllo Partner."));
        return false;
    }
    if (!AggiornaDelegaDaScarico()) {
        informa(RigheSituazioneNonAggiornata(QStringLiteral("delle spese delegabili"), QStringLiteral("da VX7310."),
                                             ultima),
                QStringLiteral("Controllo Deleghe."));
        return false;
    }
    return true;
}
