#include "receipts/FlatRateCifChoice.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/SqlLiterals.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"

namespace {

bool flagForfaitS(const kl::Variant& valore) { return !valore.isNull() && kl::CStr(valore) == QLatin1String("S"); }

}  // namespace

bool DirettivaFlagForfaitCIF(quint8 CodDiret, const QString& AnnGest) {
    const auto rs =
        snapshotAperto(g_cnVX7310, QStringLiteral("SELECT FlagForfaitCIF FROM Direttiva WHERE CodDiret = ") +
                                       QString::number(CodDiret) + QStringLiteral(" AND AnnGest = ") +
                                       sqlTesto(AnnGest));
    const bool esito = flagForfaitS(rs->field(QStringLiteral("FlagForfaitCIF")));
    rs->close();
    return esito;
}

QString LeggiSceltaForfaitCIFDirettiva() {
    QString scelta;
    kl::DebugRetry ripeti(QStringLiteral("Resume"));
    const bool letta = ripeti.run([&] {
        if (!DirettivaFlagForfaitCIF(g_CodDiret, g_AnnGest)) {
            scelta = QStringLiteral("N");
            return;
        }
        const auto rs =
            snapshotAperto(g_cnVX7310,
                           QStringLiteral("SELECT ForfaitCIF FROM ConvenzioneSceltaCIFAnnualita WHERE NumPratica = ") +
                               sqlTesto(g_NumPratica));
        scelta = flagForfaitS(rs->field(QStringLiteral("ForfaitCIF"))) ? QStringLiteral("S") : QStringLiteral("N");
        rs->close();
    });
    if (letta) return scelta;
    kl::MsgBox(righeMessaggio({QStringLiteral("Non è stato possibile reperire il valore della scelta della modalità di "
                                              "gestione dei CIF necessaria per verificare gli importi riconosciuti."),
                               QStringLiteral("Occorre rieseguire l'applicativo VX7310 dalla postazione Server che "
                                              "provvedere automaticamente ad aggiornare i dati."),
                               QStringLiteral("Se il problema persiste contattare l'assistenza tecnica riportando "
                                              "questo messaggio."),
                               QStringLiteral("Si rende necessario terminare l'esecuzione di KL5500.")}),
               kl::vbInformation, QStringLiteral("Anomalia Bloccante"));
    kl::EndProgram();
}

bool EsisteQuotaParteForfaitPraticaPOR4(const QString& NumPratica) {
    const auto rs = snapshotAperto(
        g_cnVX7310,
        QStringLiteral("SELECT Count(*) AS NumQuote FROM GiustifCorsi INNER JOIN Corsi ON GiustifCorsi.IdAttivita = "
                       "Corsi.IdAttivita WHERE Corsi.NumPratica = ") +
            sqlTesto(NumPratica) +
            QStringLiteral(" AND Corsi.TipoPOR = 4 AND (Corsi.Certificato633 <> 'S' OR Corsi.Certificato633 IS NULL)"
                           " AND GiustifCorsi.ProgrGiustificativo = '000000' AND GiustifCorsi.AnnualitaCIF = '0000'"));
    const double conta = rs->field(0).numberValue();
    rs->close();
    return conta > 0;
}
