#include "transmission/ReceiptRecords.h"

#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableDef.h"
#include "receipts/AssociatedItems.h"
#include "receipts/FlatRateCifShares.h"
#include "transmission/ActivityCode.h"
#include "transmission/RecordFields.h"
#include "transmission/TransmissionGlobals.h"
#include "transmission/TransmissionOutput.h"

namespace receipt_records_detail {

const QString kCif = QStringLiteral("000000");

kl::Database& vx() { return databaseAperto(g_dbVX7310); }

std::unique_ptr<kl::Recordset> snapshot(const QString& sql) {
    return vx().openRecordset(sql, kl::RecordsetType::Snapshot);
}

QString campo(const kl::Variant& v) { return CampoRecordInTesto(v); }
QString testoSicuro(const kl::Variant& v) { return CampoInStringa(v, QStringLiteral("str")); }

// The dossier's activities in the receipts database's own Corsi.
QString corsiDellaPratica() {
    return QStringLiteral("Corsi.GrupOpe = ") + sqlTesto(g_GrupOpe) + QStringLiteral(" AND Corsi.Operatore = ") +
           QString::number(g_Operatore) + QStringLiteral(" AND Corsi.CodDiret = ") + QString::number(g_CodDiret) +
           QStringLiteral(" AND Corsi.AnnGest = ") + sqlTesto(g_AnnGest) + QStringLiteral(" AND Corsi.NumPratica = ") +
           sqlTesto(g_NumPratica);
}

const QString kGiustifEQuote = QStringLiteral(
    "(ElencoGiustif INNER JOIN GiustifCorsi ON (ElencoGiustif.GrupOpe = GiustifCorsi.GrupOpe) AND "
    "(ElencoGiustif.Operatore = GiustifCorsi.Operatore) AND (ElencoGiustif.ProgrGiustificativo = "
    "GiustifCorsi.ProgrGiustificativo)) INNER JOIN Corsi ON GiustifCorsi.IdAttivita = Corsi.IdAttivita");

void periodo(QStringList& campi, const QString& anno, const QString& quadrimestre) {
    if (anno.isEmpty() && quadrimestre.isEmpty()) return;
    campi << anno << quadrimestre;
}

void stato(QStringList& campi, quint8 s) {
    if (s != 0) campi << QString::number(s);
}

void quoteSede(quint8 Stato, const QString& condizioneTipo) {
    const auto rs = snapshot(
        QStringLiteral(
            "SELECT DISTINCT GiustifSede.GrupOpe, GiustifSede.Operatore, GiustifSede.ProgrGiustificativo, "
            "GiustifSede.CodVoceSpesa, GiustifSede.CodSottoVoceSpesa, GiustifSede.QuotaParteEuro, "
            "GiustifSede.AnnualitaCif FROM GiustifSede INNER JOIN ElencoGiustif ON "
            "(GiustifSede.ProgrGiustificativo = ElencoGiustif.ProgrGiustificativo) AND (GiustifSede.Operatore "
            "= ElencoGiustif.Operatore) AND (GiustifSede.GrupOpe = ElencoGiustif.GrupOpe) WHERE "
            "ElencoGiustif.TipoGiustif ") +
        condizioneTipo +
        QStringLiteral(" ORDER BY GiustifSede.GrupOpe, GiustifSede.Operatore, GiustifSede.ProgrGiustificativo, "
                       "GiustifSede.CodVoceSpesa, GiustifSede.CodSottoVoceSpesa"));
    for (; !rs->eof(); rs->moveNext())
        ScriviRecordTrasmissione({QStringLiteral("O"), campo(rs->field(u"GrupOpe")), campo(rs->field(u"Operatore")),
                                  campo(rs->field(u"ProgrGiustificativo")), campo(rs->field(u"CodVoceSpesa")),
                                  campo(rs->field(u"CodSottoVoceSpesa")), ImportoRecord(rs->field(u"QuotaParteEuro")),
                                  QStringLiteral("E"), g_RegimeContabile, campo(rs->field(u"AnnualitaCif")),
                                  g_NumPratica, g_AnnGest, QString::number(Stato), g_NumInstall},
                                 true);
    rs->close();
}

}  // namespace receipt_records_detail

using namespace receipt_records_detail;

void EliminaTempGiustifTX() {
    kl::TableDefs tabelle = vx().tableDefs();
    QString trovata;
    for (const auto& tabella : tabelle)
        if (tabella->name().compare(QStringLiteral("TempGiustifTX"), Qt::CaseInsensitive) == 0)
            trovata = tabella->name();
    if (trovata.isEmpty()) return;
    tabelle.remove(trovata);
    tabelle.refresh();
}

void ScriviRecordGiustificativi(const QString& Lettera, const QString& AnnoSolare, const QString& Quadrimestre,
                                quint8 Stato) {
    EliminaTempGiustifTX();
    CreaTempGiustifTXVuota();
    // Every paid receipt with a share on the dossier (the flat-rate CIF
    // receipt and the credit notes among them); the reading below keeps
    // each receipt once.
    vx().execute(QStringLiteral("INSERT INTO TempGiustifTX SELECT DISTINCT ElencoGiustif.* FROM ") + kGiustifEQuote +
                     QStringLiteral(" WHERE ") + corsiDellaPratica() +
                     QStringLiteral(" AND ElencoGiustif.DataQuietanza Is Not Null"),
                 kl::FailOnError);
    // The credit notes of those receipts, paid or not.
    vx().execute(QStringLiteral(
                     "INSERT INTO TempGiustifTX SELECT DISTINCT ElencoGiustif.* FROM ElencoGiustif INNER JOIN "
                     "TempGiustifTX ON (ElencoGiustif.NumFatturaAcc = TempGiustifTX.NumFattura) AND "
                     "(ElencoGiustif.DataFatturaAcc = TempGiustifTX.Data) AND (ElencoGiustif.CodFiscFatturaAcc = "
                     "TempGiustifTX.Riferimento_CodFisc) WHERE ElencoGiustif.TipoGiustif = 4"),
                 kl::FailOnError);
    if (EsisteQuotaCIFPratica())
        vx().execute(QStringLiteral(
                         "INSERT INTO TempGiustifTX SELECT ElencoGiustif.* FROM ElencoGiustif INNER JOIN "
                         "GiustifSede ON ElencoGiustif.ProgrGiustificativo = GiustifSede.ProgrGiustificativo "
                         "ORDER BY ElencoGiustif.ProgrGiustificativo"),
                     kl::FailOnError);

    const auto rs = snapshot(QStringLiteral("SELECT DISTINCT * FROM TempGiustifTX WHERE ProgrGiustificativo <> ") +
                             sqlTesto(kCif) + QStringLiteral(" ORDER BY GrupOpe, Operatore, ProgrGiustificativo"));
    for (; !rs->eof(); rs->moveNext()) {
        const QString dataAcc = testoSicuro(rs->field(u"DataFatturaAcc"));
        const bool vidimato =
            Stato == 60 && !rs->field(u"DocumentoVidimato").isNull() && kl::CBool(rs->field(u"DocumentoVidimato"));
        QStringList campi{Lettera,
                          campo(rs->field(u"GrupOpe")),
                          campo(rs->field(u"Operatore")),
                          campo(rs->field(u"ProgrGiustificativo")),
                          campo(rs->field(u"TipoGiustif")),
                          campo(rs->field(u"NumFattura")),
                          campo(rs->field(u"Descrizione")),
                          DataRecord(rs->field(u"Data")),
                          campo(rs->field(u"Riferimento")),
                          campo(rs->field(u"Riferimento_CodFisc")),
                          DataRecord(rs->field(u"DataQuietanza")),
                          ImportoRecord(rs->field(u"ImponibileTotEuro")),
                          ImportoRecord(rs->field(u"IVATotEuro")),
                          ImportoRecord(rs->field(u"AltriOneriEuro")),
                          ImportoRecord(rs->field(u"ImportoTotaleEuro")),
                          QStringLiteral("E"),
                          campo(rs->field(u"CodPag")),
                          campo(rs->field(u"AltroPag")),
                          g_NumPratica};
        periodo(campi, AnnoSolare, Quadrimestre);
        campi << g_ProgressivoInvioDPS << testoSicuro(rs->field(u"NumFatturaAcc"))
              << (dataAcc.isEmpty() ? QString() : DataRecord(rs->field(u"DataFatturaAcc")))
              << testoSicuro(rs->field(u"CodFiscFatturaAcc")) << campo(rs->field(u"CostoIndirettoFunzionamento"))
              << (vidimato ? QStringLiteral("S") : QStringLiteral("N")) << testoSicuro(rs->field(u"PartnerCodFiscale"));
        stato(campi, Stato);
        campi << g_NumInstall;
        ScriviRecordTrasmissione(campi, true);
    }
    rs->close();
}

void ScriviRecordQuoteParte(const QString& Lettera, const QString& AnnoSolare, const QString& Quadrimestre,
                            quint8 Stato) {
    const QString selezione =
        QStringLiteral(
            "SELECT DISTINCT GiustifCorsi.GrupOpe, GiustifCorsi.Operatore, GiustifCorsi.ProgrGiustificativo, "
            "GiustifCorsi.IdAttivita, GiustifCorsi.CodVoceSpesa, GiustifCorsi.CodSottoVoceSpesa, "
            "GiustifCorsi.QuotaParteEuro, GiustifCorsi.RiconosciutoQuotaParte, GiustifCorsi.TotDocumentiCif, "
            "GiustifCorsi.AnnualitaCif, GiustifCorsi.QPdelegata, Corsi.ProgrAttivita, Corsi.AnnoInizio, "
            "Corsi.ProgrAccorp, Corsi.AnnGest FROM ") +
        kGiustifEQuote + QStringLiteral(" WHERE ") + corsiDellaPratica() + QStringLiteral(" AND ");
    const QString ordine = QStringLiteral(
        " ORDER BY GiustifCorsi.GrupOpe, GiustifCorsi.Operatore, GiustifCorsi.ProgrGiustificativo, "
        "GiustifCorsi.CodVoceSpesa, GiustifCorsi.CodSottoVoceSpesa, GiustifCorsi.IdAttivita");
    const auto scrivi = [&](const QString& condizione, bool conRegime) {
        const auto rs = snapshot(selezione + condizione + ordine);
        for (; !rs->eof(); rs->moveNext()) {
            const CodiceAttivitaRecord codice =
                LeggiCodiceAttivitaRecord(campo(rs->field(u"IdAttivita")), campo(rs->field(u"GrupOpe")),
                                          kl::CLng(rs->field(u"Operatore")), campo(rs->field(u"ProgrAttivita")),
                                          std::nullopt);
            const kl::Variant documenti = rs->field(u"TotDocumentiCif");
            QStringList campi{Lettera,
                              campo(rs->field(u"GrupOpe")),
                              campo(rs->field(u"Operatore")),
                              campo(rs->field(u"ProgrGiustificativo")),
                              campo(rs->field(u"IdAttivita")),
                              codice.prefisso,
                              QString::number(codice.suffisso),
                              QString::number(codice.progressivo),
                              campo(rs->field(u"AnnoInizio")),
                              campo(rs->field(u"ProgrAccorp")),
                              campo(rs->field(u"AnnGest")),
                              campo(rs->field(u"CodVoceSpesa")),
                              campo(rs->field(u"CodSottoVoceSpesa")),
                              ImportoRecord(rs->field(u"QuotaParteEuro")),
                              QStringLiteral("E"),
                              g_NumPratica};
            periodo(campi, AnnoSolare, Quadrimestre);
            campi << (Stato == 60 ? ImportoRecord(rs->field(u"RiconosciutoQuotaParte")) : QStringLiteral("0"))
                  << (Stato == 60
                          ? kl::Format(documenti.isNull() ? kl::Variant(0) : documenti, QStringLiteral("#####0"))
                          : QStringLiteral("0"));
            if (conRegime) campi << g_RegimeContabile;
            campi << campo(rs->field(u"AnnualitaCif")) << g_ProgressivoInvioDPS << campo(rs->field(u"QPdelegata"));
            stato(campi, Stato);
            campi << g_NumInstall;
            ScriviRecordTrasmissione(campi, true);
        }
        rs->close();
    };
    scrivi(QStringLiteral("ElencoGiustif.DataQuietanza Is Not Null"), true);
    scrivi(QStringLiteral("ElencoGiustif.ProgrGiustificativo = ") + sqlTesto(kCif) +
               QStringLiteral(" AND ElencoGiustif.CostoIndirettoFunzionamento = 'S'"),
           false);
}

void ScriviRecordQuoteSede(quint8 Stato) { quoteSede(Stato, QStringLiteral("<> 4")); }

void ScriviRecordQuoteSedeTipo4(quint8 Stato) { quoteSede(Stato, QStringLiteral("= 4")); }
