#include "maintenance/ReloadMessages.h"

#include "core/Globals.h"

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
