#include "consuntivo/RecognisedPlannedFigures.h"

#include "calc/ExpectedValue.h"
#include "calc/StoredAmounts.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Recordset.h"

namespace {

QString voci(const QString& colonna, qint32 id, const QString& condizioni) {
    return QStringLiteral("SELECT ") + colonna +
           QStringLiteral(
               " FROM Centri_di_Costo_Spese RIGHT JOIN Corsi_Spese_Approvate ON "
               "(Centri_di_Costo_Spese.Cod_Spesa = Corsi_Spese_Approvate.Cod_Spesa) AND "
               "(Centri_di_Costo_Spese.Cod_Gruppo = Corsi_Spese_Approvate.Cod_Gruppo) WHERE "
               "Corsi_Spese_Approvate.IdAttivita = ") +
           QString::number(id) + QStringLiteral(" AND ") + condizioni;
}

kl::Variant campoCorso(qint32 id, const char* campo) {
    return primoValoreONull(QStringLiteral("SELECT ") + QLatin1String(campo) +
                            QStringLiteral(" FROM Corsi WHERE IdAttivita = ") + QString::number(id));
}

qint16 intero(double valore) { return kl::CInt(kl::Variant(valore)); }

}  // namespace

qint16 OrePreviste(qint32 IdAttivita) {
    kl::Variant ore =
        primoValoreONull(voci(QStringLiteral("Sum(Corsi_Spese_Approvate.Ore_Spesa) AS NumOrePrev"), IdAttivita,
                              QStringLiteral("Centri_di_Costo_Spese.Concorre_Totale_Ore = 'S'")));
    if (ore.isNull()) ore = campoCorso(IdAttivita, "DurataAnnOre");
    return intero(CampoInNumero(ore));
}

qint16 ValoreAttesoPrevisto(qint32 IdAttivita, bool interventoHandicap) {
    const QString chiave = QString::number(g_CodDiret) + u'-' + g_AnnGest;
    const bool direttiva13 =
        chiave == QLatin1String("13-2008") || chiave == QLatin1String("13-2009") || chiave == QLatin1String("13-2010");
    if (direttiva13 && !interventoHandicap) return intero(CampoInNumero(ValoreAttesoPreventivo(IdAttivita)));
    const auto massimo = [&](const char* ore) {
        return CampoInNumero(primoValoreONull(
            voci(QStringLiteral("Max(Corsi_Spese_Approvate.Allievi_Valore) AS NumAllieviPrev"), IdAttivita,
                 QStringLiteral("Centri_di_Costo_Spese.Concorre_Valore_Atteso = 'S' AND "
                                "Centri_di_Costo_Spese.Concorre_Totale_Ore = '") +
                     QLatin1String(ore) + u'\'')));
    };
    qint16 valore = intero(massimo("S") + massimo("N"));
    if (!direttiva13 && valore == 0) valore = intero(CampoInNumero(campoCorso(IdAttivita, "AllieviPrevisti")));
    return valore;
}

QString MacrovoceRiconosciutaOltreIlLimite(qint32 IdAttivita) {
    const QString attivita = QString::number(IdAttivita);
    const auto macrovoci = snapshotLocale(
        QStringLiteral("SELECT TblMaturati.* FROM TblMaturati INNER JOIN Centri_di_Costo ON TblMaturati.Cod_Gruppo_M "
                       "= Centri_di_Costo.Cod_Gruppo WHERE TblMaturati.IdAttivita = ") +
        attivita + QStringLiteral(" AND Centri_di_Costo.Concorre_Fonti = 'N'"));
    for (; !macrovoci->eof(); macrovoci->moveNext()) {
        const QString gruppo = kl::CStr(macrovoci->field("Cod_Gruppo_M"));
        const QString spesa = kl::CStr(macrovoci->field("Cod_Spesa_M"));
        const QString chiave = QStringLiteral(" WHERE IdAttivita = ") + attivita +
                               QStringLiteral(" AND Cod_Gruppo_M = ") + gruppo + QStringLiteral(" AND Cod_Spesa_M = ") +
                               spesa;
        const double maturato = CampoInNumero(macrovoci->field("Tot_Spesa"));
        const double consuntivo =
            CampoInNumero(primoValoreONull(QStringLiteral("SELECT Totale_Spesa_Euro FROM Consuntivi") + chiave));
        const double limite = maturato < consuntivo ? maturato : consuntivo;
        const double riconosciuto = CampoInNumero(
            primoValoreONull(QStringLiteral("SELECT Totale_Spesa_Euro FROM Riconosciuti_Provvi") + chiave));
        if (riconosciuto > limite) {
            macrovoci->close();
            return QStringLiteral("Il totale riconosciuto sulla macrovoce ") + gruppo + u'.' + spesa +
                   QStringLiteral(
                       "\r\n non può superare il minore tra gli importi a MATURATO \r\ne a CONSUNTIVO per "
                       "la stessa macrovoce (E.") +
                   kl::Format(kl::Variant(limite), QStringLiteral("##,##0.00")) + QStringLiteral(").");
        }
    }
    macrovoci->close();
    return {};
}

double TotaleApprovatoCalcolo(qint32 IdAttivita) {
    return centesimiFormato(CampoInNumero(primoValoreONull(
        QStringLiteral("SELECT Sum(A.TotEuro) AS TotSpesaPrev FROM Corsi_Spese_Approvate AS A INNER JOIN "
                       "Centri_di_Costo AS B ON A.Cod_Gruppo = B.Cod_Gruppo WHERE A.IdAttivita = ") +
        QString::number(IdAttivita) +
        QStringLiteral(" AND A.StatoAvanzamentoSpesa = 18 AND B.Concorre_Calcolo = 'S'"))));
}
