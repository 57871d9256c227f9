#include "menu/DeclaredAboveMaturato.h"

#include "calc/PeriodMaturato.h"
#include "calc/StoredAmounts.h"
#include "core/DatabaseHandles.h"
#include "core/DirectiveStructureMessage.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LireEuro.h"
#include "core/PlainTextPrint.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Recordset.h"

namespace declared_above_maturato {

QString periodoMaturato(bool chiusura) {
    return chiusura ? QStringLiteral("Rideterminato") : QStringLiteral("sull'intero anno");
}

// Euro of the declaration row of the working year and period; 0 without a
// row; Null stays Null.
kl::Variant dichiarato(qint32 idAttivita) {
    const int periodo = g_Quadrimestre == QLatin1String("C") ? 99 : g_Quadrimestre.toInt();
    const auto riga = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT Euro FROM Spese_Sostenute WHERE IdAttivita = "
                                                                "%1 AND AnnoSolare = %2 AND Quadrimestre = %3")
                                                     .arg(idAttivita)
                                                     .arg(g_AnnoSolare.toInt())
                                                     .arg(periodo));
    if (riga->eof()) return kl::Variant::fromDouble(0);
    return riga->field("Euro");
}

}  // namespace declared_above_maturato

QString TitoloDichiaratoSuperioreMaturato(bool chiusura) {
    return chiusura ? QStringLiteral("CONTROLLO ANOMALIE: Tot. Dichiarato > Tot. Maturato Pubblico Rideterminato")
                    : QStringLiteral("CONTROLLO ANOMALIE: Tot. Dichiarato > Tot. Maturato Pubblico Annuale");
}

QString AvvisoDichiaratoSuperioreMaturato(bool chiusura) {
    return QStringLiteral(
               "ATTENZIONE: per le seguenti attività formative è stato dichiarato un Totale Spese Sostenute "
               "superiore al Totale Maturato Pubblico ") +
           declared_above_maturato::periodoMaturato(chiusura) +
           QStringLiteral(". Questa situazione potrebbe non essere corretta.");
}

QString IntestazioneMaturato(bool chiusura) {
    return chiusura ? QStringLiteral("Tot. Maturato Pubblico Rideterminato")
                    : QStringLiteral("Tot. Maturato Pubblico Annuale");
}

QList<QStringList> ElencaDichiaratoSuperioreMaturato(const AvanzamentoElenco& avanzamento) {
    if (g_StrutturaProgetto != QLatin1String("S") && g_StrutturaProgetto != QLatin1String("N"))
        strutturaDirettivaNonGestita();
    const bool chiusura = g_QuadrimestreNum == 99;
    const int anno = g_AnnoSolare.toInt();
    const auto corsi =
        snapshotAperto(g_dbKL5500, QStringLiteral("SELECT * FROM Corsi WHERE NumPratica = ") + sqlTesto(g_NumPratica) +
                                       QStringLiteral(" AND TipoAttivita IN ") + g_TipoAttRendiconto);
    const QList<QStringList> righe =
        ElencaPerAttivita(*corsi, avanzamento, [&](const kl::Recordset& corso) -> std::optional<QStringList> {
            const qint32 id = static_cast<qint32>(corso.field("IdAttivita").numberValue());
            const QString tipo = CampoInStringa(corso.field("TipoAttivita"), QStringLiteral("str"));
            // Formatted with two decimals and read back: a half away from zero.
            const double maturato =
                centesimiFormato(chiusura ? CalcolaMaturatoPeriodo(id, anno, 99, tipo)
                                          : CalcolaMaturatoPeriodo2(id, anno, g_QuadrimestreNum, tipo));
            const kl::Variant euro = declared_above_maturato::dichiarato(id);
            if (euro.isNull() || !(euro.numberValue() > maturato)) return std::nullopt;
            return CelleAttivita(corso) << CellaImporto(euro.numberValue()) << CellaImporto(maturato);
        });
    corsi->close();
    return righe;
}

QString TestoStampaDichiaratoSuperioreMaturato(const QList<QStringList>& righe, bool chiusura) {
    const QString fine = QStringLiteral("\r\n");
    QString testo = QStringLiteral(
                        "ATTENZIONE: per le seguenti attività formative è stato dichiarato un Totale Spese "
                        "Sostenute (calcolato su tutti i quadrimestri ") +
                    fine + QStringLiteral("gestiti) superiore al Totale Maturato Pubblico ") +
                    declared_above_maturato::periodoMaturato(chiusura) +
                    QStringLiteral(". Questa situazione potrebbe non essere corretta.") + fine + fine;
    for (const QStringList& celle : righe) {
        QString dichiarato = QStringLiteral("Tot.Dichiar. ") + celle.value(4);
        QString maturato =
            (chiusura ? QStringLiteral("Tot.Matur.Rid. ") : QStringLiteral("Tot.Matur.Ann. ")) + celle.value(5);
        testo += PezziAttivita(celle, 11) + AllineaTesto(dichiarato, 32, QStringLiteral("dx")) + u' ' +
                 AllineaTesto(maturato, 35, QStringLiteral("dx")) + fine;
    }
    return testo;
}
