#include "checklists/CheckListAccess.h"

#include "checklists/CheckItemEntry.h"
#include "checklists/CheckListBatches.h"
#include "checklists/OperationIds.h"
#include "core/CheckListChecks.h"
#include "core/Globals.h"
#include "core/ReplyFieldRefusal.h"
#include "platform/base/AppError.h"
#include "platform/base/ToldError.h"
#include "platform/ui/Dialogs.h"
#include "receipts/OperationReadiness.h"

#include <functional>

namespace {

const QString kTitoloDati = QStringLiteral("Dati Operazioni");
const QString kTitoloVoci = QStringLiteral("Scarico Voci Check List.");

bool chiedi(const QString& testo, const QString& titolo) {
    return kl::MsgBox(testo, kl::vbYesNo, titolo) == kl::Answer::Yes;
}

void scaricoRifiutato() {
    kl::MsgBox(QStringLiteral("Si è scelto di NON effettuare lo scarico dei dati, non è possibile accedere a questa "
                              "sezione."),
               kl::vbInformation, QStringLiteral("Scarico non effettuato."));
}

void scaricoFallito(const QString& primaRiga) {
    kl::MsgBox(primaRiga + QStringLiteral("\r\nNon è possibile accedere a questa sezione.\r\n"
                                          "E' possibile provare nuovamente l'accesso e lo scarico.\r\n"
                                          "Se il problema persiste contattare l'assistenza tecnica\r\n"
                                          "riportando questo messaggio."),
               kl::vbInformation, QStringLiteral("Scarico dati non effettuato"));
}

// A download step of the access: True once `scarica` succeeds. Its failure
// gets the step's own box, which names a field the step's reader refused.
bool scaricoRiuscito(FinestraAccessoCheckList& finestra, const QString& fallito, const std::function<bool()>& scarica) {
    try {
        if (scarica()) return true;
    } catch (const ErroreCampoDiRisposta& e) {
        PuntatoreNormale();
        finestra.mostraAttesa(false);
        scaricoFallito(fallito + QStringLiteral("\r\n") + e.description() + QLatin1Char('.'));
        return false;
    }
    scaricoFallito(fallito);
    return false;
}

// A step's own outcome: True to go on. A database error is the step's end
// and the window's.
bool passo(FinestraAccessoCheckList& finestra, const QString& nome, const std::function<bool()>& azione) {
    try {
        if (azione()) return true;
    } catch (const kl::AppError& e) {
        PuntatoreNormale();
        finestra.mostraAttesa(false);
        // An error told already (a refused field's box) is not told again.
        if (!kl::alreadyTold(e)) kl::MsgBox(nome + QStringLiteral(" - ") + e.numberAndDescription(), kl::vbCritical);
    }
    finestra.chiudi();
    return false;
}

}  // namespace

void SequenzaAccessoCheckList(FinestraAccessoCheckList& f) {
    f.mostraCriteriSelezionati();

    if (!passo(f, QStringLiteral("scaricaIdOperazioni"), [&] {
            if (!EsistonoCorsiSenzaIdOperazione(g_NumPratica)) return true;
            if (!chiedi(QStringLiteral("E' necessario procedere allo scarico degli identificativi delle operazioni "
                                       "associate alle attività della pratica.\r\nProcedere?"),
                        kTitoloDati)) {
                scaricoRifiutato();
                return false;
            }
            return scaricoRiuscito(f, QStringLiteral("Lo scarico degli identificativi non è andato a buon fine."),
                                   [&] { return ScaricaIdOperazioni(f); });
        }))
        return;

    if (!passo(f, QStringLiteral("ScaricaNumeriCheckListOperazioni"), [&] {
            if (!EsistonoAttivitaSenzaCheckList(g_NumPratica)) return true;
            if (!chiedi(QStringLiteral("E' necessario procedere allo scarico dei numeri di check list per le "
                                       "operazioni associate alle attività della pratica.\r\nProcedere ora?"),
                        kTitoloDati)) {
                scaricoRifiutato();
                return false;
            }
            return scaricoRiuscito(f,
                                   QStringLiteral("Lo scarico del numero di check list delle operazioni non è andato a "
                                                  "buon fine."),
                                   [&] { return ScaricaNumeriCheckListOperazioni(f); });
        }))
        return;

    if (!passo(f, QStringLiteral("CaricaElencoOperazioni"), [&] {
            if (!f.caricaElencoOperazioni()) return false;
            f.aggiornaSituazionePratica();
            return true;
        }))
        return;

    if (!passo(f, QStringLiteral("CompletaOperazioniVuote"), [&] {
            if (NessunaCheckListVuota()) return true;
            if (!chiedi(QStringLiteral("E' necessario procedere all'aggiornamento dei dati delle Operazioni della "
                                       "pratica.\r\n(Verrà acquisita la denominazione della Operazione)\r\n(la "
                                       "connessione ad internet deve essere attiva.)\r\nE' anche possibile procedere "
                                       "allo scarico per ogni singola attività nella sezione successiva.\r\nProcedere "
                                       "con lo scarico?"),
                        kTitoloVoci))
                return true;
            if (!CompletaOperazioniVuote(f)) return false;
            AggiornaPeriodoAttuazione();
            PuntatoreNormale();
            return f.caricaElencoOperazioni();
        }))
        return;

    if (!passo(f, QStringLiteral("EliminaOperazioniSoppresse"), [] {
            EliminaOperazioniSoppresse();
            return true;
        }))
        return;

    passo(f, QStringLiteral("ScaricaVociCheckListOperazioni"), [&] {
        if (NessunaOperazioneSenzaScheda()) return true;
        if (!chiedi(QStringLiteral("E' necessario procedere allo scarico delle schede per le operazioni della "
                                   "pratica.\r\n(la connessione ad internet deve essere attiva.)\r\nE' anche possibile "
                                   "procedere allo scarico per ogni singola operazione nella sezione "
                                   "successiva.\r\nProcedere con lo scarico?"),
                    kTitoloVoci)) {
            PuntatoreNormale();
            f.mostraAttesa(false);
            return true;
        }
        const bool scaricate = ScaricaVociCheckListOperazioni(f);
        PuntatoreNormale();
        return scaricate;
    });
}
