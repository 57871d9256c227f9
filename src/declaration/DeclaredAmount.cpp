#include "declaration/DeclaredAmount.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/db/Recordset.h"
#include "receipts/QuoteShareSumsDetail.h"

namespace dichiarazione {

using quote_share_sums::Attivita;

namespace {

const QString kQuota = QStringLiteral("QuotaParteEuro");

}  // namespace

AmbitoImporto AmbitoImportoVX7310(const QString& tipologia, const QString& strutturaProgetto) {
    if (tipologia == QLatin1String("CORSO ACCORPATO")) return AmbitoImporto::Accorpato;
    if (tipologia == QLatin1String("PROGETTOtipo82")) return AmbitoImporto::ConGruppo;
    if (tipologia == QLatin1String("CORSO PRINCIPALE"))
        return strutturaProgetto == QLatin1String("S") ? AmbitoImporto::PrincipaleStrutturato
                                                       : AmbitoImporto::ConGruppo;
    if (tipologia == QLatin1String("CORSO DI PROGETTO") || tipologia == QLatin1String("INTERVENTO HANDICAP"))
        return AmbitoImporto::Sola;
    return AmbitoImporto::NonCalcolabile;
}

double SommaImportoVX7310(qint32 IdAttivita, AmbitoImporto ambito) {
    switch (ambito) {
    case AmbitoImporto::NonCalcolabile:
    case AmbitoImporto::Accorpato: return 0;
    case AmbitoImporto::ConGruppo:
        return quote_share_sums::nettoPagato(quote_share_sums::sommePagate(kQuota, Attivita::ConGruppo, IdAttivita));
    case AmbitoImporto::Sola:
        return quote_share_sums::nettoPagato(quote_share_sums::sommePagate(kQuota, Attivita::Sola, IdAttivita));
    case AmbitoImporto::PrincipaleStrutturato: {
        // The normal shares of the course alone; its credit notes through the
        // join with the receipts database's Corsi, restricted to the course.
        quote_share_sums::PartiSomma parti = quote_share_sums::sommePagate(kQuota, Attivita::Sola, IdAttivita);
        if (!parti.normali.isNull())
            parti.noteCredito = quote_share_sums::sommePagate(kQuota, Attivita::ConGruppo, IdAttivita,
                                                              QStringLiteral("GiustifCorsi.IdAttivita = ") +
                                                                  QString::number(IdAttivita))
                                    .noteCredito;
        return quote_share_sums::nettoPagato(parti);
    }
    }
    return 0;
}

bool PraticaPresenteVX7310(const QString& NumPratica) {
    const auto rs = snapshotAperto(g_cnVX7310, QStringLiteral("SELECT NumPratica FROM Corsi WHERE NumPratica = ") +
                                                   sqlTesto(NumPratica));
    const bool presente = !rs->eof();
    rs->close();
    return presente;
}

}  // namespace dichiarazione
