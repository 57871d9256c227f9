#include "consuntivo/MinimumCofinancing.h"

#include "consuntivo/CofinancingReplyFile.h"
#include "consuntivo/CofinancingService.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/DoEvents.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

#include <QFile>

namespace {

const QString kStessaAzienda = QStringLiteral(
    "T.IdAttivita = A.IdAttivita AND T.AzIpAddress = A.AzIpAddress AND T.AzCodice = A.AzCodice AND "
    "T.AzCompSubCodice = A.AzCompSubCodice");

QString pratica() {
    return QStringLiteral(" AND A.NumPratica = ") + sqlTesto(g_NumPratica) + QStringLiteral(" AND A.AnnGest = ") +
           sqlTesto(g_AnnGest);
}

QString attivita() { return QStringLiteral(" AND A.IdAttivita = ") + QString::number(g_IdAttivita); }

bool nessuna(const QString& sql) {
    const auto rs = snapshotLocale(QStringLiteral("SELECT Count(*) AS Righe FROM ") + sql);
    const bool vuoto = kl::CLng(rs->field(0)) == 0;
    rs->close();
    return vuoto;
}

// The companies at a stage (of the activity, or of the whole dossier) whose
// downloaded minimum is missing or above their own percentage.
QString nonRispettate(int stato, bool soloAttivita) {
    return QStringLiteral("AziendeCorsi AS A WHERE A.StatoAvanzamento = ") + QString::number(stato) + pratica() +
           (soloAttivita ? attivita() : QString()) +
           QStringLiteral(" AND NOT EXISTS (SELECT * FROM TempPercAzienda AS T WHERE ") + kStessaAzienda +
           QStringLiteral(" AND T.PercMinPrivato <= A.PercMinPrivato)");
}

bool aggiornate(int stato) {
    if (!nessuna(nonRispettate(stato, true))) return false;
    kl::yieldToMessageLoop();
    return true;
}

void aggiornaDefinizioni() { databaseAperto(g_dbKL5500).tableDefs().refresh(); }

const QString kFileVuoto = QStringLiteral(
    "ATTENZIONE: il file .txt con i dati delle Percentuali Minime di Cofinanziamento è vuoto.Impossibile "
    "continuare.");

// The file refused: its error, which names the field a line holds wrong.
QString testoFileIllegibile(const kl::AppError& e) {
    return QStringLiteral(
               "ATTENZIONE: il file .txt con i dati delle Percentuali Minime di Cofinanziamento non è "
               "leggibile (") +
           e.numberAndDescription() + QStringLiteral("). Impossibile continuare.");
}

}  // namespace

void SegnalaFilePercentualiVuoto() { kl::MsgBox(kFileVuoto, kl::vbOKOnly); }

bool VerificaVariazioneAziendeTx1(const QString& percorso) {
    if (CaricaTempPercAzienda(percorso) == 0) {
        SegnalaFilePercentualiVuoto();
        return true;
    }
    kl::yieldToMessageLoop();
    return AziendeScaricateVariate();
}

bool AziendeScaricateVariate() {
    const bool approvateScaricate =
        nessuna(QStringLiteral("AziendeCorsi AS A WHERE A.StatoAvanzamento = 18") + pratica() + attivita() +
                QStringLiteral(" AND NOT EXISTS (SELECT * FROM TempPercAzienda AS T WHERE ") + kStessaAzienda +
                QStringLiteral(")"));
    if (!approvateScaricate) return true;
    const bool scaricateApprovate =
        nessuna(QStringLiteral("TempPercAzienda AS T WHERE NOT EXISTS (SELECT * FROM AziendeCorsi AS A WHERE ") +
                kStessaAzienda + QStringLiteral(" AND A.StatoAvanzamento = 18)"));
    return !scaricateApprovate;
}

bool VerificaPercMinCofAggiornate60() { return aggiornate(60); }

bool VerificaPercMinCofAggiornate40() { return aggiornate(40); }

bool AggiornaPercMinPrivato60() {
    try {
        databaseAperto(g_dbKL5500)
            .execute(QStringLiteral(
                         "UPDATE AziendeCorsi INNER JOIN TempPercAzienda ON (AziendeCorsi.IdAttivita = "
                         "TempPercAzienda.IdAttivita) AND (AziendeCorsi.AzIpAddress = "
                         "TempPercAzienda.AzIpAddress) AND (AziendeCorsi.AzCodice = TempPercAzienda.AzCodice) "
                         "AND (AziendeCorsi.AzCompSubCodice = TempPercAzienda.AzCompSubCodice) SET "
                         "AziendeCorsi.PercMinPrivato = TempPercAzienda.PercMinPrivato WHERE "
                         "AziendeCorsi.PercMinPrivato < TempPercAzienda.PercMinPrivato AND "
                         "AziendeCorsi.StatoAvanzamento = 60 AND AziendeCorsi.IdAttivita = ") +
                         QString::number(g_IdAttivita) + QStringLiteral(" AND AziendeCorsi.NotePercMin = ''"),
                     kl::FailOnError);
        return true;
    } catch (const kl::AppError&) {
        return false;
    }
}

bool AggiornaPercentualiMinCof(FinestraCofinanziamento& finestra) {
    if (!ScaricoDatiRicalcoloCofinanziamento(finestra)) return false;
    const QString percorso = kl::inProgramFolder(kFileCofinanziamento);
    if (!QFile::exists(percorso)) return false;
    bool variate = false;
    try {
        variate = VerificaVariazioneAziendeTx1(percorso);
    } catch (const kl::AppError& e) {
        kl::MsgBox(testoFileIllegibile(e), kl::vbOKOnly | kl::vbCritical);
        return false;
    }
    if (variate) {
        kl::MsgBox(righeMessaggio({QStringLiteral("L'elenco delle aziende committenti è variato."),
                                   QStringLiteral("E' necessario effettuare l'aggiornamento dei dati della pratica."),
                                   QStringLiteral("Tale operazione deve essere effettuata dalla schermata principale "
                                                  "del rendiconto.")}),
                   kl::vbInformation, QStringLiteral("Ricalcolo non effettuato"));
        return false;
    }
    if (VerificaPercMinCofAggiornate60()) {
        kl::MsgBox(QStringLiteral("Le percentuali minime di cofinanziamento risultano aggiornate."), kl::vbInformation,
                   QStringLiteral("Ricalcolo % minime di cofinanziamento"));
        aggiornaDefinizioni();
        return true;
    }
    const bool aggiornato = AggiornaPercMinPrivato60();
    kl::MsgBox(aggiornato ? QStringLiteral("Le percentuali minime di cofinanziamento sono variate.") + kACapo + kACapo +
                                QStringLiteral("Prendere visione dei nuovi valori nella sezione 'Aziende Allievi'.")
                          : QStringLiteral("L'aggiornamento delle percentuali minime di cofinanziamento non è andato a "
                                           "buon fine.") +
                                kACapo,
               kl::vbOKOnly);
    aggiornaDefinizioni();
    return aggiornato;
}

EsitoPercentuali ConfrontaPercentualiMinCofTx1(FinestraCofinanziamento& finestra, const QString& percorso,
                                               int statoAvanzamento) {
    BarraAvanzamento* barra = finestra.barra();
    const auto avanza = [barra] {
        if (barra && barra->valore() < barra->massimo()) barra->impostaValore(barra->valore() + 1);
    };
    int righe = 0;
    try {
        righe = CaricaTempPercAzienda(
            percorso,
            [&finestra, barra](int conteggio) {
                if (barra) barra->impostaMassimo(conteggio + 1);
                finestra.didascaliaAttesa(QStringLiteral("Controllo dati in corso..."));
                finestra.mostraAttesa(true);
            },
            avanza);
    } catch (const kl::AppError& e) {
        finestra.mostraAttesa(false);
        kl::MsgBox(QStringLiteral("ConfrontaPercentualiMinCofTx1 - ") + testoFileIllegibile(e),
                   kl::vbOKOnly | kl::vbCritical);
        return EsitoPercentuali::FileVuoto;
    }
    if (righe == 0) {
        finestra.mostraAttesa(false);
        kl::MsgBox(QStringLiteral("ConfrontaPercentualiMinCofTx1 - ") + kFileVuoto, kl::vbOKOnly);
        return EsitoPercentuali::FileVuoto;
    }
    finestra.didascaliaAttesa(QStringLiteral("Confronto dati in corso..."));
    finestra.mostraAttesa(true);
    kl::yieldToMessageLoop();
    const auto rs = snapshotLocale(QStringLiteral("SELECT A.IdAttivita, (SELECT Count(*) FROM TempPercAzienda AS T "
                                                  "WHERE ") +
                                   kStessaAzienda +
                                   QStringLiteral(" AND T.PercMinPrivato <= A.PercMinPrivato) AS Rispettata FROM "
                                                  "AziendeCorsi AS A WHERE A.StatoAvanzamento = ") +
                                   QString::number(statoAvanzamento) + pratica());
    for (; !rs->eof(); rs->moveNext()) {
        if (kl::CLng(rs->field(1)) == 0) {
            finestra.mostraAttesa(false);
            return EsitoPercentuali::Variate;
        }
        avanza();
    }
    rs->close();
    finestra.mostraAttesa(false);
    kl::yieldToMessageLoop();
    return EsitoPercentuali::Invariate;
}
