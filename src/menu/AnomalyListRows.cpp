#include "menu/AnomalyListRows.h"

#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/PlainTextPrint.h"
#include "platform/db/Recordset.h"

namespace anomaly_rows {

QString testoRifilato(const kl::Variant& valore) { return CampoInStringa(valore, QStringLiteral("str")).trimmed(); }

}  // namespace anomaly_rows

QStringList CelleAttivita(const kl::Recordset& corso) {
    return {anomaly_rows::testoRifilato(corso.field("ProgrAttivita")),
            anomaly_rows::testoRifilato(corso.field("AnnoInizio")),
            anomaly_rows::testoRifilato(corso.field("ProgrAccorp")),
            CampoInStringa(corso.field("DenCorso"), QStringLiteral("str"))};
}

QString PezziAttivita(const QStringList& celle, qint16 larghezzaNumero) {
    QString numero = celle.value(0);
    QString anno = celle.value(1);
    QString accorp = celle.value(2);
    QString denominazione = celle.value(3);
    return AllineaTesto(numero, larghezzaNumero, QStringLiteral("dx")) + QStringLiteral(" - ") +
           AllineaTesto(anno, 4, QStringLiteral("ct")) + QStringLiteral(" - ") +
           AllineaTesto(accorp, 3, QStringLiteral("ct")) + QStringLiteral("  ") +
           AllineaTesto(denominazione, 40, QStringLiteral("sx")) + QStringLiteral("  ");
}

int ContaRighe(kl::Recordset& righe) {
    if (righe.eof()) return 0;
    righe.moveLast();
    const int conteggio = righe.recordCount();
    righe.moveFirst();
    return conteggio;
}

QList<QStringList> ElencaPerAttivita(kl::Recordset& corsi, const AvanzamentoElenco& avanzamento,
                                     const std::function<std::optional<QStringList>(const kl::Recordset&)>& riga) {
    QList<QStringList> righe;
    const int conteggio = ContaRighe(corsi);
    if (avanzamento.impostaMassimo) avanzamento.impostaMassimo(conteggio > 0 ? conteggio : 1);
    for (; !corsi.eof(); corsi.moveNext()) {
        if (std::optional<QStringList> celle = riga(corsi)) righe << *celle;
        if (avanzamento.avanza) avanzamento.avanza();
    }
    return righe;
}

QString FiltroPeriodiContati(const QString& tabella) {
    if (g_QuadrimestreNum == 99)
        return QStringLiteral("%1.AnnoSolare = %2 AND %1.Quadrimestre = 99").arg(tabella).arg(g_AnnoSolare.toInt());
    return QStringLiteral("%1.Quadrimestre <> 99").arg(tabella);
}
