#include "consuntivo/RecognisedQuoteShareSums.h"

#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/MergedCourses.h"
#include "core/ReceiptsConnection.h"
#include "platform/base/AppError.h"
#include "platform/db/Database.h"
#include "receipts/QuoteShareSums.h"

namespace sez1 {

namespace {

enum class Connessione { Propria, DelChiamante };
enum class Regola { A, B };
enum class Forma { Numero, Grezzo };

struct Membro {
    Connessione connessione;
    Regola regola;
    QString condizione;  // extra condition on the rows, empty for none
    Forma forma;
};

bool gruppo(Regola regola, const AttivitaSez1& attivita) {
    const bool progetto82 = regola == Regola::A && attivita.TipologiaCorso == QLatin1String("PROGETTOtipo82");
    const bool accorpati = CorsoPrincipaleConAccorpati(attivita.IdAttivita);
    return progetto82 || accorpati;
}

kl::Variant leggiSomma(const Membro& membro, const AttivitaSez1& attivita) {
    const QString chiave =
        gruppo(membro.regola, attivita) ? QStringLiteral("IdCorsoPrincipale") : QStringLiteral("IdAttivita");
    QString sql = QStringLiteral(
                      "SELECT Sum(RiconosciutoQuotaParte) AS TotRiconQQPP FROM QryRiepilogo "
                      "WHERE DataQuietanza IS NOT NULL AND ") +
                  chiave + QStringLiteral(" = ") + QString::number(attivita.IdAttivita);
    if (!membro.condizione.isEmpty()) sql += QStringLiteral(" AND ") + membro.condizione;
    const auto rs = snapshotAperto(g_cnVX7310, sql);
    const kl::Variant valore = rs->field(QStringLiteral("TotRiconQQPP"));
    rs->close();
    return valore;
}

SommaRiconosciuta somma(const Membro& membro, const AttivitaSez1& attivita) {
    const bool propria = membro.connessione == Connessione::Propria;
    try {
        if (propria) ApriConnessioneVX7310(QStringLiteral("MULTIUTENZA"));
        const kl::Variant letto = leggiSomma(membro, attivita);
        if (propria) ChiudiConnessioneVX7310();
        return {membro.forma == Forma::Numero ? kl::Variant(CampoInNumero(letto)) : letto, true};
    } catch (const kl::AppError&) {
        // A connection this member opened is not left open behind it.
        if (propria) ChiudiConnessioneVX7310();
        AvvisoTotaleRiconosciutoNonCalcolato();
        return {kl::Variant(0), false};
    }
}

const QString kSenzaForfait = QStringLiteral("ProgrGiustificativo <> '000000'");
const QString kForfait = QStringLiteral("ProgrGiustificativo = '000000'");
const QString kVoceR1 = QStringLiteral("codVoceSpesa = 'r' AND codSottoVoceSpesa = 1");

AttivitaSez1 sola(qint32 IdAttivita) { return {IdAttivita, QString()}; }

}  // namespace

SommaRiconosciuta TotaleRiconosciutoQQPP(const AttivitaSez1& attivita) {
    return somma({Connessione::Propria, Regola::A, QString(), Forma::Numero}, attivita);
}

SommaRiconosciuta TotaleRiconosciutoQQPPAperta(qint32 IdAttivita) {
    return somma({Connessione::DelChiamante, Regola::B, QString(), Forma::Numero}, sola(IdAttivita));
}

SommaRiconosciuta TotaleRiconosciutoQQPPSenzaForfait(const AttivitaSez1& attivita) {
    return somma({Connessione::Propria, Regola::A, kSenzaForfait, Forma::Grezzo}, attivita);
}

SommaRiconosciuta LeggiTotaleRiconosciutoQQPP(const AttivitaSez1& attivita) {
    return somma({Connessione::Propria, Regola::A, QString(), Forma::Grezzo}, attivita);
}

SommaRiconosciuta TotaleRiconosciutoQQPPVoceR1(qint32 IdAttivita) {
    return somma({Connessione::DelChiamante, Regola::B, kVoceR1, Forma::Numero}, sola(IdAttivita));
}

SommaRiconosciuta TotaleRiconosciutoQQPPForfait(qint32 IdAttivita) {
    return somma({Connessione::DelChiamante, Regola::B, kForfait, Forma::Numero}, sola(IdAttivita));
}

}  // namespace sez1
