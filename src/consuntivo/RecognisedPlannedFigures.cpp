#include "consuntivo/RecognisedPlannedFigures.h"

#include "calc/ExpectedValue.h"
#include "calc/StoredAmounts.h"
#include "core/CentsTolerance.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/DbErrors.h"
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

// An amount a check cannot do without: Null is an error naming where it
// is missing.
double importoNecessario(const kl::Variant& valore, const QString& dove, const QString& origine) {
    if (valore.isNull())
        throw kl::AppError(kl::err::InvalidUseOfNull, QStringLiteral("Manca l'importo di ") + dove + u'.', origine);
    return kl::CDbl(valore);
}

}  // namespace

qint16 OrePreviste(qint32 IdAttivita) {
    kl::Variant ore =
        primoValoreONull(voci(QStringLiteral("Sum(Corsi_Spese_Approvate.Ore_Spesa) AS NumOrePrev"), IdAttivita,
                              QStringLiteral("Centri_di_Costo_Spese.Concorre_Totale_Ore = 'S'")));
    if (ore.isNull()) ore = campoCorso(IdAttivita, "DurataAnnOre");
    return intero(CampoInNumero(ore));
}

qint16 ValoreAttesoPrevisto(qint32 IdAttivita, bool interventoHandicap, const OpzioniValoreAttesoPrevisto& opzioni) {
    const QString chiave = QString::number(g_CodDiret) + u'-' + g_AnnGest;
    const bool direttiva13 = chiave == QLatin1String("13-2008") || chiave == QLatin1String("13-2009") ||
                             (opzioni.direttiva13Del2010 && chiave == QLatin1String("13-2010"));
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

QString MacrovoceRiconosciutaOltreIlLimite(qint32 IdAttivita, const OpzioniMacrovociRiconosciute& opzioni) {
    const QString attivita = QString::number(IdAttivita);
    const QString origine = QStringLiteral("MacrovoceRiconosciutaOltreIlLimite");
    const auto macrovoci = snapshotLocale(
        opzioni.tranne17_0
            ? QStringLiteral("SELECT * FROM TblMaturati WHERE IdAttivita = ") + attivita +
                  QStringLiteral(" AND NOT (Cod_Gruppo_M = 17 AND Cod_Spesa_M = 0) ORDER BY Cod_Gruppo_M, Cod_Spesa_M")
            : QStringLiteral("SELECT TblMaturati.* FROM TblMaturati INNER JOIN Centri_di_Costo ON "
                             "TblMaturati.Cod_Gruppo_M = Centri_di_Costo.Cod_Gruppo WHERE TblMaturati.IdAttivita = ") +
                  attivita +
                  QStringLiteral(" AND Centri_di_Costo.Concorre_Fonti = 'N' ORDER BY TblMaturati.Cod_Gruppo_M, "
                                 "TblMaturati.Cod_Spesa_M"));
    for (; !macrovoci->eof(); macrovoci->moveNext()) {
        const QString gruppo = kl::CStr(macrovoci->field("Cod_Gruppo_M"));
        const QString spesa = kl::CStr(macrovoci->field("Cod_Spesa_M"));
        const QString macrovoce = gruppo + u'.' + spesa;
        const QString chiave = QStringLiteral(" WHERE IdAttivita = ") + attivita +
                               QStringLiteral(" AND Cod_Gruppo_M = ") + gruppo + QStringLiteral(" AND Cod_Spesa_M = ") +
                               spesa;
        const auto importo = [&](const kl::Variant& valore, const QString& tabella) {
            if (!opzioni.importiNecessari) return CampoInNumero(valore);
            return importoNecessario(valore, tabella + QStringLiteral(" per la macrovoce ") + macrovoce, origine);
        };
        const auto riga = [&](const QString& tabella) {
            const auto rs = snapshotLocale(QStringLiteral("SELECT Totale_Spesa_Euro FROM ") + tabella + chiave);
            if (rs->eof()) {
                if (!opzioni.importiNecessari) return 0.0;
                throw kl::AppError(kl::dberr::NoCurrentRecord,
                                   QStringLiteral("La macrovoce ") + macrovoce +
                                       QStringLiteral(" non ha una riga in ") + tabella + u'.',
                                   origine);
            }
            return importo(rs->field(0), tabella);
        };
        const double maturato = importo(macrovoci->field("Tot_Spesa"), QStringLiteral("TblMaturati"));
        const double consuntivo = riga(QStringLiteral("Consuntivi"));
        const double limite = maturato < consuntivo ? maturato : consuntivo;
        const double riconosciuto = riga(QStringLiteral("Riconosciuti_Provvi"));
        if (oltreCentesimi(riconosciuto, limite, 0)) {
            macrovoci->close();
            return QStringLiteral("Il totale riconosciuto sulla macrovoce ") + macrovoce +
                   (opzioni.tranne17_0 ? QStringLiteral(" non può superare il minore tra gli importi a MATURATO e a "
                                                        "CONSUNTIVO per la stessa macrovoce (E.")
                                       : QStringLiteral("\r\n non può superare il minore tra gli importi a MATURATO "
                                                        "\r\ne a CONSUNTIVO per la stessa macrovoce (E.")) +
                   kl::Format(kl::Variant(limite), QStringLiteral("##,##0.00")) + QStringLiteral(").");
        }
    }
    macrovoci->close();
    return {};
}

bool CorsoDiIntegrazioneRiconosciuto(qint32 IdCorsoPadre) {
    const kl::Variant principale = primoValoreONull(
        QStringLiteral("SELECT IdCorsoPrincipale FROM Corsi WHERE IdAttivita = ") + QString::number(IdCorsoPadre));
    if (principale.isNull()) return false;
    return contaRighe(QStringLiteral("SELECT Riconosciuti.IdAttivita FROM Riconosciuti INNER JOIN Corsi ON "
                                     "Riconosciuti.IdAttivita = Corsi.IdAttivita WHERE Corsi.IdAttivita = "
                                     "Corsi.IdCorsoPrincipale AND Corsi.IdCorsoPrincipale = ") +
                      QString::number(kl::CLng(principale))) > 0;
}

double TotalePubblicoMacrovoci(const QString& tabella, qint32 IdAttivita, bool necessario) {
    const kl::Variant somma = primoValoreONull(QStringLiteral("SELECT Sum(Totale_Spesa_Euro) FROM ") + tabella +
                                               QStringLiteral(" WHERE IdAttivita = ") + QString::number(IdAttivita) +
                                               QStringLiteral(" AND Cod_Gruppo_M <> 17"));
    const double totale =
        necessario
            ? importoNecessario(somma, QStringLiteral("Totale_Spesa_Euro delle macrovoci pubbliche in ") + tabella,
                                QStringLiteral("TotalePubblicoMacrovoci"))
            : CampoInNumero(somma);
    return kl::roundHalfEven(totale, 2);
}

double TotaleApprovatoCalcolo(qint32 IdAttivita) {
    return centesimiFormato(CampoInNumero(primoValoreONull(
        QStringLiteral("SELECT Sum(A.TotEuro) AS TotSpesaPrev FROM Corsi_Spese_Approvate AS A INNER JOIN "
                       "Centri_di_Costo AS B ON A.Cod_Gruppo = B.Cod_Gruppo WHERE A.IdAttivita = ") +
        QString::number(IdAttivita) +
        QStringLiteral(" AND A.StatoAvanzamentoSpesa = 18 AND B.Concorre_Calcolo = 'S'"))));
}
