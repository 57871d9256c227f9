#include "declaration/ClientCompanyWorkTable.h"

#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableDef.h"
#include "platform/db/Transaction.h"

namespace client_company_work_table {

const QString kTabella = QStringLiteral("AziendeCorsi40_Provvi");

QString chiaveRiga(const kl::Recordset& rs) {
    return TestoChiaveAzienda(rs.field("AzIpAddress"), rs.field("AzCodice"), rs.field("AzCompSubCodice"));
}

// The key of the first or last stage-40 company of the activity.
QString chiaveEstrema(qint32 IdAttivita, bool ultima, OrdineAziende ordine) {
    const auto rs = g_dbKL5500->openRecordset(QStringLiteral("SELECT AzIpAddress, AzCodice, AzCompSubCodice FROM "
                                                             "AziendeCorsi WHERE IdAttivita = %1 AND "
                                                             "StatoAvanzamento = 40")
                                                      .arg(IdAttivita) +
                                                  ClausolaOrdineAziende(ordine),
                                              kl::RecordsetType::Snapshot);
    if (rs->eof()) return QString();
    if (ultima) rs->moveLast();
    return chiaveRiga(*rs);
}

}  // namespace client_company_work_table

using namespace client_company_work_table;

QString TestoChiaveAzienda(const kl::Variant& ip, const kl::Variant& codice, const kl::Variant& subCodice) {
    return CampoInStringa(ip, "str") + QLatin1Char('-') + CampoInStringa(codice, "str") + QLatin1Char('-') +
           CampoInStringa(subCodice, "str");
}

QString CriterioAzienda(const QString& AzIpAddress, qint32 AzCodice, qint16 AzCompSubCodice) {
    return QStringLiteral("AzIpAddress = %1 AND AzCodice = %2 AND AzCompSubCodice = %3")
        .arg(sqlTesto(AzIpAddress))
        .arg(AzCodice)
        .arg(AzCompSubCodice);
}

QString ChiaveAziendaScelta() {
    return TestoChiaveAzienda(kl::Variant(g_AzIpAddress), kl::Variant::fromLong(g_AzCodice),
                              kl::Variant::fromInteger(g_AzCompSubCodice));
}

QString ClausolaOrdineAziende(OrdineAziende ordine) {
    return ordine == OrdineAziende::Operatore ? QStringLiteral(
                                                    " ORDER BY AzGruppoOperatore, AzCodOperatore, "
                                                    "AzCompSubCodice")
                                              : QStringLiteral(" ORDER BY AzIpAddress, AzCodice, AzCompSubCodice");
}

void RicreaCopiaAziende(const QString& tabella, qint32 IdAttivita, int stato, const QString& colonne,
                        OrdineAziende ordine) {
    kl::Database& db = *g_dbKL5500;
    kl::Transaction transazione(db);
    auto tabelle = db.tableDefs();
    tabelle.refresh();
    for (const auto& t : tabelle) {
        if (t->name() == tabella) {
            tabelle.remove(tabella);
            break;
        }
    }
    tabelle.refresh();
    db.execute(QStringLiteral("SELECT %1 INTO %2 FROM AziendeCorsi WHERE IdAttivita = %3 AND StatoAvanzamento = %4")
                       .arg(colonne, tabella)
                       .arg(IdAttivita)
                       .arg(stato) +
                   ClausolaOrdineAziende(ordine),
               kl::FailOnError);
    transazione.commit();
}

void CreaAziendeCorsi40Provvi(qint32 IdAttivita, OrdineAziende ordine) {
    RicreaCopiaAziende(kTabella, IdAttivita, 40,
                       QStringLiteral("IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, AzCompDenominazione, "
                                      "AzCodFiscale, AzGruppoOperatore, AzCodOperatore, NumAllievi, PercMinPrivato, "
                                      "ContribPubblico, ContribPrivato, CostoTotale"),
                       ordine);
}

void CreaAziendeCorsi60Provvi(qint32 IdAttivita, OrdineAziende ordine) {
    RicreaCopiaAziende(QStringLiteral("AziendeCorsi60_Provvi"), IdAttivita, 60,
                       QStringLiteral("IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, AzCompDenominazione, "
                                      "AzCodFiscale, AzGruppoOperatore, AzCodOperatore, NumAllievi, PercMinPrivato, "
                                      "CofRedditoAllievi, AltroCof, ContribPubblico, ContribPrivato, CostoTotale, "
                                      "NotePercMin"),
                       ordine);
}

PosizioneAzienda CalcolaPosizioneAzienda(qint32 IdAttivita, quint8 StatoAvanzamento, const QString& chiave,
                                         OrdineAziende ordine) {
    PosizioneAzienda esito;
    const auto rs = g_dbKL5500->openRecordset(QStringLiteral("SELECT AzIpAddress, AzCodice, AzCompSubCodice FROM "
                                                             "AziendeCorsi WHERE IdAttivita = %1 AND "
                                                             "StatoAvanzamento = %2")
                                                      .arg(IdAttivita)
                                                      .arg(StatoAvanzamento) +
                                                  ClausolaOrdineAziende(ordine),
                                              kl::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        ++esito.numero;
        if (chiaveRiga(*rs) == chiave) esito.posizione = esito.numero;
    }
    return esito;
}

std::optional<qint16> LeggiNumAllieviIstruttoria(qint32 IdAttivita, const QString& AzIpAddress, qint32 AzCodice,
                                                 qint16 AzCompSubCodice) {
    const auto rs = g_dbKL5500->openRecordset(QStringLiteral("SELECT NumAllievi FROM AziendeCorsi WHERE IdAttivita = "
                                                             "%1 AND StatoAvanzamento = 18 AND ")
                                                      .arg(IdAttivita) +
                                                  CriterioAzienda(AzIpAddress, AzCodice, AzCompSubCodice),
                                              kl::RecordsetType::Snapshot);
    if (rs->eof() || rs->field(0).isNull()) return std::nullopt;
    return kl::CInt(rs->field(0));
}

bool PiuAziendeCommittenti() {
    const auto rs = g_dbKL5500->openRecordset(QStringLiteral("SELECT Count(*) FROM AziendeCorsi40_Provvi"),
                                              kl::RecordsetType::Snapshot);
    return CampoInNumero(rs->field(0)) > 1;
}

QString ChiavePrimaAzienda(qint32 IdAttivita, OrdineAziende ordine) { return chiaveEstrema(IdAttivita, false, ordine); }

QString ChiaveUltimaAzienda(qint32 IdAttivita, OrdineAziende ordine) { return chiaveEstrema(IdAttivita, true, ordine); }

std::optional<AnomaliaAziende40> ControllaAziende40(qint32 IdAttivita) {
    const auto rs = g_dbKL5500->openRecordset(
        QStringLiteral("SELECT Count(*), Sum(IIf(AzIpAddress Is Null Or AzIpAddress = '' Or AzCodice Is Null Or "
                       "AzCompSubCodice Is Null Or PercMinPrivato Is Null, 1, 0)) FROM AziendeCorsi WHERE "
                       "IdAttivita = %1 AND StatoAvanzamento = 40")
            .arg(IdAttivita),
        kl::RecordsetType::Snapshot);
    const double numero = CampoInNumero(rs->field(0));
    const QString attivita = QString::number(IdAttivita);
    if (numero == 0)
        return AnomaliaAziende40{QStringLiteral("L'attività %1 non ha aziende committenti a consuntivo: i dati sono "
                                                "mostrati in sola lettura.")
                                     .arg(attivita),
                                 false};
    if (numero > 255)
        return AnomaliaAziende40{QStringLiteral("L'attività %1 ha più di 255 aziende committenti a consuntivo: non è "
                                                "possibile gestirne i dati.")
                                     .arg(attivita),
                                 true};
    if (CampoInNumero(rs->field(1)) > 0)
        return AnomaliaAziende40{QStringLiteral("Per l'attività %1 esistono aziende committenti a consuntivo senza "
                                                "codice o senza percentuale minima di cofinanziamento: i dati sono "
                                                "mostrati in sola lettura.")
                                     .arg(attivita),
                                 false};
    return std::nullopt;
}
