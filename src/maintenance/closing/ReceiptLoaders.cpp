#include "maintenance/closing/ReceiptLoaders.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/RecordLines.h"
#include "core/SqlLiterals.h"
#include "maintenance/closing/ClosingFiles.h"
#include "maintenance/closing/ClosingQueries.h"
#include "maintenance/closing/CollectiveCifReceipt.h"
#include "maintenance/closing/RecordWriting.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"

#include <QHash>
#include <QSet>

namespace {

// The criterion that finds the receipt a record stands for.
QString criterioGiustificativo() {
    const qint32 tipo = InteroScaricato(CampoScarico(5));
    if (tipo == 1)
        return QStringLiteral("TipoGiustif = 1 AND NumFattura = ") + sqlTesto(CampoScarico(6)) +
               QStringLiteral(" AND Data = ") + LetteraleData(DataScaricata(CampoScarico(8))) +
               QStringLiteral(" AND Riferimento_CodFisc = ") + sqlTesto(CampoScarico(10));
    if (tipo == 3) return QStringLiteral("TipoGiustif = 0");
    return QStringLiteral("TipoGiustif = ") + QString::number(tipo) + QStringLiteral(" AND Descrizione = ") +
           sqlTesto(CampoScarico(7)) + QStringLiteral(" AND Data = ") + LetteraleData(DataScaricata(CampoScarico(8))) +
           QStringLiteral(" AND Riferimento = ") + sqlTesto(CampoScarico(9));
}

void scriviGiustificativo(kl::Recordset& rs) {
    rs.setField("GrupOpe", CampoScarico(2));
    rs.setField("Operatore", CampoScarico(3));
    rs.setField("ProgrGiustificativo_UT", CampoScarico(4));
    rs.setField("TipoGiustif", CampoScarico(5));
    rs.setField("NumFattura", CampoScarico(6));
    rs.setField("Descrizione", CampoScarico(7));
    rs.setField("Data", DataScaricata(CampoScarico(8)));
    rs.setField("Riferimento", CampoScarico(9));
    rs.setField("Riferimento_CodFisc", CampoScarico(10));
    if (!CampoScarico(11).isEmpty()) rs.setField("DataQuietanza", DataScaricata(CampoScarico(11)));
    const auto importo = [&](int campo, const char* euro, const char* lire) {
        rs.setField(QLatin1String(euro), EuroScaricato(CampoScarico(campo)));
        rs.setField(QLatin1String(lire), LireDaEuroScaricato(CampoScarico(campo)));
    };
    importo(12, "ImponibileTotEuro", "ImponibileTot");
    importo(13, "IVATotEuro", "IVATot");
    importo(14, "AltriOneriEuro", "AltriOneri");
    importo(15, "ImportoTotaleEuro", "ImportoTotale");
    rs.setField("CodPag", CampoScarico(17));
    rs.setField("AltroPag", CampoScarico(18));
    rs.setField("CostoIndirettoFunzionamento", CampoScarico(28));
    rs.setField("GrupOpe_UT", QStringLiteral("X"));
    rs.setField("Operatore_UT", kl::Variant::fromLong(99));
    rs.setField("ImportoParzialeEuro", 0.0);
    rs.setField("ImportoParziale", 0.0);
    rs.setField("AnnualitaCIF", QStringLiteral("9999"));
}

// Folds a text as the engine compares texts (letter case ignored); Null
// stays apart from every text.
QString chiaveTesto(const kl::Variant& v) {
    return v.isNull() || v.isEmpty() ? QStringLiteral("\u0001") : kl::CStr(v).toCaseFolded();
}
QString chiaveData(const kl::Variant& v) {
    return v.isNull() || v.isEmpty() ? QStringLiteral("\u0001") : v.toDateTime().date().toString(Qt::ISODate);
}

// The receipts loader's state for one file: which receipts could match a
// record (a superset of what the criterion finds, so that a record with
// no candidate needs no search of the whole table), the next local number
// and the recordset that adds receipts.
class CaricamentoGiustificativi {
public:
    CaricamentoGiustificativi(kl::Database& db, const QString& nomeTabella) : db_(db), tabella_(nomeTabella) {
        auto rs = db_.openRecordset(QStringLiteral("SELECT TipoGiustif, NumFattura, Data, Riferimento_CodFisc, "
                                                   "Descrizione, Riferimento FROM [") +
                                        nomeTabella + QLatin1Char(']'),
                                    kl::RecordsetType::Snapshot);
        for (; !rs->eof(); rs->moveNext())
            registra(rs->field(0), rs->field(1), rs->field(2), rs->field(3), rs->field(4), rs->field(5));
        prossimo_ = ViduvProgrGiustificativo();
        nuovi_ = db_.openRecordset(nomeTabella, kl::RecordsetType::Dynaset);
    }

    void carica() {
        const qint32 tipo = InteroScaricato(CampoScarico(5));
        if (candidati_.contains(chiaveRecord(tipo))) {
            auto trovato = db_.openRecordset(QStringLiteral("SELECT * FROM [") + tabella_ + QStringLiteral("] WHERE ") +
                                                 criterioGiustificativo(),
                                             kl::RecordsetType::Dynaset);
            const kl::Variant centrale = trovato->eof() ? kl::Variant() : trovato->field("ProgrGiustificativo_UT");
            if (!trovato->eof() && (centrale.isNull() || kl::CStr(centrale).isEmpty()))
                return salva(*trovato, ModoRiga::Modifica);
        }
        const QString numero = prossimo_;
        salva(*nuovi_, ModoRiga::Nuova, numero);
        prossimo_ = RiempiInTesta(QString::number(kl::Val(numero) + 1, 'f', 0), 6, QStringLiteral("0"));
    }

private:
    // The key of a receipt's values by the criterion of its kind.
    static QString chiave(qint32 tipo, const QString& a, const QString& data, const QString& b) {
        return QString::number(tipo) + QLatin1Char('|') + a + QLatin1Char('|') + data + QLatin1Char('|') + b;
    }
    QString chiaveRecord(qint32 tipo) const {
        if (tipo == 3) return QStringLiteral("0");
        const QString data = DataScaricata(CampoScarico(8)).toString(Qt::ISODate);
        if (tipo == 1) return chiave(1, CampoScarico(6).toCaseFolded(), data, CampoScarico(10).toCaseFolded());
        return chiave(tipo, CampoScarico(7).toCaseFolded(), data, CampoScarico(9).toCaseFolded());
    }
    void registra(const kl::Variant& tipoCampo, const kl::Variant& fattura, const kl::Variant& data,
                  const kl::Variant& codFisc, const kl::Variant& descrizione, const kl::Variant& riferimento) {
        if (tipoCampo.isNull() || tipoCampo.isEmpty()) return;
        const qint32 tipo = kl::CLng(tipoCampo);
        if (tipo == 0) candidati_.insert(QStringLiteral("0"));
        if (tipo == 1) candidati_.insert(chiave(1, chiaveTesto(fattura), chiaveData(data), chiaveTesto(codFisc)));
        candidati_.insert(chiave(tipo, chiaveTesto(descrizione), chiaveData(data), chiaveTesto(riferimento)));
    }
    void salva(kl::Recordset& rs, ModoRiga modo, const QString& numero = QString()) {
        SalvaRiga(rs, modo, [&] {
            if (modo == ModoRiga::Nuova) rs.setField("ProgrGiustificativo", numero);
            scriviGiustificativo(rs);
        });
        registra(CampoScarico(5), CampoScarico(6), DataScaricata(CampoScarico(8)), CampoScarico(10), CampoScarico(7),
                 CampoScarico(9));
    }

    kl::Database& db_;
    QString tabella_;
    QSet<QString> candidati_;
    QString prossimo_;
    std::unique_ptr<kl::Recordset> nuovi_;
};

// The receipts marked by this download ("X"/99), by central number (letter
// case ignored, as the engine compares): the first of each in table order
// gives the local number and the CIF year. The share loaders read them once:
// they add no marked receipt.
struct GiustificativoMarcato {
    QString numero;
    QString annualita;
};
class GiustificativiMarcati {
public:
    GiustificativiMarcati() {
        auto rs = snapshotAperto(g_dbVX7310, QStringLiteral("SELECT ProgrGiustificativo_UT, ProgrGiustificativo, "
                                                            "AnnualitaCIF FROM ElencoGiustif WHERE GrupOpe_UT = 'X' "
                                                            "AND Operatore_UT = 99"));
        for (; !rs->eof(); rs->moveNext()) {
            const QString chiave = chiaveTesto(rs->field(0));
            if (!marcati_.contains(chiave)) marcati_.insert(chiave, {kl::CStr(rs->field(1)), kl::CStr(rs->field(2))});
        }
    }
    // The receipt of field 4; an empty number when there is none.
    GiustificativoMarcato delRecord() const { return marcati_.value(CampoScarico(4).toCaseFolded()); }

private:
    QHash<QString, GiustificativoMarcato> marcati_;
};

QString annualitaScritta(const QString& anno) { return kl::Val(anno) == 0 ? QStringLiteral("0000") : anno; }

bool esisteCollettivo(const QString& anno) {
    return !snapshotAperto(g_dbVX7310, QStringLiteral("SELECT ProgrGiustificativo FROM ElencoGiustif WHERE "
                                                      "ProgrGiustificativo = '000000' AND AnnualitaCIF = ") +
                                           sqlTesto(anno))
                ->eof();
}

// One quote share; False when it was skipped.
bool caricaQuotaParte(kl::Recordset& rs, const GiustificativiMarcati& marcati) {
    QString numero;
    QString anno;
    if (CampoScarico(4) == QLatin1String("000000")) {
        numero = CampoScarico(4);
        anno = CampoScarico(25) == QLatin1String("0") ? QStringLiteral("0000") : CampoScarico(25);
        if (!esisteCollettivo(anno)) VerificaAggiornaGiust000000(anno);
    } else {
        const GiustificativoMarcato marcato = marcati.delRecord();
        if (marcato.numero.isEmpty()) return false;
        numero = marcato.numero;
        anno = marcato.annualita;
    }
    SalvaRiga(rs, ModoRiga::Nuova, [&] {
        rs.setField("GrupOpe", CampoScarico(2));
        rs.setField("Operatore", CampoScarico(3));
        rs.setField("ProgrGiustificativo", numero);
        rs.setField("IDAttivita", CampoScarico(5));
        rs.setField("CodVoceSpesa", CampoScarico(12));
        rs.setField("CodSottoVoceSpesa", CampoScarico(13));
        rs.setField("PercAttribuzione", 0.0);
        rs.setField("QuotaParte", LireDaEuroScaricato(CampoScarico(14)));
        rs.setField("QuotaParteEuro", EuroScaricato(CampoScarico(14)));
        rs.setField("RiconosciutoQuotaParte", EuroScaricato(CampoScarico(14)));
        rs.setField("TXconR1", false);
        rs.setField("AnnualitaCif", annualitaScritta(anno));
        rs.setField("ConsuntivoStampato", QStringLiteral("N"));
        rs.setField("RevisoreRichiesto", QStringLiteral("N"));
    });
    return true;
}

void caricaQuotaCif(kl::Database& db, const QString& nomeTabella, const GiustificativiMarcati& marcati) {
    const GiustificativoMarcato marcato = marcati.delRecord();
    if (marcato.numero.isEmpty())
        throw kl::AppError(3021,
                           QStringLiteral("Giustificativo ") + CampoScarico(4) +
                               QStringLiteral(" della quota parte CIF non caricato"),
                           QStringLiteral("CaricaCifDPS"));
    const QString anno = CampoScarico(14) == QLatin1String("0") ? QStringLiteral("0000") : CampoScarico(14);
    const qint32 sottoVoce = InteroScaricato(CampoScarico(6));
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM [") + nomeTabella +
                                   QStringLiteral("] WHERE ProgrGiustificativo = ") + sqlTesto(marcato.numero) +
                                   QStringLiteral(" AND AnnualitaCif = ") + sqlTesto(anno) +
                                   QStringLiteral(" AND CodVoceSpesa = ") + sqlTesto(CampoScarico(5)) +
                                   QStringLiteral(" AND CodSottoVoceSpesa = ") + QString::number(sottoVoce),
                               kl::RecordsetType::Dynaset);
    const bool esiste = !rs->eof();
    const double attuale = esiste ? kl::CDbl(rs->field("QuotaParteEuro")) : 0.0;
    const double quota = EuroScaricato(CampoScarico(7));
    SalvaRiga(*rs, esiste ? ModoRiga::Modifica : ModoRiga::Nuova, [&] {
        rs->setField("GrupOpe", CampoScarico(2));
        rs->setField("Operatore", CampoScarico(3));
        rs->setField("ProgrGiustificativo", marcato.numero);
        rs->setField("CodVoceSpesa", CampoScarico(5));
        rs->setField("CodSottoVoceSpesa", sottoVoce);
        if (quota > attuale) rs->setField("QuotaParteEuro", quota);
        rs->setField("AnnualitaCif", anno);
    });
}

}  // namespace

QString ViduvProgrGiustificativo() {
    auto rs = snapshotAperto(g_dbVX7310, QStringLiteral("SELECT Max(ProgrGiustificativo) FROM ElencoGiustif"));
    const kl::Variant massimo = rs->eof() ? kl::Variant::null() : rs->field(0);
    if (massimo.isNull() || kl::CStr(massimo).isEmpty()) return QStringLiteral("000001");
    return RiempiInTesta(QString::number(qint64(kl::Val(kl::CStr(massimo))) + 1), 6, QStringLiteral("0"));
}

bool CaricaGiustDPS(const QString& nomeFile, const QString& nomeTabella, AttesaScarico* attesa) {
    return CaricaFileInTransazione(databaseAperto(g_dbVX7310), attesa, ErroreRecord::Riprova,
                                   [&](RipetiRecord& ripeti) {
                                       CaricamentoGiustificativi caricamento(*g_dbVX7310, nomeTabella);
                                       const qint64 righe = PerOgniRecordScarico(nomeFile, [&] {
                                           ripeti([&] { caricamento.carica(); });
                                       });
                                       return righe > 0 ? EsitoFile::Caricato : EsitoFile::Fallito;
                                   });
}

bool CaricaQuoteParteDPS(const QString& nomeFile, const QString& nomeTabella, AttesaScarico* attesa) {
    return CaricaFileInTransazione(databaseAperto(g_dbVX7310), attesa, ErroreRecord::Salta, [&](RipetiRecord& ripeti) {
        auto rs = g_dbVX7310->openRecordset(nomeTabella, kl::RecordsetType::Dynaset);
        const GiustificativiMarcati marcati;
        qint64 aggiunte = 0;
        PerOgniRecordScarico(nomeFile, [&] {
            ripeti([&] {
                if (caricaQuotaParte(*rs, marcati)) ++aggiunte;
            });
        });
        return aggiunte > 0 ? EsitoFile::Caricato : EsitoFile::Fallito;
    });
}

bool CaricaCifDPS(const QString& nomeFile, const QString& nomeTabella, AttesaScarico* attesa) {
    return CaricaFileInTransazione(databaseAperto(g_dbVX7310), attesa, ErroreRecord::Riprova,
                                   [&](RipetiRecord& ripeti) {
                                       const GiustificativiMarcati marcati;
                                       const qint64 righe = PerOgniRecordScarico(nomeFile, [&] {
                                           ripeti([&] { caricaQuotaCif(*g_dbVX7310, nomeTabella, marcati); });
                                       });
                                       return righe > 0 ? EsitoFile::Caricato : EsitoFile::Vuoto;
                                   });
}
