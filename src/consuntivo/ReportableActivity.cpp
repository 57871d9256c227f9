#include "consuntivo/ReportableActivity.h"

#include "core/LocalReads.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"

namespace {

// The progress and cause of one course, as the rules compare them.
struct StatoCorso {
    bool avanzamentoNoto = false;
    qint32 avanzamento = 0;
    QString causale;  // trimmed; "NESSUNA" for a Null cause
};

StatoCorso leggiStato(qint32 IdAttivita) {
    const auto rs = snapshotLocale(QStringLiteral("SELECT StatoAvanzamento,CausaleSoppressione FROM Corsi WHERE "
                                                  "IdAttivita=") +
                                   QString::number(IdAttivita));
    StatoCorso stato;
    if (rs->eof()) return stato;
    const kl::Variant avanzamento = rs->field(0);
    const kl::Variant causale = rs->field(1);
    stato.avanzamentoNoto = !avanzamento.isNull();
    if (stato.avanzamentoNoto) stato.avanzamento = kl::CLng(avanzamento);
    stato.causale = causale.isNull() ? QStringLiteral("NESSUNA") : kl::CStr(causale).trimmed();
    return stato;
}

bool avviato(const StatoCorso& s, int soglia) { return s.avanzamentoNoto && s.avanzamento >= soglia; }

bool avviatoLibero(const StatoCorso& s, int soglia) {
    return avviato(s, soglia) && s.causale == QLatin1String("NESSUNA");
}

bool soppressoConCausaleAmmessa(const StatoCorso& s, int soglia) {
    return avviato(s, soglia) && (s.causale == QLatin1String("108") || s.causale == QLatin1String("110") ||
                                  s.causale == QLatin1String("113"));
}

bool rendicontabile(const StatoCorso& s, int soglia) {
    return avviatoLibero(s, soglia) || soppressoConCausaleAmmessa(s, soglia);
}

}  // namespace

bool AttivitaRendicontabileSez1(const QString& TipologiaCorso, qint32 IdAttivita, qint32 IdCorsoPrincipale,
                                qint32 IdCorsoPadre) {
    const auto is = [&TipologiaCorso](const char* tipo) { return TipologiaCorso == QLatin1String(tipo); };
    if (is("CORSO PRINCIPALE") || is("CORSO DI PROGETTO") || is("PROGETTO") || is("PROGETTOtipo82"))
        return rendicontabile(leggiStato(IdAttivita), 30);
    if (is("CORSO ACCORPATO") || is("MODULOtipo82")) {
        const StatoCorso proprio = leggiStato(IdAttivita);
        if (avviatoLibero(proprio, 30)) return rendicontabile(leggiStato(IdCorsoPrincipale), 30);
        return soppressoConCausaleAmmessa(proprio, 30);
    }
    if (is("INTERVENTO HANDICAP")) {
        const StatoCorso proprio = leggiStato(IdAttivita);
        if (avviatoLibero(proprio, 21)) return rendicontabile(leggiStato(IdCorsoPadre), 30);
        return soppressoConCausaleAmmessa(proprio, 21);
    }
    return false;
}
