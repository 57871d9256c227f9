#include "rendiconto/recognition/RecognitionMenuChecks.h"

#include "core/FinalReportState.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/RecordQueries.h"
#include "core/ReportedActivityTypes.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/ui/Dialogs.h"
#include "receipts/ConnectionScope.h"
#include "receipts/FlatRateCifChoice.h"

namespace {

const QString kAccessoNegato = QStringLiteral("Non è possibile accedere a questa sezione.");

}  // namespace

bool EsistonoAttivitaRendicontate() {
    if (ElencoSqlVuoto(g_TipoAttRendiconto)) return false;
    return EsistonoRecord(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica = ") + sqlTesto(g_NumPratica) +
                          QStringLiteral(" AND TipoAttivita IN ") + g_TipoAttRendiconto +
                          QStringLiteral(" AND Rendicontato = 'S'"));
}

bool AccessoCheckListRiconosciuto() {
    if (!EsistonoAttivitaRendicontate()) {
        kl::MsgBox(righeMessaggio({QStringLiteral("Per la pratica non è ancora stato compilato alcun consuntivo."),
                                   kAccessoNegato}),
                   kl::vbInformation, QStringLiteral("Dati consuntivo non presenti."));
        return false;
    }
    if (!LeggiIdRevisore(g_NumPratica)) {
        kl::MsgBox(righeMessaggio(
                       {QStringLiteral("Per la pratica non è ancora stato selezionato un revisore."), kAccessoNegato}),
                   kl::vbInformation, QStringLiteral("Revisore non individuato."));
        return false;
    }
    return true;
}

void ComandoRiconosciutoQuoteParte(const std::function<void(bool)>& clessidra,
                                   const std::function<void()>& mostraQuoteParte) {
    try {
        ConnessioneVX7310Scope esclusiva(QStringLiteral("ESCLUSIVO"));
        clessidra(true);
        if (EsistonoRecordVX7310(QStringLiteral("SELECT NumPratica FROM QryRiepilogo WHERE NumPratica = ") +
                                 sqlTesto(g_NumPratica) + QStringLiteral(" AND DataQuietanza IS NOT NULL"))) {
            mostraQuoteParte();
        } else {
            clessidra(false);
            kl::MsgBox(QStringLiteral("Per la pratica ") + g_NumPratica +
                       QStringLiteral(" non esistono quote parte riferite a giustificativi quietanzati."));
        }
    } catch (const kl::AppError&) {
        kl::MsgBox(
            QStringLiteral("Per effettuare la gestione degli importi riconosciuti nessun altro utente deve "
                           "essere connesso alla base dati di VX7310."));
    }
}

bool AccessoSez1Riconosciuto() {
    g_ModoSezione = QStringLiteral("RICONOSCIUTO");
    bool forfaitVecchiaModalita = false;
    {
        ConnessioneVX7310Scope condivisa(QStringLiteral("Multiutenza"));
        forfaitVecchiaModalita = EsisteQuotaParteForfaitPraticaPOR4(g_NumPratica);
    }
    if (!forfaitVecchiaModalita || g_RendicontoTrasmesso) return true;
    kl::MsgBox(righeMessaggio({QStringLiteral("Per la pratica selezionata sono presenti una o più quote parte CIF a "
                                              "forfait gestite in una modalità ora non più prevista."),
                               QStringLiteral("Deve essere utilizzato l'automatismo di correzione del consuntivo che "
                                              "viene proposto in fase di avvio dell'applicativo."),
                               QStringLiteral("Non è possibile procedere alla compilazione dei dati della sezione "
                                              "'RICONOSCIUTO'")}),
               kl::vbInformation, QStringLiteral("Controllo quote parte CIF a forfait."));
    return false;
}
