#include "rendiconto/companies/RecognitionAutoFill.h"

#include "core/CentsTolerance.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "declaration/ClientCompanyWorkTable.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "rendiconto/companies/RecognisedAmountComparisons.h"

#include <optional>

bool CompilaRiconosciutoAttivitaDaSez1(qint32 IdAttivita) {
    const auto sez1 = g_dbKL5500->openRecordset(QStringLiteral("SELECT Totale_Spesa_Euro FROM Riconosciuti WHERE "
                                                               "IdAttivita = %1 AND Cod_Gruppo_M = 11")
                                                    .arg(IdAttivita),
                                                kl::RecordsetType::Snapshot);
    if (sez1->eof()) return false;
    const kl::Variant importo = sez1->field(0);
    kl::Transaction transazione(*g_dbKL5500);
    const auto rs =
        g_dbKL5500->openRecordset(QStringLiteral(
                                      "SELECT TotaleSpesa FROM RiconosciutiAttivita_Provvi WHERE IdAttivita = %1")
                                      .arg(IdAttivita),
                                  kl::RecordsetType::Dynaset);
    for (; !rs->eof(); rs->moveNext()) {
        rs->edit();
        rs->setField(0, importo);
        rs->update();
    }
    rs->close();
    transazione.commit();
    return true;
}

namespace recognition_auto_fill {

QString numeroSql(double valore) { return QString::number(valore, 'g', 17); }

// The company's co-financing from trainees' income and all its recognised
// macro-items set to one amount.
void assegnaCofinanziamento(qint32 IdAttivita, const QString& criterio, double importo, const QString& allievi) {
    g_dbKL5500->execute(QStringLiteral("UPDATE AziendeCorsi60_Provvi SET %1CofRedditoAllievi = %2 WHERE IdAttivita = "
                                       "%3 AND ")
                                .arg(allievi.isEmpty() ? QString()
                                                       : QStringLiteral("NumAllievi = %1, AltroCof = 0, ").arg(allievi))
                                .arg(numeroSql(importo))
                                .arg(IdAttivita) +
                            criterio,
                        kl::FailOnError);
    g_dbKL5500->execute(QStringLiteral(
                            "UPDATE RiconosciutiAzienda_Provvi SET TotaleSpesa = %1 WHERE IdAttivita = %2 AND ")
                                .arg(numeroSql(importo))
                                .arg(IdAttivita) +
                            criterio,
                        kl::FailOnError);
}

template <class Classificatore>
double sommaPerMacrovoce(const QString& select, Classificatore accetta) {
    const auto rs = g_dbKL5500->openRecordset(select, kl::RecordsetType::Snapshot);
    double somma = 0;
    for (; !rs->eof(); rs->moveNext())
        if (accetta(kl::CByte(rs->field(0)), kl::CByte(rs->field(1)))) somma += CampoInNumero(rs->field(2));
    return somma;
}

}  // namespace recognition_auto_fill

using namespace recognition_auto_fill;

CompilazioneDa60 CompilaAziendeDaDichiarazioni60(qint32 IdAttivita, bool incremento) {
    CompilazioneDa60 esito;
    kl::Transaction transazione(*g_dbKL5500);
    const auto dich =
        g_dbKL5500->openRecordset(QStringLiteral(
                                      "SELECT AzIpAddress, AzCodice, AzCompSubCodice, NumAllievi, ContribPrivato FROM "
                                      "AziendeCorsiDichiarazioni WHERE IdAttivita = %1 AND Quadrimestre = 60")
                                      .arg(IdAttivita),
                                  kl::RecordsetType::Snapshot);
    std::optional<QString> ultima;
    double x = 0;
    for (; !dich->eof(); dich->moveNext()) {
        const QString criterio =
            CriterioAzienda(CampoInStringa(dich->field(0), "str"), qint32(CampoInNumero(dich->field(1))),
                            qint16(CampoInNumero(dich->field(2))));
        if (dich->field(3).isNull() || dich->field(4).isNull()) {
            esito.senzaDati << TestoChiaveAzienda(dich->field(0), dich->field(1), dich->field(2));
            continue;
        }
        x = CampoInNumero(dich->field(4));
        if (incremento) x = kl::roundHalfEven(x * 1.2, 2);
        assegnaCofinanziamento(IdAttivita, criterio, x, numeroSql(CampoInNumero(dich->field(3))));
        ultima = criterio;
    }
    dich->close();
    const double sez1 = sommaPerMacrovoce(QStringLiteral("SELECT Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro FROM "
                                                         "Riconosciuti WHERE IdAttivita = %1")
                                              .arg(IdAttivita),
                                          [](quint8 g, quint8 s) { return !MacrovoceSez1Pubblica(g, s); });
    const double aziende =
        sommaPerMacrovoce(QStringLiteral(
                              "SELECT Cod_Gruppo_M, Cod_Spesa_M, TotaleSpesa FROM RiconosciutiAzienda_Provvi WHERE "
                              "IdAttivita = %1")
                              .arg(IdAttivita),
                          MacrovoceAttivitaSoloCofinanziamento);
    esito.delta = kl::roundHalfEven(sez1, 2) - kl::roundHalfEven(aziende, 2);
    if (esito.delta != 0) {
        if (!entroCentesimi(esito.delta, 0, 100))
            esito.oltreUnEuro = true;
        else if (ultima)
            assegnaCofinanziamento(IdAttivita, *ultima, x + esito.delta, QString());
    }
    transazione.commit();
    return esito;
}
