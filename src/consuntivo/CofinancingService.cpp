#include "consuntivo/CofinancingService.h"

#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "core/ReplyContainer.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/TextFile.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "services/ServiceGlobals.h"

namespace {

const QString kTitoloDomanda = QStringLiteral("Ricalcolo delle percentuali di cofinanziamento privato.");
const QString kContenitore = QStringLiteral("tmpFiles.tx1");

// Where the request goes: the production key of "CONNESSIONE", or with the
// test-database choice a test twin. The transfer state is reset and a reply
// file of an earlier run deleted first.
Destinazione destinazione(FinestraServizi& finestra, InterruttoreTest test) {
    StatoTrasferimento stato = finestra.statoTrasferimento();
    stato.risposta.clear();
    stato.esito = false;
    stato.codice = 0;
    kl::removeFromProgramFolder(kFileCofinanziamento);
    return RisolviDestinazione({QStringLiteral("CALCOLACOFINANZIAMENTO"), TipoServizio::Diretto, test, false},
                               finestra);
}

// Posts the query and judges the reply; a refused reply is reported.
bool postaEGiudica(FinestraServizi& finestra, const Destinazione& destinazione, const QList<CampoQuery>& query) {
    InviaRichiesta(finestra, destinazione, query);
    StatoTrasferimento stato = finestra.statoTrasferimento();
    if (RispostaAccettata(stato.risposta, stato.esito, kRifiutaPagineServer)) return true;
    RapportoFallimento(stato.codice, stato.risposta);
    return false;
}

// The accepted reply split into the program folder through tmpFiles.tx1.
void separaRisposta(const QString& risposta, const std::function<void()>& durante = {}) {
    kl::removeFromProgramFolder(kContenitore);
    kl::textfile::writeAll(kl::inProgramFolder(kContenitore), risposta);
    if (durante) durante();
    SeparaFileScaricati();
    kl::removeFromProgramFolder(kContenitore);
}

void erroreInatteso(const QString& procedura, const kl::AppError& errore) {
    kl::MsgBox(QStringLiteral("Errore in '") + procedura + QStringLiteral("': ") + errore.description() +
                   QStringLiteral(" - ") + QString::number(errore.number()),
               kl::vbCritical, QStringLiteral("Viduv KORAL55"));
}

void messaggioStampaDefinitiva() {
    kl::MsgBox(QStringLiteral("Non essendo possibile verificare le percentuali minime di cofinanziamento") + kACapo +
                   QStringLiteral("la stampa definitiva non è effettuabile."),
               kl::vbInformation, QStringLiteral("Stampa defintiva Mod. R1"));
}

QList<CampoQuery> queryAttivita(const QList<qint32>& attivita) {
    QList<CampoQuery> query{{QStringLiteral("q"), QString::number(kl::CInt(kl::Variant(int(attivita.size()))))}};
    for (qint32 id : attivita) query.append({QStringLiteral("i"), QString::number(id)});
    g_ParametriServizio = ComponiQuery(query);
    return query;
}

QList<qint32> attivitaPratica() {
    const auto rs = snapshotLocale(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE GrupOpe = ") +
                                   sqlTesto(g_GrupOpe) + QStringLiteral(" AND Operatore = ") +
                                   QString::number(g_Operatore) + QStringLiteral(" AND NumPratica = ") +
                                   sqlTesto(g_NumPratica) + QStringLiteral(" AND AnnGest = ") + sqlTesto(g_AnnGest));
    QList<qint32> attivita;
    for (; !rs->eof(); rs->moveNext()) attivita << kl::CLng(rs->field(0));
    rs->close();
    return attivita;
}

}  // namespace

bool ScaricoDatiRicalcoloCofinanziamento(FinestraCofinanziamento& finestra) {
    try {
        if (kl::MsgBox(righeMessaggio({QStringLiteral("Al fine di effettuare il Ricalcolo delle percentuali di "
                                                      "cofinanziamento privato"),
                                       QStringLiteral("è necessario procedere all'Attivazione del collegamento con "
                                                      "Internet."),
                                       QStringLiteral("Procedere solo dopo aver aperto la connessione "),
                                       QStringLiteral("con il vostro Provider")}),
                       kl::vbInformation + kl::vbOKCancel, kTitoloDomanda) != kl::Answer::Ok)
            return false;
        finestra.puntatoreAttesa();
        const QList<CampoQuery> query = queryAttivita({g_IdAttivita});
        if (!postaEGiudica(finestra, destinazione(finestra, InterruttoreTest::Nessuno), query)) {
            PuntatoreNormale();
            return false;
        }
        separaRisposta(finestra.statoTrasferimento().risposta);
        PuntatoreNormale();
        return true;
    } catch (const kl::AppError& errore) {
        PuntatoreNormale();
        erroreInatteso(QStringLiteral("ScaricoDatiRicalcoloCofinanziamento"), errore);
        return false;
    }
}

bool ScaricoDatiPercentualiCofinanziamento(FinestraCofinanziamento& finestra, const OpzioniScaricoPratica& opzioni) {
    try {
        PuntatoreNormale();
        if (kl::MsgBox(righeMessaggio({QStringLiteral("Al fine di verificare le percentuali di cofinanziamento "
                                                      "privato"),
                                       QStringLiteral("è necessario procedere all'Attivazione del collegamento con "
                                                      "Internet."),
                                       QStringLiteral("Procedere solo dopo aver aperto la connessione con il vostro "
                                                      "Provider")}) +
                           kACapo,
                       kl::vbInformation + kl::vbOKCancel, kTitoloDomanda) != kl::Answer::Ok) {
            messaggioStampaDefinitiva();
            return false;
        }
        finestra.puntatoreAttesa();
        const QList<CampoQuery> query = queryAttivita(attivitaPratica());
        const Destinazione verso = destinazione(finestra, opzioni.test);
        finestra.mostraAttesa(true);
        if (BarraAvanzamento* barra = finestra.barra()) barra->impostaValore(1);
        finestra.puntatoreAttesa();
        if (!postaEGiudica(finestra, verso, query)) {
            PuntatoreNormale();
            messaggioStampaDefinitiva();
            finestra.mostraAttesa(false);
            return false;
        }
        separaRisposta(finestra.statoTrasferimento().risposta, [&finestra] {
            finestra.etichettaStato(QStringLiteral("Elaborazione dati scaricati in corso ..."));
        });
        finestra.etichettaStato(QStringLiteral("Scarico dei dati completato."));
        finestra.mostraAttesa(false);
        return true;
    } catch (const kl::AppError& errore) {
        PuntatoreNormale();
        finestra.mostraAttesa(false);
        erroreInatteso(opzioni.procedura, errore);
        return false;
    }
}
