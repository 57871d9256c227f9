#include "selection/OverallDataExpenses.h"

#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "selection/OverallDataTotals.h"

namespace overall_expenses_detail {

QString corsiContati() {
    return QStringLiteral("Corsi.NumPratica = ") + sqlTesto(g_NumPratica) + QStringLiteral(" AND Corsi.GrupOpe = ") +
           sqlTesto(g_GrupOpe) + QStringLiteral(" AND Corsi.Operatore = ") + QString::number(g_Operatore) +
           QStringLiteral(" AND Corsi.AnnGest = ") + sqlTesto(g_AnnGest) +
           (g_StrutturaProgetto == QLatin1String("S") ? QStringLiteral(" AND Corsi.ProgrAccorp > 0")
                                                      : QStringLiteral(" AND Corsi.ProgrAccorp = 0"));
}

QString sommeSezione(const QString& tabella, const QString& stato) {
    return QStringLiteral("SELECT ") + tabella + QStringLiteral(".Cod_Gruppo_M, Sum(") + tabella +
           QStringLiteral(".Totale_Spesa) AS SommaDiTotale_Spesa, Sum(") + tabella +
           QStringLiteral(".Totale_Spesa_Euro) AS SommaDiTotale_Spesa_Euro FROM ") + tabella +
           QStringLiteral(" INNER JOIN Corsi ON ") + tabella + QStringLiteral(".IdAttivita = Corsi.IdAttivita WHERE ") +
           corsiContati() + QStringLiteral(" AND Corsi.") + stato + QStringLiteral(" = 'S' GROUP BY ") + tabella +
           QStringLiteral(".Cod_Gruppo_M");
}

void mostraErrore(const QString& finestra, const QString& procedura, const kl::AppError& e) {
    const QString origine = finestra + QStringLiteral(" (") + procedura + QStringLiteral(")");
    kl::logError(e, origine);
    kl::MsgBox(origine + QStringLiteral(" - ") + e.numberAndDescription(), kl::vbCritical,
               QStringLiteral("Contattare il V.M.T."));
}

std::optional<bool> nessunoVuoto(const QString& finestra, const QString& procedura, const QString& campo) {
    try {
        return contaRighe(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE GrupOpe = ") + sqlTesto(g_GrupOpe) +
                          QStringLiteral(" AND Operatore = ") + QString::number(g_Operatore) +
                          QStringLiteral(" AND AnnGest = ") + sqlTesto(g_AnnGest) +
                          QStringLiteral(" AND NumPratica = ") + sqlTesto(g_NumPratica) + QStringLiteral(" AND ") +
                          campo + QStringLiteral(" = ''")) == 0;
    } catch (const kl::AppError& e) {
        mostraErrore(finestra, procedura, e);
        return std::nullopt;
    }
}

}  // namespace overall_expenses_detail

namespace spese = overall_expenses_detail;

void CaricaSpese(const QString& finestra, const std::function<void(const RigaSpese&)>& aggiungi) {
    try {
        VerificaStrutturaProgetto();
        const auto maturato = snapshotLocale(
            QStringLiteral("SELECT QryMacrovoci.Cod_Gruppo_M, QryMacrovoci.Descrizione, Sum(QryMacrovoci.Tot_Spesa) "
                           "AS SommaDiTot_Spesa FROM QryMacrovoci INNER JOIN Corsi ON QryMacrovoci.IdAttivita = "
                           "Corsi.IdAttivita WHERE ") +
            spese::corsiContati() +
            QStringLiteral(" AND Corsi.Rendicontato = 'S' GROUP BY QryMacrovoci.Cod_Gruppo_M, "
                           "QryMacrovoci.Descrizione ORDER BY QryMacrovoci.Cod_Gruppo_M, QryMacrovoci.Descrizione"));
        VerificaStrutturaProgetto();
        const auto consuntivo =
            snapshotLocale(spese::sommeSezione(QStringLiteral("Consuntivi"), QStringLiteral("Rendicontato")));
        VerificaStrutturaProgetto();
        const auto riconosciuto =
            snapshotLocale(spese::sommeSezione(QStringLiteral("Riconosciuti"), QStringLiteral("Certificato")));
        const bool lire = g_Valuta == QLatin1String("LIRE");
        const QString prefisso = lire ? QStringLiteral("L. ") : QStringLiteral("E. ");
        const QString formato = lire ? QStringLiteral("###,###,###,##0") : QStringLiteral("###,###,##0.00");
        const QString colonna =
            lire ? QStringLiteral("SommaDiTotale_Spesa") : QStringLiteral("SommaDiTotale_Spesa_Euro");
        auto importo = [&](const kl::Variant& v) {
            return prefisso + (v.isNull() ? QString() : kl::Format(v, formato));
        };
        for (; !maturato->eof(); maturato->moveNext()) {
            const QString criterio = QStringLiteral("Cod_Gruppo_M = ") + kl::CStr(maturato->field(u"Cod_Gruppo_M"));
            kl::Variant cons = 0.0;
            consuntivo->findFirst(criterio);
            if (!consuntivo->noMatch()) cons = consuntivo->field(colonna);
            double ricon = 0;
            if (riconosciuto->recordCount() > 0) {
                riconosciuto->findFirst(criterio);
                if (!riconosciuto->noMatch()) LeggiValoreNumerico(riconosciuto->field(colonna), ricon);
            }
            kl::Variant mat = maturato->field(u"SommaDiTot_Spesa");
            if (lire && !mat.isNull()) mat = kl::roundHalfEven(kl::CDbl(mat) * 1936.27, 0);
            RigaSpese riga;
            riga.descrizione = kl::CStr(kl::Nz(maturato->field(u"Descrizione")));
            riga.maturato = importo(mat);
            riga.consuntivo = importo(cons);
            riga.riconosciuto = importo(ricon);
            aggiungi(riga);
        }
    } catch (const kl::AppError& e) {
        spese::mostraErrore(finestra, QStringLiteral("CaricaSpese"), e);
    }
}

std::optional<bool> ControllaRen(const QString& finestra) {
    return spese::nessunoVuoto(finestra, QStringLiteral("ControllaRen"), QStringLiteral("Rendicontato"));
}

std::optional<bool> ControllaRicon(const QString& finestra) {
    return spese::nessunoVuoto(finestra, QStringLiteral("ControllaRicon"), QStringLiteral("Certificato"));
}
