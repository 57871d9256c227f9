#include "menu/PrintCommand.h"

#include "core/DossierState.h"
#include "core/Globals.h"
#include "core/PeriodRegisters.h"
#include "menu/DeclarationSendChecks.h"
#include "platform/ui/Dialogs.h"
#include "services/SystemDate.h"

namespace print_command {

// Steps 2 to 6; True when the checks of the local data follow, False when
// the command ends. `stampaSubito` is set for a period already transmitted.
bool controlliContesto(FinestraServizi& servizi, bool& stampaSubito) {
    stampaSubito = false;
    if (!ControllaMaturatoCommittenti(false)) return false;
    if (EsisteTrasmissionePeriodo(g_NumPratica, g_Quadrimestre, g_AnnoSolare)) {
        stampaSubito = true;
        return true;
    }
    if (!PeriodoContestoAmmesso()) {
        kl::MsgBox(QStringLiteral("Non è possibile effettuare la stampa per il periodo ") + g_Quadrimestre +
                   QStringLiteral("/") + g_AnnoSolare +
                   QStringLiteral(" in quanto non vi è coerenza \r\ntra il quadrimestre, l'anno solare e l'anno "
                                  "gestione della pratica (") +
                   g_AnnGest +
                   QStringLiteral(").\r\nPer maggiori dettagli consultare il paragrafo 'CONTROLLO DI COERENZA' "
                                  "nella sezione 'IMPOSTAZIONE CRITERI'\r\ndella guida in linea."));
        return false;
    }
    if (g_Quadrimestre == QLatin1String("C")) {
        const QString anno = ScaricaDataSistema(servizi, g_AnnGest, g_NumPratica);
        if (anno.isEmpty()) return false;
        if (anno != g_AnnoSolare) {
            if (kl::MsgBox(QStringLiteral("L'anno solare della dichiarazione di spesa di chiusura ( ") + g_AnnoSolare +
                               QStringLiteral(")\r\nnon coincide con l'anno corrente (") + anno +
                               QStringLiteral(").\r\nScegliendo 'Sì' è' possibile effettuare la correzione "
                                              "automatica.\r\nProcedere?"),
                           kl::vbYesNo, QStringLiteral("Anno Solare non corretto")) == kl::Answer::Yes)
                CorreggiAnnoSolareChiusura(anno);
            return false;
        }
    }
    if (const EsitoTuttiGestiti esito = VerificaTuttiGestiti(); esito != EsitoTuttiGestiti::Tutte) {
        if (esito == EsitoTuttiGestiti::Errore) return false;
        kl::MsgBox(QStringLiteral("Per poter stampare l'Autocertificazione Spese / Chiusura occorre effettuare la "
                                  "Dichiarazione Costi / Chiusura per tutte le attività formative della pratica "
                                  "selezionata."),
                   kl::vbCritical, QStringLiteral("Stampa Non Disponibile"));
        return false;
    }
    return true;
}

// Steps 7 to 12; True when the print may open.
bool controlliDati(const FinestreComando& finestre) {
    if (!ControlliImportiDichiarati(finestre,
                                    {QStringLiteral("Stampa non effettuabile"),
                                     QStringLiteral("Possibile anomalia dati. Stampa effettuabile su conferma."),
                                     QStringLiteral("Procedere con la stampa?")}))
        return false;
    if (PraticaContestoGestisceCommittenti() && !EsistonoCommittentiPeriodo()) {
        kl::MsgBox(QStringLiteral("La dichiarazione del periodo selezionato non è stata gestita con la versione "
                                  "aggiornata dell'applicativo.\r\nMancano i dati degli allievi a livello di "
                                  "committente."),
                   kl::vbExclamation, QStringLiteral("Stampa non effettuabile"));
        eseguiPasso(finestre.fineAttesa);
        return false;
    }
    return true;
}

}  // namespace print_command

void ComandoStampa(FinestraServizi& servizi, const FinestreComando& finestre) {
    using namespace print_command;
    eseguiPasso(finestre.notaInformativa);
    bool stampaSubito = false;
    if (!controlliContesto(servizi, stampaSubito)) return;
    if (!stampaSubito && !controlliDati(finestre)) return;
    eseguiPasso(finestre.fineAttesa);
    eseguiPasso(finestre.apri);
}
