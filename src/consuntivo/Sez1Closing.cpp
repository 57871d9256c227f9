#include "consuntivo/Sez1Closing.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

namespace {

StatoChiusuraSez1 colore(int rosso, int verde) { return {QString(), rosso, verde, 0}; }

StatoChiusuraSez1 stato(const char* testo, StatoChiusuraSez1 c) {
    c.testo = QString::fromUtf8(testo);
    return c;
}

const StatoChiusuraSez1 kRosso = colore(255, 0);
const StatoChiusuraSez1 kArancio = colore(255, 128);
const StatoChiusuraSez1 kVerde = colore(0, 128);

bool testoUguale(const kl::Variant& valore, const char* testo) {
    return valore.isString() && valore.stringValue() == QLatin1String(testo);
}

}  // namespace

StatoChiusuraSez1 StatoRendicontoChiusura(const kl::Variant& Rendicontato, bool ritirataDallOperatore) {
    if (testoUguale(Rendicontato, ""))
        return stato("CONSUNTIVO NON ANCORA COMPILATO PER L'ATTIVITA' FORMATIVA", kRosso);
    if (testoUguale(Rendicontato, "N"))
        return stato(ritirataDallOperatore ? "ATTIVITA' FORMATIVA RITIRATA DALL'OPERATORE IN FASE DI RENDICONTO"
                                           : "ATTIVITA' FORMATIVA SOPPRESSA O NON RENDICONTABILE",
                     kArancio);
    if (testoUguale(Rendicontato, "S")) return stato("ATTIVITA' FORMATIVA RENDICONTATA", kVerde);
    return stato("SITUAZIONE DI RENDICONTO NON RILEVABILE", kArancio);
}

StatoChiusuraSez1 StatoCertificazioneChiusura(const kl::Variant& Certificato) {
    if (testoUguale(Certificato, "")) return stato("ATTIVITA' FORMATIVA NON ANCORA CERTIFICATA", kRosso);
    if (testoUguale(Certificato, "S")) return stato("ATTIVITA' FORMATIVA CERTIFICATA", kVerde);
    return stato("SITUAZIONE DI CERTIFICAZIONE NON RILEVABILE", kArancio);
}

void SvuotaTabelleLavoroSez1(bool riconosciuto) {
    kl::Database& locale = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(locale);
    locale.execute(riconosciuto ? QStringLiteral("DELETE * FROM Riconosciuti_Provvi")
                                : QStringLiteral("DELETE * FROM Consuntivi_Provvi"),
                   kl::FailOnError);
    locale.execute(QStringLiteral("DELETE * FROM TblMaturatiParziali"), kl::FailOnError);
    transazione.commit();
}
