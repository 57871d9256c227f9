#include "checklists/OperationData.h"

#include "checklists/CheckListCall.h"
#include "core/Globals.h"
#include "core/ReplyFieldRefusal.h"
#include "platform/base/AppError.h"
#include "platform/base/DoEvents.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcOperazioni, "kl.checklists.operations")

QString senzaACapo(QString testo) { return testo.remove(QStringLiteral("\r\n")); }

QString servizioDelRecord(bool conConvenzione) {
    return conConvenzione ? QStringLiteral("SCARICOANAGOPERAZIONE") : QStringLiteral("COMPLETAOPERAZIONE");
}

// The fields of an operation's record, each by its kind's reader; a field
// refused raises ErroreCampoDiRisposta naming the service and the field.
class CampiOperazione {
public:
    CampiOperazione(const CampiRiga& campi, bool conConvenzione)
        : campi_(campi), servizio_(servizioDelRecord(conConvenzione)) {}

    qint32 identificativo(int n, const QString& nome) const {
        return static_cast<qint32>(ValoreDiRisposta(InteroDiRisposta(testo(n), 0, kMassimoLong), campo(n, nome)));
    }
    QString testoFino(int n, const QString& nome, qsizetype massimo, bool richiesto) const {
        return ValoreDiRisposta(richiesto ? TestoRichiestoDiRisposta(testo(n), massimo)
                                          : TestoDiRisposta(testo(n), massimo),
                                campo(n, nome));
    }
    // "null", or an amount with "." as decimal separator, never negative.
    std::optional<double> importo(int n, const QString& nome) const {
        if (testo(n) == QLatin1String("null")) return std::nullopt;
        if (testo(n).contains(QLatin1Char(',')))
            RifiutaCampoDiRisposta(campo(n, nome), QStringLiteral("non è un importo con il punto per i decimali"));
        return ValoreDiRisposta(ImportoDiRisposta(testo(n)), campo(n, nome)).valore;
    }
    // A date dd/mm/yyyy, written so; empty when the field is.
    QString data(int n, const QString& nome) const {
        if (testo(n).isEmpty()) return QString();
        return ValoreDiRisposta(DataDiRisposta(testo(n)), campo(n, nome)).toString(QStringLiteral("dd/MM/yyyy"));
    }

private:
    const QString& testo(int n) const { return campi_[static_cast<std::size_t>(n - 1)]; }
    CampoDiRisposta campo(int n, const QString& nome) const { return {servizio_, nome, testo(n)}; }

    const CampiRiga& campi_;
    QString servizio_;
};

RecordOperazione daiCampi(const CampiRiga& c, bool conConvenzione) {
    const CampiOperazione campi(c, conConvenzione);
    RecordOperazione r;
    r.idOperazione = campi.identificativo(1, QStringLiteral("IdOperazione"));
    r.assePor4 = campi.testoFino(2, QStringLiteral("AssePor4"), 10, false);
    r.denominazione = campi.testoFino(3, QStringLiteral("Denominazione"), 255, true);
    r.importoApprovato = campi.importo(4, QStringLiteral("ImportoApprovato"));
    r.periodoAttuazIni = campi.data(5, QStringLiteral("PeriodoAttuazIni"));
    r.periodoAttuazFine = campi.data(6, QStringLiteral("PeriodoAttuazFine"));
    if (conConvenzione) r.idConvenzione = campi.identificativo(7, QStringLiteral("IdConvenzione"));
    return r;
}

// The table takes neither an empty axis nor an empty amount: a refresh that
// wrote them would fail and leave the placeholder row to be asked for again
// at every access. Both services store them as a new row does.
kl::Variant asse(const QString& testo) { return kl::Variant(testo.isEmpty() ? QStringLiteral("-") : testo); }

kl::Variant importo(const std::optional<double>& valore) { return kl::Variant(valore ? *valore : 0.0); }

bool caricaAnagraficaOperazione(FinestraCheckList& finestra, const RecordOperazione& r) {
    finestra.didascaliaAttesa(kAggiornamentoCheckList);
    finestra.mostraAttesa(true);
    // In the "DEBUG" run mode the row is tried again at once, without a box.
    kl::DebugRetry ripresa(QString(), kl::DebugRetry::When::RunModeIsDebug);
    ripresa.withoutBox().onError([](const kl::AppError& e) {
        qCWarning(lcOperazioni).noquote() << "CaricaAnagraficaOperazione -" << e.numberAndDescription();
    });
    const bool caricata = ripresa.run([&] {
        auto rs = g_dbKL5500->openRecordset(QStringLiteral("OperazioneNumCheckList"), kl::RecordsetType::Table);
        rs->addNew();
        rs->setField(u"IdOperazione", kl::Variant::fromLong(r.idOperazione));
        rs->setField(u"Periodo", kl::Variant(QStringLiteral("R")));
        rs->setField(u"AssePor4", asse(r.assePor4));
        rs->setField(u"Denominazione", kl::Variant(r.denominazione));
        rs->setField(u"PeriodoAttuazIni", kl::Variant(r.periodoAttuazIni));
        rs->setField(u"PeriodoAttuazFine", kl::Variant(r.periodoAttuazFine));
        rs->setField(u"ImportoApprovato", importo(r.importoApprovato));
        rs->setField(u"IdConvenzione", kl::Variant::fromLong(r.idConvenzione));
        rs->setField(u"NumCheckList", kl::Variant::fromLong(0));
        rs->update();
    });
    finestra.mostraAttesa(false);
    return caricata;
}

// Every row of the operation, any period, changes or none does.
bool aggiornaDatiOperazione(qint32 idOperazione, const RecordOperazione& r) {
    try {
        kl::Transaction transazione(*g_dbKL5500);
        auto rs =
            g_dbKL5500->openRecordset(QStringLiteral("SELECT * FROM OperazioneNumCheckList WHERE IdOperazione = ") +
                                          QString::number(idOperazione),
                                      kl::RecordsetType::Dynaset);
        for (; !rs->eof(); rs->moveNext()) {
            rs->edit();
            rs->setField(u"AssePor4", asse(r.assePor4));
            rs->setField(u"Denominazione", kl::Variant(r.denominazione));
            rs->setField(u"ImportoApprovato", importo(r.importoApprovato));
            rs->setField(u"PeriodoAttuazIni", kl::Variant(r.periodoAttuazIni));
            rs->setField(u"PeriodoAttuazFine", kl::Variant(r.periodoAttuazFine));
            rs->update();
        }
        rs->close();
        transazione.commit();
        return true;
    } catch (const kl::AppError& e) {
        qCWarning(lcOperazioni).noquote() << "AggiornaDatiOperazione -" << e.numberAndDescription();
        return false;
    }
}

QList<CampoQuery> conPraticaEOperazione(qint32 idOperazione, bool praticaPrima) {
    QList<CampoQuery> query = QueryOperatore();
    const CampoQuery pratica{QStringLiteral("pratica"), g_NumPratica};
    const CampoQuery operazione{QStringLiteral("idoperaz"), QString::number(idOperazione)};
    if (praticaPrima)
        query << pratica << operazione;
    else
        query << operazione << pratica;
    return query;
}

}  // namespace

RecordOperazione LeggiRecordOperazione(const QString& risposta, bool conConvenzione) {
    return daiCampi(CampiDellaRiga(senzaACapo(risposta)), conConvenzione);
}

bool ScaricaAnagraficaOperazione(FinestraCheckList& finestra, qint32 idOperazione) {
    ChiamataCheckList chiamata;
    chiamata.servizio.chiave = QStringLiteral("SCARICOANAGOPERAZIONE");
    chiamata.attesaMostrata = false;
    bool esito = false;
    // With the command line "DEBUG" the box "Resume" asks the service again.
    kl::DebugRetry ripresa(QStringLiteral("Resume"));
    RifiutoTrattenuto rifiuto;
    ripresa.onError([&rifiuto](const kl::AppError& e) {
        rifiuto.annota(e);
        qCWarning(lcOperazioni).noquote() << "ScaricaAnagraficaOperazione -" << e.numberAndDescription();
    });
    const bool completata = ripresa.run([&] {
        esito = false;
        if (!ChiamaServizioCheckList(finestra, chiamata, conPraticaEOperazione(idOperazione, false))) return;
        const RecordOperazione r = LeggiRecordOperazione(finestra.statoTrasferimento().risposta, true);
        esito = caricaAnagraficaOperazione(finestra, r);
    });
    if (completata) return esito;
    finestra.numCheckListOperazione() = 0;
    rifiuto.solleva();
    return false;
}

bool CompletaOperazione(FinestraCheckList& finestra, qint32 idOperazione) {
    finestra.numCheckListOperazione() = 0;
    ChiamataCheckList chiamata;
    chiamata.servizio.chiave = QStringLiteral("COMPLETAOPERAZIONE");
    chiamata.servizio.test = InterruttoreTest::SceltaDatabase;
    bool esito = false;
    // The error's description, then, with the command line "DEBUG", the box
    // "Resume" that asks the service again.
    kl::DebugRetry ripresa(QStringLiteral("Resume"));
    RifiutoTrattenuto rifiuto;
    ripresa.onError([&finestra, &rifiuto](const kl::AppError& e) {
        rifiuto.annota(e);
        finestra.mostraAttesa(false);
        PuntatoreNormale();
        kl::MsgBox(e.description(), kl::vbOKOnly, QString());
    });
    const bool completata = ripresa.run([&] {
        esito = false;
        const bool accettata = ChiamaServizioCheckList(finestra, chiamata, conPraticaEOperazione(idOperazione, true));
        finestra.mostraAttesa(false);
        PuntatoreNormale();
        kl::DoEvents();
        if (!accettata) return;
        const QString risposta = senzaACapo(finestra.statoTrasferimento().risposta);
        const CampiRiga campi = CampiDellaRiga(risposta);
        if (CampiOperazione(campi, false).identificativo(1, QStringLiteral("IdOperazione")) == 0) {
            qCInfo(lcOperazioni).noquote() << "COMPLETAOPERAZIONE: nessun dato per l'operazione" << idOperazione;
            return;
        }
        esito = aggiornaDatiOperazione(idOperazione, daiCampi(campi, false));
        if (!esito) finestra.numCheckListOperazione() = 0;
    });
    // A refused field has had its box: the batch stops without another.
    if (!completata) rifiuto.sollevaComeDetto();
    return completata && esito;
}
