#include "consuntivo/ParentCourseHours.h"

#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

double OreTotaliPeriodo(const QString& tabella, qint32 IdAttivita) {
    const QString t = tabella + QLatin1Char('.');
    return CampoInNumero(primoValoreONull(
        QStringLiteral("SELECT Sum(") + t + QStringLiteral("Ore) FROM ") + tabella +
        QStringLiteral(" INNER JOIN Centri_Di_Costo_Spese ON (") + t +
        QStringLiteral("Cod_Gruppo = Centri_Di_Costo_Spese.Cod_Gruppo) AND (") + t +
        QStringLiteral("Cod_Spesa = Centri_Di_Costo_Spese.Cod_Spesa) WHERE ") + t + QStringLiteral("IdAttivita = ") +
        QString::number(IdAttivita) + QStringLiteral(" AND ") + t + QStringLiteral("AnnoSolare = ") +
        QString::number(g_AnnoSolare.toInt()) + QStringLiteral(" AND ") + t + QStringLiteral("Quadrimestre = ") +
        QString::number(g_QuadrimestreNum) + QStringLiteral(" AND Centri_Di_Costo_Spese.Concorre_Totale_Ore = 'S'")));
}

double CalcolaOreCorsoPadre(qint32 IdAttivita, const QString& titolo, PadreVuoto padreVuoto) {
    const auto corso = snapshotLocale(QStringLiteral("SELECT IdCorsoPadre FROM Corsi WHERE IdAttivita = ") +
                                      QString::number(IdAttivita));
    const bool trovato = !corso->eof();
    const kl::Variant padre = trovato ? corso->field(0) : kl::Variant::null();
    corso->close();
    if (trovato && padre.isNull() && padreVuoto == PadreVuoto::ZeroOre) return 0;
    if (padre.isNull()) {
        kl::MsgBox(QStringLiteral("ANOMALIA: impossibile trovare il corso padre dell'intervento handicap "
                                  "selezionato. Contattare il servizio di assistenza V.M.T. riportando questo "
                                  "messaggio"),
                   kl::vbCritical, titolo);
        kl::EndProgram();
    }
    return OreTotaliPeriodo(QStringLiteral("Val_Att_e_Ore"), kl::CLng(padre));
}
