#include "consuntivo/RideterminatoNeed.h"

#include "calc/ExpectedValue.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "platform/base/VbConvert.h"

namespace {

qint64 intero(const kl::Variant& valore) { return valore.isNull() ? 0 : qint64(kl::roundHalfEven(kl::CDbl(valore))); }

// The largest value of the activity's rows whose item has the two flags.
qint64 massimo(const QString& campo, const QString& tabella, const QString& filtro, qint32 IdAttivita,
               const char* totaleOre) {
    return intero(primoValoreONull(
        QStringLiteral("SELECT Max(T.") + campo + QStringLiteral(") FROM ") + tabella +
        QStringLiteral(" AS T INNER JOIN Centri_di_Costo_Spese AS S ON (T.Cod_Gruppo = S.Cod_Gruppo) AND "
                       "(T.Cod_Spesa = S.Cod_Spesa) WHERE T.IdAttivita = ") +
        QString::number(IdAttivita) + filtro +
        QStringLiteral(" AND S.Concorre_Valore_Atteso = 'S' AND S.Concorre_Totale_Ore = '") + QLatin1String(totaleOre) +
        QLatin1Char('\'')));
}

qint64 somma(const QString& campo, const QString& tabella, const QString& filtro, qint32 IdAttivita) {
    return massimo(campo, tabella, filtro, IdAttivita, "S") + massimo(campo, tabella, filtro, IdAttivita, "N");
}

// A box as a whole number; nullopt when empty or not a number.
std::optional<qint64> numero(const QString& testo) {
    const kl::Variant valore(testo.trimmed());
    if (testo.trimmed().isEmpty() || !kl::IsNumeric(valore)) return std::nullopt;
    return qint64(kl::roundHalfEven(kl::CDbl(valore)));
}

}  // namespace

ValoriAttesiRideterminato ValoriAttesiRiconosciutoSpese(qint32 IdAttivita) {
    const QString direttiva = QString::number(g_CodDiret) + QLatin1Char('-') + g_AnnGest;
    if (direttiva == QLatin1String("13-2008") || direttiva == QLatin1String("13-2009"))
        return {intero(ValoreAttesoPreventivo(IdAttivita)), intero(ValoreAttesoChiusura(IdAttivita))};
    return {somma(QStringLiteral("Allievi_Valore"), QStringLiteral("Corsi_Spese_Approvate"), QString(), IdAttivita),
            somma(QStringLiteral("Val_Att"), QStringLiteral("Val_Att_e_Ore"),
                  QStringLiteral(" AND T.Quadrimestre = 99"), IdAttivita)};
}

std::optional<bool> LimitiRiconosciutoSuperati(const CaselleRiconosciutoSpese& caselle,
                                               const ValoriAttesiRideterminato& valori) {
    const auto allievi = numero(caselle.allieviRiconosciuti);
    const auto ore = numero(caselle.oreRiconosciute);
    const auto oreChiusura = numero(caselle.oreChiusura);
    if (!allievi || !ore || !oreChiusura || !numero(caselle.allieviChiusura)) return std::nullopt;
    if (*ore > *oreChiusura) return true;
    return valori.chiusura != valori.previsto && *allievi > valori.chiusura;
}
