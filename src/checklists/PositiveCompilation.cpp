#include "checklists/PositiveCompilation.h"

#include "checklists/CheckItemEntry.h"
#include "checklists/CheckListCall.h"
#include "core/CheckListChecks.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "r1print/control/CheckListPrint.h"
#include "rendiconto/recognition/RecognisedSituation.h"
#include "core/PrinterSetup.h"

namespace {

const QString kTitoloCompilazione = QStringLiteral("Compilazione Positiva Automatica");
const QString kTitoloStampa = QStringLiteral("Conferma stampa check list");

bool conferma(const QString& testo, const QString& titolo) {
    return kl::MsgBox(testo, kl::vbYesNo, titolo) == kl::Answer::Yes;
}

void compila(const QString& dove) {
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(db);
    db.execute(QStringLiteral("UPDATE OperazioneCheckList SET Verifica = 'SI', Esito = 'PO', VoceCompleta = 'S', "
                              "SchedaCompleta = 'S', Motivazione = '', Raccomandazioni = '' WHERE Periodo = 'R' AND ") +
                   dove,
               kl::FailOnError);
    transazione.commit();
}

}  // namespace

bool CompilazionePositivaAutomatica(qint32 idOperazione) {
    if (!NessunaOperazioneSenzaScheda()) {
        kl::MsgBox(QStringLiteral("Funzionalità non disponibile.\r\nNon sono state acquisite le schede di tutte le "
                                  "attività."),
                   kl::vbInformation, QStringLiteral("Compilazione automatica non attiva."));
        return false;
    }
    if (VerificaCheckListCompilate(g_NumPratica, kPeriodoFinale)) {
        if (!conferma(QStringLiteral("Tutte le schede risultano già compilate. Confermando l'operazione per tutte le "
                                     "voci della scheda verrà impostato Verifica SI ed Esito Positivo.\r\nLe "
                                     "eventuali motivazioni e Raccomandazioni verranno rimosse.\r\nSuccessivamente "
                                     "sarà possibile intervenire solo sulle voci con verifica ed esito diversi e "
                                     "specificare le eventuali osservazioni e raccomandazioni.\r\nProcedere?"),
                      kTitoloCompilazione))
            return false;
        compila(QStringLiteral("IdOperazione IN (SELECT IdOperazione FROM Corsi WHERE NumPratica = ") +
                sqlTesto(g_NumPratica) + QLatin1Char(')'));
        return true;
    }
    if (!conferma(QStringLiteral("Confermando l'operazione per tutte le voci della scheda non ancora compilate "
                                 "verranno impostati\r\nVerifica 'SI' ed Esito 'Positivo'.\r\nSuccessivamente sarà "
                                 "possibile intervenire solo sulle voci con verifica ed esito diversi e specificare le "
                                 "eventuali osservazioni e raccomandazioni.\r\nProcedere?"),
                  kTitoloCompilazione))
        return false;
    compila(QStringLiteral("VoceCompleta = 'N' AND IdOperazione = ") + QString::number(idOperazione));
    return true;
}

void StampaBozzaCheckList() {
    if (g_IdOperazioneCorrente == 0) {
        kl::MsgBox(QStringLiteral("Nessuna attività selezionata."));
        return;
    }
    if (!conferma(QStringLiteral("Confermando l'operazione verrà prodotta la stampa della check list per l'attività "
                                 "selezionata.\r\nProcedere?"),
                  kTitoloStampa))
        return;
    EseguiStampa({.titolo = kTitoloStampa, .nomeStampa = QStringLiteral("Check List BOZZA"), .avvisaFine = true},
                 [] { StampaCheckList(g_IdOperazioneCorrente, kPeriodoFinale, QStringLiteral("Bozza"), 1); });
}

void StampaDefinitivaCheckList() {
    if (!EsistonoSchedeCheckList(kPeriodoFinale)) {
        kl::MsgBox(QStringLiteral("Non esistono schede di controlli per la pratica selezionata."));
        return;
    }
    if (!conferma(QStringLiteral("Confermando l'operazione verrà prodotta la stampa della check list per tutte le "
                                 "attività selezionate.\r\nProcedere?"),
                  kTitoloStampa))
        return;
    EseguiStampa({.titolo = kTitoloStampa, .nomeStampa = QStringLiteral("Check List"), .avvisaFine = true}, [] {
        PuntatoreAttesa();
        try {
            StampaCheckListPratica(g_NumPratica, kPeriodoFinale, QStringLiteral("DEFINITIVA"));
        } catch (...) {
            PuntatoreNormale();
            throw;
        }
        PuntatoreNormale();
    });
}
