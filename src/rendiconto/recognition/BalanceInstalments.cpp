#include "rendiconto/recognition/BalanceInstalments.h"

#include "core/DatabaseHandles.h"
#include "core/DossierKey.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/ProgramFolder.h"
#include "core/Processes.h"
#include "core/ReplyContainer.h"
#include "core/ReplyFieldRefusal.h"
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

#include <vector>

namespace balance_instalments {

const QString kFile = QStringLiteral("Pratica_Rata.txt");
const QString kContenitore = QStringLiteral("tmpFiles.tx1");
const QString kNull = QStringLiteral("Null");
const QString kServizio = QStringLiteral("RATASALDO");

bool assente(const QString& testo) { return testo.isEmpty() || testo == kNull; }

// The fields of an instalment line, each by its kind's reader: a field
// refused raises ErroreCampoDiRisposta naming the service and the field.
// Nothing is cut: a text longer than its column is refused.
class CampiRata {
public:
    explicit CampiRata(const CampiRiconosciuto& campi) : campi_(campi) {}

    // The reply answers for the dossier asked for: a line of another one
    // would be stored under it and taken for its instalments.
    kl::Variant chiave(int n, const QString& attesa) const {
        return kl::Variant(ValoreDiRisposta(ChiaveDiRisposta(testo(n), {attesa}), campo(n)));
    }
    kl::Variant testoFino(int n, qsizetype massimo, bool richiesto) const {
        return kl::Variant(ValoreDiRisposta(richiesto ? TestoRichiestoDiRisposta(testo(n), massimo)
                                                      : TestoDiRisposta(testo(n), massimo),
                                            campo(n)));
    }
    kl::Variant progressivo(int n) const {
        return kl::Variant::fromLong(
            static_cast<qint32>(ValoreDiRisposta(ConteggioDiRisposta(testo(n), kMassimoLong), campo(n))));
    }
    // The region writes the percentage with a point before its decimals
    // ("40.6"): the value is handed to the whole-number column, which rounds
    // it as every such column does.
    kl::Variant percentuale(int n) const {
        if (assente(testo(n))) return kl::Variant::null();
        const double valore =
            ValoreDiRisposta(DecimaleDiRisposta(testo(n), SeparatoreDecimale::Punto, SegnoImporto::SoloPositivo),
                             campo(n));
        if (valore > 100) RifiutaCampoDiRisposta(campo(n), QStringLiteral("non è una percentuale da 0 a 100"));
        return kl::Variant(valore);
    }
    // An amount with a point before its decimals, never negative.
    kl::Variant importo(int n) const {
        if (assente(testo(n))) return kl::Variant::null();
        if (testo(n).contains(QLatin1Char(',')))
            RifiutaCampoDiRisposta(campo(n), QStringLiteral("non è un importo con il punto per i decimali"));
        return kl::Variant(ValoreDiRisposta(ImportoDiRisposta(testo(n)), campo(n)).valore);
    }
    kl::Variant data(int n) const {
        if (assente(testo(n))) return kl::Variant::null();
        return kl::Variant(ValoreDiRisposta(DataDiRisposta(testo(n)), campo(n)));
    }

private:
    const QString& testo(int n) const { return campi_[static_cast<std::size_t>(n - 1)]; }
    CampoDiRisposta campo(int n) const {
        return {kServizio, QString::fromUtf16(kTracciatoPraticaRata[static_cast<std::size_t>(n - 1)]), testo(n)};
    }

    const CampiRiconosciuto& campi_;
};

void carica(const QString& percorsoFile, const QString& tabella, const std::function<void(const QString&)>& avanzamento,
            int& contatore) {
    // Every line is read before the first row is written: a refused field
    // leaves the table as it was.
    std::vector<RataScaricata> rate;
    for (const QString& letta : kl::textfile::readLines(percorsoFile)) {
        const QString riga = letta.trimmed();
        if (!riga.isEmpty()) rate.push_back(LeggiRecordRata(riga));
    }
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(db);
    const auto rs = db.openRecordset(tabella, kl::RecordsetType::Dynaset);
    for (const RataScaricata& r : rate) {
        avanzamento(QStringLiteral("Acquisizione Record: ") + QString::number(contatore));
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
    const CampiRata campi(VarX);
    return {campi.chiave(1, g_NumPratica),
            campi.chiave(2, g_AnnGest),
            campi.testoFino(3, 1, true),
            campi.progressivo(4),
            campi.percentuale(5),
            campi.importo(6),
            campi.importo(7),
            campi.data(8),
            campi.data(9),
            campi.testoFino(10, 20, false)};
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
    } catch (const ErroreCampoDiRisposta&) {
        throw;  // told in the caller's own failure box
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
    QString rifiuto;
    try {
        if (AggPratica_Rata(file, QStringLiteral("Pratica_Rata"),
                            [&finestra](const QString& testo) { finestra.didascaliaAttesa(testo); })) {
            SpostaFile(file, kl::inProgramFolder(QStringLiteral("CARICATI\\Pratica_Rata.car")));
            return true;
        }
    } catch (const ErroreCampoDiRisposta& e) {
        rifiuto = QStringLiteral("\r\n") + e.description() + QLatin1Char('.');
    }
    kl::MsgBox(QStringLiteral("Non è stato possibile acquisire i dati relativi alla rata di saldo per la pratica.") +
                   rifiuto,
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
