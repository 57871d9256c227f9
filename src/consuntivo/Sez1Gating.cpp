#include "consuntivo/Sez1Gating.h"

#include "consuntivo/ApprovedLookups.h"
#include "consuntivo/Sez1Rideterminato.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

namespace {

// The companies that declare more trainees than approved, one line each.
QString aziendeEccedenti(qint32 IdAttivita) {
    const auto rs = snapshotLocale(
        QStringLiteral(
            "SELECT AziendeCorsi.AzCompDenominazione, AziendeCorsi.AzGruppoOperatore, AziendeCorsi.AzCodOperatore, "
            "AziendeCorsi.AzCompSubCodice, AziendeCorsi.NumAllievi AS Approvati, "
            "AziendeCorsiDichiarazioni_Provvi.NumAllievi AS Dichiarati FROM AziendeCorsi INNER JOIN "
            "AziendeCorsiDichiarazioni_Provvi ON (AziendeCorsi.IdAttivita = "
            "AziendeCorsiDichiarazioni_Provvi.IdAttivita) "
            "AND (AziendeCorsi.AzIpAddress = AziendeCorsiDichiarazioni_Provvi.AzIpAddress) AND (AziendeCorsi.AzCodice "
            "= "
            "AziendeCorsiDichiarazioni_Provvi.AzCodice) AND (AziendeCorsi.AzCompSubCodice = "
            "AziendeCorsiDichiarazioni_Provvi.AzCompSubCodice) WHERE AziendeCorsiDichiarazioni_Provvi.NumAllievi > "
            "AziendeCorsi.NumAllievi AND AziendeCorsi.StatoAvanzamento = 18 AND "
            "AziendeCorsiDichiarazioni_Provvi.AnnoSolare = '%1' AND AziendeCorsiDichiarazioni_Provvi.Quadrimestre = %2 "
            "AND AziendeCorsi.IdAttivita = %3")
            .arg(QString::number(kl::CLng(kl::Variant(g_AnnoSolare))))
            .arg(g_QuadrimestreNum)
            .arg(IdAttivita));
    QString righe;
    for (; !rs->eof(); rs->moveNext())
        righe += CampoInStringa(rs->field(u"AzCompDenominazione"), QStringLiteral("str")) + QStringLiteral(" - ") +
                 CampoInStringa(rs->field(u"AzGruppoOperatore"), QStringLiteral("str")) + QStringLiteral(" - ") +
                 CampoInStringa(rs->field(u"AzCodOperatore"), QStringLiteral("str")) + QStringLiteral(" - ") +
                 CampoInStringa(rs->field(u"AzCompSubCodice"), QStringLiteral("str")) +
                 QStringLiteral(" v.a. istrutt.: ") + CampoInStringa(rs->field(u"Approvati"), QStringLiteral("str")) +
                 QStringLiteral("   - v.a. dichiar.: ") +
                 CampoInStringa(rs->field(u"Dichiarati"), QStringLiteral("str")) + QStringLiteral("\r\n");
    return righe;
}

}  // namespace

bool ControllaAllieviCommittenti(qint32 IdAttivita) {
    const qint16 aziende = kl::CInt(kl::Variant(CampoInNumero(primoValoreONull(
        QStringLiteral("SELECT Sum(NumAllievi) FROM AziendeCorsiDichiarazioni_Provvi WHERE IdAttivita = ") +
        QString::number(IdAttivita)))));
    const int somma =
        int(CalcolaConcorreValoreAtteso(QStringLiteral("S"))) + int(CalcolaConcorreValoreAtteso(QStringLiteral("N")));
    // The two figures are added as bytes.
    if (somma > 255) throw kl::AppError(6, QStringLiteral("Overflow"));
    if (aziende != somma) {
        kl::MsgBox(QStringLiteral(
                       "Il numero di allievi riconosciuti complessivi (estrapolati dalla griglia) è pari a ") +
                       QString::number(somma) +
                       QStringLiteral("\r\nmentre la somma degli allievi riconosciuti sulle singole committenti è pari "
                                      "a ") +
                       QString::number(aziende) + QStringLiteral("\r\n Perfezionare la compilazione."),
                   kl::vbInformation, QStringLiteral("Verifica Dati"));
        return false;
    }
    const QString eccedenti = aziendeEccedenti(IdAttivita);
    if (eccedenti.isEmpty()) return true;
    kl::MsgBox(QStringLiteral("Il numero di allievi dichiarati sulle singole aziende  \r\nnon può superare il valore "
                              "previsto ad istruttoria per quella azienda.\r\nCorreggere la situazione.\r\nPer le "
                              "seguenti aziende \r\n") +
                   eccedenti,
               kl::vbCritical, QStringLiteral("Verifica Dati"));
    return false;
}

bool VerificaCompletezzaRideterminato(qint32 IdAttivita, const CaselleRideterminato& caselle) {
    if (ValoriRideterminatoMancanti() || caselle.parametroRiconVuoto) return false;
    return !caselle.aziendeGestite || ControllaAllieviCommittenti(IdAttivita);
}

bool VerificaRiconosciutiCompilati(qint32 IdAttivita) {
    return contaRighe(QStringLiteral("SELECT IdAttivita FROM Riconosciuti_Provvi WHERE Totale_Spesa_Euro IS NULL AND "
                                     "IdAttivita = ") +
                      QString::number(IdAttivita)) == 0;
}
