#include "receipts/FlatRateCifCreation.h"

#include "core/DatabaseHandles.h"
#include "core/DebugNotices.h"
#include "core/DossierState.h"
#include "core/FinalReportState.h"
#include "core/Globals.h"
#include "core/ReceiptsConnection.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/db/Database.h"

#include <QLocale>
#include "receipts/CoursePathPredicates.h"
#include "receipts/FlatRateCifChoice.h"
#include "receipts/QuoteSharePredicates.h"
#include "receipts/ReceiptsDatabaseCheck.h"

namespace flat_rate_cif_creation {

// An amount given as text with a point ("1234.56", "-3", "0"): anything else
// would change the statement it is written into.
double importoConPunto(const QString& testo) {
    bool ok = false;
    const double valore = QLocale::c().toDouble(testo.trimmed(), &ok);
    if (!ok)
        throw kl::AppError(13, kl::standardErrorDescription(13), QStringLiteral("Importo CIF a forfait: ") + testo);
    return valore;
}

bool senzaQuotaCIF(qint32 id) {
    if (AttivitaFormazioneDiretta(id)) {
        MsgDebug(QStringLiteral("Si tratta di formazione diretta. Non creo nessuna quota parte CIF a Forfait!!!!!"));
        return true;
    }
    if (CorsoSenzaQuoteParteProprie(id)) {
        MsgDebug(QStringLiteral(
            "Si tratta di Voucher, Intervento-H o Larsa. Non creo nessuna quota parte CIF a Forfait!!!!!"));
        return true;
    }
    return false;
}

void inserisci(qint32 id, const QString& voce, double quotaParte, double riconosciuto) {
    const auto flag = [](bool si) { return si ? QStringLiteral("'S'") : QStringLiteral("'N'"); };
    databaseAperto(g_cnVX7310)
        .execute(QStringLiteral("INSERT INTO GiustifCorsi (GrupOpe, Operatore, ProgrGiustificativo, IdAttivita, "
                                "CodVoceSpesa, CodSottoVoceSpesa, AnnualitaCIF, TotDocumentiCif, QPdelegata, "
                                "ConsuntivoStampato, RevisoreRichiesto, QuotaParteEuro, RiconosciutoQuotaParte) "
                                "VALUES (") +
                     sqlTesto(g_GrupOpe) + QStringLiteral(", ") + QString::number(g_Operatore) +
                     QStringLiteral(", '000000', ") + QString::number(id) + QStringLiteral(", ") + sqlTesto(voce) +
                     QStringLiteral(", 31, '0000', 0, 'N', ") + flag(LeggiConsuntivoStampato(g_NumPratica)) +
                     QStringLiteral(", ") + flag(LeggiDataRichiestaRevisore(g_NumPratica)) + QStringLiteral(", ") +
                     sqlNumero(quotaParte) + QStringLiteral(", ") + sqlNumero(riconosciuto) + QLatin1Char(')'),
                 kl::FailOnError);
}

}  // namespace flat_rate_cif_creation

void CreaQuotaParteForfaitCIF(qint32 IdAttivita, const QString& riconosciuto) {
    const double importo = flat_rate_cif_creation::importoConPunto(riconosciuto);
    if (flat_rate_cif_creation::senzaQuotaCIF(IdAttivita)) return;
    QString voce;
    if (g_VociSpesaValide == QLatin1String("abcde"))
        voce = QStringLiteral("e");
    else if (g_VociSpesaValide == QLatin1String("mnopq"))
        voce = QStringLiteral("q");
    else
        return;
    flat_rate_cif_creation::inserisci(IdAttivita, voce, 0, importo);
}

void CreaQuotaParteForfaitCIFPratica(qint32 IdAttivita, const QString& importo, const QString& voce) {
    const double quota = flat_rate_cif_creation::importoConPunto(importo);
    if (flat_rate_cif_creation::senzaQuotaCIF(IdAttivita)) return;
    flat_rate_cif_creation::inserisci(IdAttivita, voce, quota, 0);
}

bool AttivitaConCIFForfait(qint32 IdAttivita) {
    ApriConnessioneVX7310(QStringLiteral("Multiutenza"));
    try {
        const QString scelta = LeggiSceltaForfaitCIFDirettiva();
        const bool senzaQuote = CorsoSenzaQuoteParteProprie(IdAttivita);
        ChiudiConnessioneVX7310();
        return scelta == QLatin1String("S") && !senzaQuote;
    } catch (...) {
        ChiudiConnessioneVX7310();
        throw;
    }
}
