#include "receipts/ActivityKinds.h"

#include "core/DatabaseHandles.h"
#include "core/DirectivePredicates.h"
#include "core/DirectiveStructureMessage.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "receipts/QuoteShareSumsDetail.h"

#include <optional>

namespace activity_kinds {

using quote_share_sums::Attivita;

// No query: the total is 0.
constexpr std::optional<Attivita> kZero = std::nullopt;

bool progettoStrutturato() { return g_StrutturaProgetto == QLatin1String("S"); }

[[noreturn]] void tipologiaSenzaRegola(const QString& totale) {
    throw kl::AppError(kl::err::InvalidProcedureCall,
                       QStringLiteral("Tipologia di attività non prevista per il totale delle quote parte: '") +
                           g_TipologiaCorso + QLatin1Char('\''),
                       totale);
}

// Whose shares SommaQuoteParteTipologia counts.
std::optional<Attivita> attivitaConsuntivo() {
    const QString& t = g_TipologiaCorso;
    if (t == QLatin1String("PROGETTO") || t == QLatin1String("MODULOtipo82"))
        return progettoStrutturato() ? kZero : Attivita::ConGruppo;
    if (t == QLatin1String("PROGETTOtipo82")) return Attivita::ConGruppo;
    if (t == QLatin1String("CORSO PRINCIPALE")) return progettoStrutturato() ? Attivita::Sola : Attivita::ConGruppo;
    if (t == QLatin1String("CORSO ACCORPATO")) return kZero;
    if (t == QLatin1String("CORSO DI PROGETTO") || t == QLatin1String("INTERVENTO HANDICAP")) return Attivita::Sola;
    tipologiaSenzaRegola(QStringLiteral("SommaQuoteParteTipologia"));
}

// Whose shares SommaRiconosciutoQuoteParteTipologia counts.
std::optional<Attivita> attivitaRiconosciuto() {
    const QString& t = g_TipologiaCorso;
    if (t == QLatin1String("PROGETTO") || t == QLatin1String("PROGETTOtipo82"))
        return progettoStrutturato() ? kZero : Attivita::ConGruppo;
    if (t == QLatin1String("CORSO PRINCIPALE")) return progettoStrutturato() ? Attivita::Sola : Attivita::ConGruppo;
    if (t == QLatin1String("CORSO ACCORPATO")) return kZero;
    if (t == QLatin1String("CORSO DI PROGETTO") || t == QLatin1String("INTERVENTO HANDICAP")) return Attivita::Sola;
    tipologiaSenzaRegola(QStringLiteral("SommaRiconosciutoQuoteParteTipologia"));
}

}  // namespace activity_kinds

QString DescriviTipoAttivita(qint32 IdAttivita) {
    const auto rs = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT TipoAttivita, ProgrAccorp FROM Corsi WHERE "
                                                              "IdAttivita = ") +
                                                   QString::number(IdAttivita));
    const kl::Variant tipo = rs->field(QStringLiteral("TipoAttivita"));
    const kl::Variant progrAccorp = rs->field(QStringLiteral("ProgrAccorp"));
    rs->close();
    const bool principale = !progrAccorp.isNull() && progrAccorp.numberValue() == 0;
    if (DirettivaL2OperazioniP()) return principale ? QStringLiteral("PROGETTOtipo82") : QStringLiteral("MODULOtipo82");
    const QString t = tipo.isNull() ? QString() : kl::CStr(tipo);
    if (t == QLatin1String("I")) return QStringLiteral("INTERVENTO HANDICAP");
    if (t == QLatin1String("C")) {
        if (principale) return QStringLiteral("CORSO PRINCIPALE");
        if (g_StrutturaProgetto == QLatin1String("S")) return QStringLiteral("CORSO DI PROGETTO");
        if (g_StrutturaProgetto == QLatin1String("N")) return QStringLiteral("CORSO ACCORPATO");
        strutturaDirettivaNonGestita();
    }
    if (t == QLatin1String("P") || t == QLatin1String("M")) return QStringLiteral("PROGETTO");
    return QString();
}

double SommaQuoteParteTipologia(qint32 IdAttivita) {
    const auto attivita = activity_kinds::attivitaConsuntivo();
    if (!attivita) return 0;
    return quote_share_sums::nettoPagato(quote_share_sums::sommePagate(QStringLiteral("QuotaParteEuro"), *attivita,
                                                                       IdAttivita),
                                         true);
}

double SommaRiconosciutoQuoteParteTipologia(qint32 IdAttivita) {
    const auto attivita = activity_kinds::attivitaRiconosciuto();
    if (!attivita) return 0;
    return quote_share_sums::nettoPagato(
        quote_share_sums::sommePagate(QStringLiteral("RiconosciutoQuotaParte"), *attivita, IdAttivita));
}
