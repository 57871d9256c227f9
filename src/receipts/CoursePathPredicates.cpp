#include "receipts/CoursePathPredicates.h"

#include "core/ActivityLookups.h"
#include "core/ClientCompanyPredicates.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"
#include "receipts/QuoteSharePredicates.h"

#include <memory>

namespace course_path {

bool percorso3(const std::shared_ptr<kl::Database>& db, qint32 id) {
    const auto rs =
        snapshotAperto(db, QStringLiteral("SELECT CodPercorso FROM Corsi WHERE IdAttivita = ") + QString::number(id));
    const kl::Variant codice = rs->field(QStringLiteral("CodPercorso"));
    rs->close();
    if (codice.isNull()) {
        kl::MsgBox(QStringLiteral("Per l'attività selezionata non è stato possibile reperire il codice percorso. E' "
                                  "necessario effettuare l'aggornamento della pratica da VX7310."),
                   kl::vbInformation, QStringLiteral("Dati pratica non completi."));
        return false;
    }
    return codice.numberValue() == 3;
}

}  // namespace course_path

bool CorsoPercorso3VX7310(qint32 IdAttivita) { return course_path::percorso3(g_cnVX7310, IdAttivita); }

bool CorsoPercorso3(qint32 IdAttivita) { return course_path::percorso3(g_dbKL5500, IdAttivita); }

bool CorsoSenzaQuoteParteProprie(qint32 IdAttivita) {
    const bool voucher = CorsoPercorso3VX7310(IdAttivita);
    const bool diretta = AttivitaFormazioneDiretta(IdAttivita);
    const bool accorpatoDir13 = CorsoAccorpatoDir13(IdAttivita);
    const bool accorpatoL2 = CorsoAccorpatoL2(IdAttivita);
    return voucher || diretta || accorpatoDir13 || accorpatoL2;
}

bool ConsuntivoCommittentiCompleto(const QString& NumPratica) {
    bool completo = false;
    kl::DebugRetry ripeti(QStringLiteral("Resume"), kl::DebugRetry::When::RunModeIsDebug);
    ripeti.run([&] {
        const auto primo =
            snapshotAperto(g_dbKL5500, QStringLiteral("SELECT CodDiret, AnnGest FROM Corsi WHERE NumPratica = ") +
                                           sqlTesto(NumPratica));
        const quint8 codDiret = kl::CByte(primo->field(QStringLiteral("CodDiret")));
        const int annGest = kl::CInt(primo->field(QStringLiteral("AnnGest")));
        primo->close();
        if (!PraticaGestisceCommittenti(codDiret, annGest, NumPratica)) {
            completo = true;
            return;
        }
        const auto mancanti = snapshotAperto(
            g_dbKL5500,
            QStringLiteral("SELECT Corsi.IdAttivita FROM Corsi WHERE Corsi.NumPratica = ") + sqlTesto(NumPratica) +
                QStringLiteral(
                    " AND Corsi.TipoAttivita = 'C' AND Corsi.CodPercorso <> 3 AND Corsi.Rendicontato = 'S' "
                    "AND Corsi.IdAttivita IN (SELECT Corsi_Spese_Approvate.IdAttivita FROM (Corsi_Spese_Approvate "
                    "INNER JOIN Corsi AS CorsoVoce ON Corsi_Spese_Approvate.IdAttivita = CorsoVoce.IdAttivita) "
                    "INNER JOIN Cdc_Ms_Azienda ON (CorsoVoce.CodDiret = Cdc_Ms_Azienda.CodDiret) "
                    "AND (CorsoVoce.AnnGest = Cdc_Ms_Azienda.AnnGest) "
                    "AND (Corsi_Spese_Approvate.Cod_Gruppo = Cdc_Ms_Azienda.Cod_Gruppo) "
                    "AND (Corsi_Spese_Approvate.Cod_Spesa = Cdc_Ms_Azienda.Cod_Spesa)) "
                    "AND Corsi.IdAttivita NOT IN (SELECT IdAttivita FROM ConsuntiviAzienda)"));
        completo = mancanti->eof();
        mancanti->close();
    });
    return completo;
}
