#include "calc/MacroItemTotals.h"

#include "calc/PrivateContribution.h"
#include "core/DirectivePredicates.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"

#include <optional>

namespace macro_item_totals_detail {

constexpr double kNessunDato = -99;

QString praticaCorrente() { return QStringLiteral("C.NumPratica = ") + sqlTesto(g_NumPratica); }

QString tipiRendicontati() { return QStringLiteral(" AND C.TipoAttivita IN ") + g_TipoAttRendiconto; }

// The approved sums of the macro-items `macrovoci` (an SQL list), one row per
// macro-item (and per activity type with `perTipo`), with the further
// condition `condizione` on Corsi (alias C); nullopt when there is no row.
// An empty sum raises 94.
std::optional<double> sommaApprovata(const QString& macrovoci, const QString& condizione, bool perTipo) {
    const QString gruppi =
        perTipo ? QStringLiteral("M.Cod_Gruppo_M, C.TipoAttivita") : QStringLiteral("M.Cod_Gruppo_M");
    const auto righe = snapshotLocale(
        QStringLiteral("SELECT ") + gruppi +
        QStringLiteral(", Sum(A.TotEuro) AS TOTALE_M_SPESA FROM (Corsi_Spese_Approvate AS A INNER JOIN Corsi AS C "
                       "ON A.IdAttivita = C.IdAttivita) INNER JOIN CdC_Ms AS M ON (M.Cod_Gruppo = A.Cod_Gruppo) AND "
                       "(M.Cod_Spesa = A.Cod_Spesa) AND (M.CodDiret = C.CodDiret) AND (M.AnnGest = C.AnnGest) WHERE ") +
        praticaCorrente() + QStringLiteral(" AND M.Cod_Gruppo_M IN (") + macrovoci + QLatin1Char(')') + condizione +
        QStringLiteral(" GROUP BY ") + gruppi + QStringLiteral(" ORDER BY ") + gruppi);
    std::optional<double> totale;
    for (; !righe->eof(); righe->moveNext()) totale = totale.value_or(0) + kl::CDbl(righe->field(u"TOTALE_M_SPESA"));
    righe->close();
    return totale;
}

// The consuntivo sum (Totale_Spesa_Euro) of the macro-items `macrovoci`;
// Null when it is empty.
kl::Variant sommaConsuntivo(const QString& macrovoci, const QString& condizione) {
    return primoValore(QStringLiteral("SELECT Sum(K.Totale_Spesa_Euro) AS TOTALE_M_SPESA FROM Consuntivi AS K INNER "
                                      "JOIN Corsi AS C ON K.IdAttivita = C.IdAttivita WHERE ") +
                           praticaCorrente() + QStringLiteral(" AND K.Cod_Gruppo_M IN (") + macrovoci +
                           QLatin1Char(')') + condizione,
                       QStringLiteral("TOTALE_M_SPESA"));
}

double oNessunDato(const std::optional<double>& somma) { return somma.value_or(kNessunDato); }

double oNessunDato(const kl::Variant& somma) { return somma.isNull() ? kNessunDato : kl::CDbl(somma); }

// The sum of Tot_Spesa of TblRideterminatiParziali for one macro-item;
// nullopt when it is empty.
std::optional<double> sommaRideterminata(int macrovoce) {
    const kl::Variant somma =
        primoValore(QStringLiteral(
                        "SELECT Sum(Tot_Spesa) AS ImportoTotaleM FROM TblRideterminatiParziali WHERE Cod_Gruppo_M = ") +
                        QString::number(macrovoce),
                    QStringLiteral("ImportoTotaleM"));
    if (somma.isNull()) return std::nullopt;
    return kl::CDbl(somma);
}

}  // namespace macro_item_totals_detail

using namespace macro_item_totals_detail;

double TotaleMacrovoce(const QString& gruppo, const QString& fase) {
    if (gruppo == QLatin1String("generali")) {
        if (fase == QLatin1String("18"))
            return oNessunDato(sommaApprovata(QStringLiteral("11, 4"),
                                              DirettivaL2OperazioniP() ? QStringLiteral(" AND C.TipoAttivita = 'C'")
                                                                       : tipiRendicontati(),
                                              true));
        if (fase == QLatin1String("rdt")) return TotaleMacrovoceRideterminato(gruppo);
        if (fase == QLatin1String("40"))
            return CampoInNumero(sommaConsuntivo(QStringLiteral("11, 4"), tipiRendicontati()));
        return 0;
    }
    if (gruppo == QLatin1String("allievi")) {
        if (fase == QLatin1String("18"))
            return oNessunDato(sommaApprovata(QStringLiteral("16"),
                                              g_StrutturaProgetto == QLatin1String("N")
                                                  ? QString()
                                                  : QStringLiteral(" AND C.ProgrAccorp > 0"),
                                              false));
        if (fase == QLatin1String("rdt")) return TotaleMacrovoceRideterminato(gruppo);
        if (fase == QLatin1String("40")) return oNessunDato(sommaConsuntivo(QStringLiteral("16"), QString()));
        return 0;
    }
    if (gruppo == QLatin1String("Contr.Priv")) {
        if (fase == QLatin1String("18")) return oNessunDato(sommaApprovata(QStringLiteral("17"), QString(), false));
        if (fase == QLatin1String("rdt")) return TotaleMacrovoceRideterminato(QStringLiteral("Contr.Priv."));
        if (fase == QLatin1String("40")) return oNessunDato(sommaConsuntivo(QStringLiteral("17"), tipiRendicontati()));
        return 0;
    }
    return 0;
}

double TotaleMacrovoceRideterminato(const QString& gruppo) {
    int macrovoce = 0;
    if (gruppo == QLatin1String("generali"))
        macrovoce = 11;
    else if (gruppo == QLatin1String("allievi"))
        macrovoce = 16;
    else if (gruppo == QLatin1String("Contr.Priv."))
        macrovoce = 17;
    std::optional<double> totale = sommaRideterminata(macrovoce);
    if (macrovoce == 11) {
        if (const std::optional<double> spese4 = sommaRideterminata(4)) totale = totale.value_or(0) + *spese4;
    }
    return oNessunDato(totale);
}

double TotaleContrPrivatoChiusura() {
    if (TotaleMacrovoceRideterminato(QStringLiteral("Contr.Priv.")) == kNessunDato) return kNessunDato;
    const QString chiusure = QStringLiteral(
        "SELECT V.AnnoSolare FROM Val_Att_e_Ore AS V INNER JOIN Corsi AS C ON V.IdAttivita = C.IdAttivita WHERE "
        "V.Quadrimestre = 99 AND ");
    const int annoPratica =
        kl::CLng(primoValore(chiusure + praticaCorrente() + QStringLiteral(" ORDER BY V.AnnoSolare"),
                             QStringLiteral("AnnoSolare")));
    const auto attivita = snapshotLocale(QStringLiteral("SELECT C.IdAttivita FROM Corsi AS C WHERE ") +
                                         praticaCorrente() + QStringLiteral(" AND C.Rendicontato = 'S'") +
                                         tipiRendicontati() + QStringLiteral(" ORDER BY C.IdAttivita"));
    double totale = 0;
    for (; !attivita->eof(); attivita->moveNext()) {
        const qint32 idAttivita = kl::CLng(attivita->field(u"IdAttivita"));
        const auto propria = snapshotLocale(chiusure + QStringLiteral("V.IdAttivita = ") + QString::number(idAttivita) +
                                            QStringLiteral(" ORDER BY V.AnnoSolare"));
        const int anno = propria->eof() ? annoPratica : kl::CLng(propria->field(u"AnnoSolare"));
        propria->close();
        totale += CalcolaContributoPrivato(idAttivita, 99, anno);
    }
    attivita->close();
    return totale;
}
