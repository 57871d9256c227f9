#include "rendiconto/recognition/BalanceInstalments.h"

#include "core/DatabaseHandles.h"
#include "core/DossierKey.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/ProgramFolder.h"
#include "core/Processes.h"
#include "core/ReplyContainer.h"
#include "platform/base/AppError.h"
#include "platform/base/DoEvents.h"
#include "platform/base/TextFile.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "rendiconto/recognition/RecognitionRecordLine.h"

#include <QFile>
#include <QRegularExpression>

namespace balance_instalments {

const QString kFile = QStringLiteral("Pratica_Rata.txt");
const QString kContenitore = QStringLiteral("tmpFiles.tx1");
const QString kNull = QStringLiteral("Null");

bool assente(const QString& testo) { return testo.isEmpty() || testo == kNull; }

kl::Variant numero(const QString& testo) {
    static const QRegularExpression forma(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    if (assente(testo) || !forma.match(testo).hasMatch()) return kl::Variant::null();
    return kl::Variant(QLocale::c().toDouble(testo));
}

kl::Variant data(const QString& testo) {
    const kl::Variant valore(testo);
    if (assente(testo) || !kl::IsDate(valore)) return kl::Variant::null();
    return kl::CDate(valore);
}

void carica(const QString& percorsoFile, const QString& tabella, const std::function<void(const QString&)>& avanzamento,
            int& contatore) {
    const QStringList righe = kl::textfile::readLines(percorsoFile);
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(db);
    const auto rs = db.openRecordset(tabella, kl::RecordsetType::Dynaset);
    for (const QString& letta : righe) {
        const QString riga = letta.trimmed();
        if (riga.isEmpty()) continue;
        avanzamento(QStringLiteral("Acquisizione Record: ") + QString::number(contatore));
        const RataScaricata r = LeggiRecordRata(riga);
        rs->addNew();
        rs->setField(u"GrupOpe", kl::Variant(g_GrupOpe));
        rs->setField(u"Operatore", kl::Variant(g_Operatore));
        const kl::Variant* const valori[] = {&r.NumPratica,          &r.AnnGest,           &r.TipoRata,
                                             &r.ProgrRata,           &r.PercRata,          &r.ImportoRata,
                                             &r.TotaleProgrAnticipo, &r.DataStampaMandato, &r.DataPagamento,
                                             &r.NumProtocollo};
        for (std::size_t i = 0; i < kTracciatoPraticaRata.size(); ++i)
            rs->setField(kTracciatoPraticaRata[i], *valori[i]);
        rs->update();
        ++contatore;
    }
    avanzamento(QStringLiteral("Acquisizione Record: ") + QString::number(contatore));
    rs->close();
    transazione.commit();
}

}  // namespace balance_instalments

using namespace balance_instalments;

RataScaricata LeggiRecordRata(const QString& riga) {
    CampiRiconosciuto VarX;
    ScomponiRecordRiconosciuto(VarX, riga);
    return {kl::Variant(VarX[0].left(20)),
            kl::Variant(VarX[1].left(4)),
            kl::Variant(VarX[2].left(1)),
            kl::Variant(VarX[3]),
            numero(VarX[4]),
            numero(VarX[5]),
            numero(VarX[6]),
            data(VarX[7]),
            data(VarX[8]),
            kl::Variant(VarX[9].left(20))};
}

bool AggPratica_Rata(const QString& percorsoFile, const QString& tabella,
                     const std::function<void(const QString&)>& avanzamento) {
    int contatore = 0;
    try {
        if (primoValoreONull(QStringLiteral("SELECT Count(*) FROM ") + tabella + QStringLiteral(" WHERE ") +
                             condizionePraticaOperatore())
                .numberValue() > 0)
            return true;
        carica(percorsoFile, tabella, avanzamento, contatore);
    } catch (const kl::AppError& e) {
        kl::MsgBox(QStringLiteral("AggPratica_Rata - ") + e.numberAndDescription());
        return false;
    }
    if (contatore == 0) {
        kl::MsgBox(QStringLiteral("Il file contenente i dati della rata di saldo per la pratica è vuoto."),
                   kl::vbCritical, QStringLiteral("KL5500"));
        return false;
    }
    return true;
}

bool RichiestaRataSaldo(FinestraRataSaldo& finestra, InterruttoreTest test) {
    ServizioCentrale servizio;
    servizio.chiave = QStringLiteral("RATASALDO");
    servizio.tipo = TipoServizio::Ponte;
    servizio.test = test;
    servizio.identita = true;
    Destinazione destinazione = RisolviDestinazione(servizio, finestra);
    if (!destinazione.pronta) return false;
    // The identity goes in the middle of this query, not at its end.
    const QString identita = destinazione.identita;
    destinazione.identita.clear();
    if (!InviaRichiesta(finestra, destinazione, QueryRataSaldo(identita))) return false;
    StatoTrasferimento stato = finestra.statoTrasferimento();
    if (RispostaAccettata(stato.risposta, stato.esito, kRifiutaPagineServer)) return true;
    RapportoFallimento(stato.codice, stato.risposta);
    stato.risposta.clear();
    return false;
}

QList<CampoQuery> QueryRataSaldo(const QString& identita) {
    return {{QStringLiteral("v_anno"), g_AnnGest},
            {QStringLiteral("v_pratica1"), g_NumPratica},
            {QStringLiteral("brina_id"), identita},
            {QStringLiteral("gruppo"), g_GrupOpe},
            {QStringLiteral("codice"), QString::number(g_Operatore)}};
}

bool AcquisisciRataSaldo(FinestraRataSaldo& finestra) {
    const QString risposta = finestra.statoTrasferimento().risposta;
    kl::removeFromProgramFolder(kContenitore);
    kl::textfile::writeAll(kl::inProgramFolder(kContenitore), risposta.mid(risposta.indexOf(u'#') + 1));
    finestra.didascaliaAttesa(QStringLiteral("Elaborazione dati scaricati in corso ..."));
    SeparaFileScaricati();
    finestra.didascaliaAttesa(QStringLiteral("Elaborazione dati scaricati completata."));
    kl::removeFromProgramFolder(kContenitore);

    const QString file = kl::inProgramFolder(kFile);
    if (!QFile::exists(file)) {
        kl::MsgBox(QStringLiteral("Dati rata di saldo non scaricati, impossibile acquisirli."), kl::vbCritical,
                   QStringLiteral("KL5500"));
        return false;
    }
    if (AggPratica_Rata(file, QStringLiteral("Pratica_Rata"),
                        [&finestra](const QString& testo) { finestra.didascaliaAttesa(testo); })) {
        SpostaFile(file, kl::inProgramFolder(QStringLiteral("CARICATI\\Pratica_Rata.car")));
        return true;
    }
    kl::MsgBox(QStringLiteral("Non è stato possibile acquisire i dati relativi alla rata di saldo per la pratica."),
               kl::vbCritical, QStringLiteral("KL5500"));
    SpostaFile(file, kl::inProgramFolder(QStringLiteral("BAD\\Pratica_Rata.bad")));
    return false;
}

bool ScaricaDatiRataSaldo(FinestraRataSaldo& finestra) {
    finestra.didascaliaAttesa(QStringLiteral("Scarico dati rata di saldo. Attendere..."));
    bool esito = false;
    try {
        esito = RichiestaRataSaldo(finestra, InterruttoreTest::Nessuno) && AcquisisciRataSaldo(finestra);
    } catch (...) {
        finestra.mostraAttesa(false);
        PuntatoreNormale();
        throw;
    }
    finestra.mostraAttesa(false);
    PuntatoreNormale();
    kl::DoEvents();
    return esito;
}
