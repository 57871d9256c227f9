#include "rendiconto/recognition/ReleaseOfBalanceRecord.h"

#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/ReportPrinting.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"

namespace release_record {

constexpr int kRateVerbale = 9;

std::unique_ptr<kl::Recordset> primaRiga(const QString& sql) {
    auto rs = snapshotAperto(g_dbKL5500, sql);
    if (rs->eof()) kl::raiseDbError(kl::dberr::NoCurrentRecord);
    return rs;
}

QString colonnaRata(int n, const char* parte) { return QStringLiteral("Rata%1%2").arg(n).arg(QLatin1String(parte)); }

// An amount of the check data, "," as its decimal separator.
kl::Variant importoVerbale(const QString& testo) { return kl::Variant(kl::CDbl(kl::Variant(testo))); }

void compila(const QString& dataStampa, DatiControlloVerbale& dati) {
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(db);
    const auto rs = db.openRecordset(QStringLiteral("VerbaleSvincoloSaldo"), kl::RecordsetType::Dynaset);
    rs->addNew();
    rs->setField(u"NumPratica", kl::Variant(g_NumPratica));
    rs->setField(u"AnnoGestione", kl::Variant(g_AnnGest));
    rs->setField(u"Obiettivo", kl::Variant(QStringLiteral("03")));
    // The dossier's first course by its key: any of them gives the same
    // agreement, and the key makes the choice repeatable.
    const auto corso = primaRiga(
        QStringLiteral("SELECT ProgrConvenzione, DenCorso, CodAsse, CodMisura, CodAzione, DataInizio, DataFine, "
                       "NumDetermina, DataDetermina FROM Corsi WHERE NumPratica = ") +
        sqlTesto(g_NumPratica) + QStringLiteral(" ORDER BY IdAttivita"));
    rs->setField(u"ProgrConvenz",
                 kl::Variant(CampoInStringa(corso->field(u"ProgrConvenzione"), QStringLiteral("str"))));
    rs->setField(u"AllieviCorsiPrev", kl::Variant(dati.AllieviCorsiPrev));
    rs->setField(u"ValAttPrevisto", kl::Variant(dati.ValAttPrevisto));
    rs->setField(u"GrupOpe", kl::Variant(g_GrupOpe));
    rs->setField(u"Operatore", kl::Variant(g_Operatore));
    rs->setField(u"DataStampa", kl::CDate(kl::Variant(dataStampa)));
    rs->setField(u"Denominazione", kl::Variant(g_DenominazioneOperatore));
    const auto sede =
        primaRiga(QStringLiteral("SELECT IndirSL, CAPSL, CodComSL FROM Operatore WHERE GrupOpe = ") +
                  sqlTesto(g_GrupOpe) + QStringLiteral(" AND Operatore = ") + QString::number(g_Operatore));
    rs->setField(u"IndirSL", sede->field(u"IndirSL"));
    rs->setField(u"CAPSL", sede->field(u"CAPSL"));
    rs->setField(u"CodComSL", sede->field(u"CodComSL"));
    const auto comune = primaRiga(QStringLiteral("SELECT Denominazione, Prov FROM Comuni WHERE CodComune = ") +
                                  sqlTesto(CampoInStringa(sede->field(u"CodComSL"), QStringLiteral("str"))));
    rs->setField(u"DenComuneSL", comune->field(u"Denominazione"));
    rs->setField(u"ProvComSL", comune->field(u"Prov"));
    for (const char16_t* campo : {u"DenCorso", u"CodAsse", u"CodMisura", u"CodAzione", u"DataInizio", u"DataFine"})
        rs->setField(QStringView(campo), corso->field(QStringView(campo)));
    rs->setField(u"DDsigla", kl::Variant(QStringLiteral("D.D.")));
    rs->setField(u"DDnum", corso->field(u"NumDetermina"));
    rs->setField(u"DDdel", corso->field(u"DataDetermina"));

    const auto rate =
        snapshotAperto(g_dbKL5500,
                       QStringLiteral("SELECT TipoRata, ProgrRata, DataStampaMandato, ImportoRata FROM Pratica_Rata "
                                      "WHERE NumPratica = ") +
                           sqlTesto(g_NumPratica) + QStringLiteral(" ORDER BY TipoRata, ProgrRata"));
    int n = 0;
    for (; !rate->eof(); rate->moveNext()) {
        ++n;
        if (CampoInStringa(rate->field(u"DataStampaMandato"), QStringLiteral("date")).isEmpty()) continue;
        // The row has nine instalment columns: an instalment beyond them is
        // never dropped unnoticed.
        if (n > kRateVerbale)
            throw kl::AppError(kl::err::SubscriptOutOfRange,
                               QStringLiteral("Il verbale riporta al più nove rate: la rata erogata numero %1 della "
                                              "pratica non vi trova posto.")
                                   .arg(n));
        rs->setField(colonnaRata(n, "sigla"),
                     kl::Variant(CampoInStringa(rate->field(u"TipoRata"), QStringLiteral("str")) +
                                 CampoInStringa(rate->field(u"ProgrRata"), QStringLiteral("str"))));
        rs->setField(colonnaRata(n, "del"), rate->field(u"DataStampaMandato"));
        rs->setField(colonnaRata(n, "euro"), rate->field(u"ImportoRata"));
    }
    if (!dati.Rata9del.isEmpty()) {
        rs->setField(colonnaRata(kRateVerbale, "sigla"), kl::Variant(QStringLiteral("S1")));
        rs->setField(colonnaRata(kRateVerbale, "del"), kl::CDate(kl::Variant(dati.Rata9del)));
        rs->setField(colonnaRata(kRateVerbale, "euro"), importoVerbale(dati.Rata9euro));
    }
    rs->setField(u"TotPreventivo", importoVerbale(dati.TotPreventivo));
    if (dati.TotaleAnticipi.isEmpty()) dati.TotaleAnticipi = QStringLiteral("0");
    rs->setField(u"TotaleAnticipi", importoVerbale(dati.TotaleAnticipi));
    rs->setField(u"TotaleRecuperato",
                 dati.TotaleRecuperato.isEmpty() ? kl::Variant::null() : importoVerbale(dati.TotaleRecuperato));
    rs->update();
    rs->close();
    transazione.commit();
}

}  // namespace release_record

using namespace release_record;

bool CompilaVerbaleSvincoloSaldo(const QString& dataStampa, DatiControlloVerbale& dati) {
    dati.DataRiferimento.clear();
    dati.DataStampaPrecedente.clear();
    kl::DebugRetry ripresa;
    ripresa.onError([](const kl::AppError& e) { kl::MsgBox(e.numberAndDescription()); });
    return ripresa.run([&] { compila(dataStampa, dati); });
}

bool StampaRptVerbaleSvincoloSaldo(kl::ReportControl& CrtRptStampe) {
    g_StampaInCorso = true;
    try {
        StampaReportDB(QStringLiteral("R1_Verb_Rend"),
                       QStringLiteral("{VerbaleSvincoloSaldo.NumPratica} = '") + g_NumPratica + QStringLiteral("'"),
                       CrtRptStampe);
    } catch (const kl::AppError&) {
        return false;
    }
    return g_StampaInCorso;
}
