#include "maintenance/redownload/UpdateCommand.h"

#include "core/DossierActivityPredicates.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "maintenance/closing/DownloadRestore.h"
#include "maintenance/redownload/TransmittedConsuntivoDownload.h"
#include "platform/ui/Dialogs.h"
#include "rendiconto/FinalReportDownload.h"
#include "rendiconto/FinalReportWindow.h"
#include "rendiconto/RendicontoGlobals.h"
#include "services/ServiceProtocol.h"

namespace {

const QString kNonEffettuabile = QStringLiteral("Aggiornamento pratica non effettuabile.");
const QString kNonPossibile = QStringLiteral("Non è possibile effettuare l'aggiornamento dei dati.");

void rifiuta(const QString& motivo) {
    kl::MsgBox(righeMessaggio({QStringLiteral("Per la pratica ") + g_NumPratica + motivo, kNonPossibile}),
               kl::vbInformation, kNonEffettuabile);
}

// The refusals of the command; true when the update may be offered.
bool consentito() {
    if (g_RendicontoTrasmesso) {
        rifiuta(QStringLiteral(" risulta essere stata prodotta in Originale la stampa del modello R1."));
        return false;
    }
    g_ModoAggiornaRendiconti.clear();
    const QString stampato = QStringLiteral(
        " risulta essere stata prodotta in Originale la stampa dei dati di "
        "consuntivo.");
    if (g_ConsuntivoStampato) {
        if (g_CodDiret == 57 && g_AnnGest.toInt() == 2006 && EsistonoCorsiSenzaCaratteristiche(g_NumPratica)) {
            kl::MsgBox(righeMessaggio({QStringLiteral("Per la pratica ") + g_NumPratica + stampato,
                                       QStringLiteral("Tuttavia l'aggiornamento dei dati viene consentito perchè "
                                                      "mancano la caratteristiche (es. Pari Opportunità).")}),
                       kl::vbInformation,
                       QStringLiteral("Aggiornamento pratica consentito per assenza caratteristiche."));
            g_ModoAggiornaRendiconti = g_NumPratica;
        } else {
            rifiuta(stampato);
            return false;
        }
    }
    if (g_ModoAggiornaRendiconti.isEmpty() && g_RevisoreRichiesto) {
        rifiuta(QStringLiteral(" risulta essere stato richiesto il Revisore."));
        return false;
    }
    return true;
}

}  // namespace

void AggiornaPraticaRendiconti(FinestraRendiconti& finestra, CopieScarico& copie, const std::function<void()>& scegli,
                               const std::function<void(bool)>& abilita) {
    if (!consentito()) return;
    g_SceltaScarico.clear();
    scegli();
    if (g_SceltaScarico == QLatin1String("AggiornamentoStandard")) {
        const QString avviso =
            g_ModoAggiornaRendiconti.isEmpty()
                ? QStringLiteral(
                      "Aggiornando i dati della pratica selezionata sarà necessario riconfermare i dati di "
                      "Rendiconto per tutti i corsi già rendicontati.")
                : QStringLiteral(
                      "In questa modalità gli eventuali dati di consuntivo e di riconosciuto NON verranno "
                      "invalidati.");
        if (kl::MsgBox(righeMessaggio({avviso, QStringLiteral("Continuare?")}), kl::vbExclamation | kl::vbYesNo,
                       QStringLiteral("ATTENZIONE")) == kl::Answer::Yes) {
            g_FormChiamante = QStringLiteral("FrmRendiconti_Aggiornamento");
            ScaricoDati(finestra, true);
        }
    }
    if (g_SceltaScarico == QLatin1String("ScaricoDati40")) {
        if (kl::MsgBox(righeMessaggio({QStringLiteral("Confermando l'operazione verrà effettuato lo scarico dei dati "
                                                      "di consuntivo precedentemente trasmessi."),
                                       QStringLiteral("Gli eventuali dati di Consuntivo presenti nella base dati "
                                                      "locale dovranno essere rimossi."),
                                       QStringLiteral("Procedere?")}),
                       kl::vbYesNo, QStringLiteral("Conferma scarico")) != kl::Answer::Yes)
            return;
        finestra.mostraAttesa(true);
        abilita(false);
        // The window comes back whatever the outcome, also when the program
        // is ending.
        struct Ripristino {
            FinestraRendiconti& finestra;
            const std::function<void(bool)>& abilita;
            ~Ripristino() {
                PuntatoreNormale();
                finestra.mostraAttesa(false);
                abilita(true);
            }
        } ripristino{finestra, abilita};
        ScaricaConsuntivoTrasmesso(finestra, copie);
    }
}
