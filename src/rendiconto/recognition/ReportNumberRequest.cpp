#include "rendiconto/recognition/ReportNumberRequest.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "core/RecordLines.h"
#include "core/ReplyFields.h"
#include "platform/base/AppError.h"
#include "platform/base/DurableFile.h"
#include "platform/base/VbFormat.h"
#include "platform/ui/Dialogs.h"
#include "rendiconto/auditor/AuditorServiceCalls.h"
#include "services/SystemDate.h"

#include <QFile>

namespace report_number {

const QString kFileLavoro = QStringLiteral("tmpFiles.txt");
const QString kTitoloRichiesta = QStringLiteral("Richiesta Numero Verbale");

ServizioCentrale servizio(const QString& chiave, TipoServizio tipo) {
    ServizioCentrale s;
    s.chiave = chiave;
    s.tipo = tipo;
    s.test = InterruttoreTest::SceltaDatabase;
    return s;
}

QString senzaACapo(QString testo) { return testo.remove(QStringLiteral("\r\n")); }

// Field 3 of an accepted DATASISTEMA reply split as a record line; nullopt
// when the reply is not one.
std::optional<QString> campoData(const QString& risposta) {
    if (!risposta.contains(u'#')) return std::nullopt;
    try {
        ScomponiRecord(senzaACapo(risposta));
        return g_CampiRecord[2];
    } catch (const kl::AppError&) {
        // Not the record line the service sends.
        return std::nullopt;
    }
}

// DATASISTEMA; true once the central date is kept.
bool scaricaDataSistema(FinestraNumeroVerbale& finestra) {
    const EsitoDataSistema esito = RichiestaDataSistema(finestra, g_AnnGest, g_NumPratica, [](bool) {
        kl::MsgBox(QStringLiteral("Verrà ora scaricata la data del sistema Centrale."));
    });
    if (esito == EsitoDataSistema::NonInviata) return false;
    if (esito == EsitoDataSistema::Rifiutata) {
        MessaggioErroreRevisore(QStringLiteral("scarico dei dati"), false, kRichiestaNonEffettuabile);
        return false;
    }
    const StatoTrasferimento stato = finestra.statoTrasferimento();
    const std::optional<QString> campo = campoData(stato.risposta);
    if (!campo) {
        MessaggioErroreRevisore(QStringLiteral("scarico della data di sistema"), true, kRichiestaNonEffettuabile);
        return false;
    }
    // The date the report date may not pass: only a whole date of the
    // central archives, never one guessed from a two-digit year.
    const std::optional<QDate> data = DataCampoDataSistema(*campo);
    if (!data) {
        AvvisaDataSistemaNonLeggibile(campo->trimmed());
        return false;
    }
    finestra.impostaDataSistemaCentrale(*data);
    kl::MsgBox(QStringLiteral("La data di sistema è ") + kl::Format(kl::Variant(*data), QStringLiteral("dd/mm/yyyy")));
    return true;
}

void scaricaNumero(FinestraNumeroVerbale& finestra) {
    finestra.richiestaInCorso(true);
    bool inviata = false;
    try {
        const Destinazione destinazione =
            RisolviDestinazione(servizio(QStringLiteral("NUMVERBALE"), TipoServizio::Diretto), finestra);
        const bool prova = destinazione.lettera != QLatin1String("P");
        inviata = destinazione.pronta &&
                  InviaRichiesta(finestra, destinazione,
                                 {{QStringLiteral("gruppo"), g_GrupOpe},
                                  {QStringLiteral("codice"), QString::number(g_Operatore)},
                                  {QStringLiteral("anno"), g_AnnGest},
                                  {prova ? QStringLiteral("numPratica") : QStringLiteral("pratica"), g_NumPratica}});
    } catch (...) {
        finestra.richiestaInCorso(false);
        throw;
    }
    finestra.richiestaInCorso(false);
    if (inviata) {
        StatoTrasferimento stato = finestra.statoTrasferimento();
        if (RispostaAccettata(stato.risposta, stato.esito, kRifiutaPagineServer)) {
            if (AcquisisciNumeroVerbale(finestra, senzaACapo(stato.risposta)))
                kl::MsgBox(QStringLiteral("Numero verbale scaricato correttamente."), kl::vbInformation,
                           QStringLiteral("Numero verbale"));
        } else {
            RapportoFallimento(stato.codice, stato.risposta);
            stato.risposta.clear();
        }
    }
    finestra.richiestaConclusa();
}

}  // namespace report_number

using namespace report_number;

void RichiestaNumeroVerbale(FinestraNumeroVerbale& finestra) {
    if (!finestra.numeroVerbale().isEmpty()) {
        kl::MsgBox(QStringLiteral("Il numero di verbale è già stato scaricato."));
        return;
    }
    if (kl::MsgBox(righeMessaggio({QStringLiteral("Attivazione collegamento con Internet."),
                                   QStringLiteral("Procedere solo dopo aver aperto la connessione "),
                                   QStringLiteral("con il vostro Provider.")}),
                   kl::vbOKCancel + kl::vbInformation, QStringLiteral("Numero Verbale")) == kl::Answer::Cancel)
        return;
    finestra.mostraAccessoServizi();
    if (g_Email.isEmpty()) {
        kl::MsgBox(QStringLiteral("Richiesta annullata."), kl::vbInformation, kTitoloRichiesta);
        return;
    }
    if (!scaricaDataSistema(finestra)) return;
    scaricaNumero(finestra);
}

bool AcquisisciNumeroVerbale(FinestraNumeroVerbale& finestra, const QString& risposta) {
    // A file left by an interrupted request is never read as this reply.
    kl::removeFromProgramFolder(kFileLavoro);
    // Read back only once every byte is on the disk: a file cut short (a
    // full disk) would drop the number the server gave without a word.
    const kl::FileWrite scritto =
        kl::writeWholeFile(kl::inProgramFolder(kFileLavoro), (risposta + QStringLiteral("\r\n")).toUtf8());
    if (!scritto)
        throw kl::AppError(scritto.diskFull ? kl::err::DiskFull : 75, QStringLiteral("Impossibile scrivere il file ") +
                                                                          kFileLavoro + QStringLiteral(": ") +
                                                                          scritto.reason);
    QFile file(kl::inProgramFolder(kFileLavoro));
    if (!file.open(QIODevice::ReadOnly))
        throw kl::AppError(75, QStringLiteral("Impossibile leggere il file ") + kFileLavoro);
    const QStringList righe = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    file.close();
    bool letto = false;
    // The last element is what follows the final line break.
    for (int i = 0; i + 1 < righe.size(); ++i) {
        const QString& riga = righe[i];
        if (riga.size() > 2 && riga.startsWith(u'#') && riga.endsWith(u'#')) {
            // The number as the column NumVerbale (Long) holds it, written
            // back in digits: never cut by the box, never rounded, never
            // a text stored as Null.
            const QString testo = riga.mid(1, riga.size() - 2);
            const CampoLetto<qint64> numero = InteroDiRisposta(testo, 1, kMassimoLong);
            if (numero) {
                finestra.impostaNumeroVerbale(QString::number(*numero));
                letto = true;
            } else {
                kl::MsgBox(righeMessaggio({QStringLiteral("ANOMALIA: numero verbale acquisito non valido!"),
                                           RigaCampoRifiutato(QStringLiteral("NUMVERBALE"),
                                                              QStringLiteral("numero verbale"), testo, numero.motivo) +
                                               u'.'}),
                           kl::vbCritical, kTitoloRichiesta);
                finestra.impostaNumeroVerbale(QString());
                letto = false;
            }
        } else {
            kl::MsgBox(QStringLiteral("ANOMALIA: numero verbale acquisito non valido!"), kl::vbCritical,
                       kTitoloRichiesta);
            finestra.impostaNumeroVerbale(QString());
            letto = false;
        }
    }
    kl::removeFromProgramFolder(kFileLavoro);
    return letto;
}
