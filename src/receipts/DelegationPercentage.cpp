#include "receipts/DelegationPercentage.h"

#include "core/DirectivePredicates.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/MessageLines.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "receipts/DirectiveTableChecks.h"
#include "receipts/QuoteSharePredicates.h"
#include "receipts/QuoteShareSums.h"
#include "receipts/RecognisedTotals.h"

#include <QList>

bool VerificaPercentualeDelega(qint32 IdAttivita, const QString& modo) {
    const bool committenti = DirettivaGestioneCommittentiEsiste(g_CodDiret, g_AnnGest);
    const bool diretta = AttivitaFormazioneDiretta(IdAttivita);
    if (committenti && diretta) return true;
    const double d = SommaRiconosciutoQuoteDelegate(IdAttivita);
    if (d == 0) return true;
    const double t = LeggiTotaleRiconosciutoDaRevisorePerAttivita(IdAttivita, modo);
    double percentuale = 0;
    QString testo = QStringLiteral("0");
    if (t > 0) {
        percentuale = kl::roundHalfEven(d / t * 100, 2);
        testo = kl::Format(kl::Variant(percentuale), QStringLiteral("##0.00"));
    }
    if (percentuale <= 30) return true;
    kl::MsgBox(righeMessaggio(
        {QStringLiteral("Per l'attività ") + QString::number(IdAttivita),
         QStringLiteral("il totale delle quote parte delegate è pari ad euro ") + kl::CStr(kl::Variant(d)),
         QStringLiteral("su un totale di euro: ") + kl::CStr(kl::Variant(t)),
         QStringLiteral(" La percentuale delegata è pari al: ") + testo + QLatin1Char('%'), QString(),
         QStringLiteral("La percentuale delle quote parte delegate dell'attività eccede il valore massimo (30 %)"),
         QStringLiteral("Non sarà possibile procedere alla stampa del modello R1.")}));
    return false;
}

bool VerificaPercentualeDelegaPratica(const QString& NumPratica, const QString& modo) {
    Q_UNUSED(NumPratica);  // the working dossier is the one checked
    QString sql = QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica = ") + sqlTesto(g_NumPratica) +
                  QStringLiteral(" AND Rendicontato = 'S'");
    if (DirettivaL2OperazioniP()) sql += QStringLiteral(" AND TipoAttivita = 'P'");
    QList<qint32> attivita;
    const auto rs = snapshotLocale(sql);
    for (; !rs->eof(); rs->moveNext()) attivita << static_cast<qint32>(kl::CLng(rs->field(0)));
    rs->close();
    for (const qint32 id : attivita)
        if (!VerificaPercentualeDelega(id, modo)) return false;
    return true;
}
