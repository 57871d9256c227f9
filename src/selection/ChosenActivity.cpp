#include "selection/ChosenActivity.h"

#include "core/Globals.h"
#include "core/FieldProcedures.h"
#include "core/LocalReads.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"

void LeggiAttivitaScelta(qint32 IdAttivita) {
    const auto rs = snapshotLocale(
        QStringLiteral("SELECT Corsi.TipoAttivita, Corsi.IdCorsoPadre, Componenti.Componente, "
                       "Componenti.Denominazione, Componenti.TipoCompo, Componenti.Indirizzo FROM Corsi LEFT JOIN "
                       "Componenti ON (Corsi.Componente = Componenti.Componente) AND (Corsi.Operatore = "
                       "Componenti.Operatore) AND (Corsi.GrupOpe = Componenti.GrupOpe) WHERE Corsi.IdAttivita = %1")
            .arg(IdAttivita));
    g_IdCorsoPadre = -1;
    g_Componente = -1;
    g_IndirizzoCorso.clear();
    if (rs->eof()) return;
    const kl::Variant padre = rs->field(QStringLiteral("IdCorsoPadre"));
    if (CampoInStringa(rs->field(QStringLiteral("TipoAttivita")), QStringLiteral("str")) == QLatin1String("I") &&
        !padre.isNull())
        g_IdCorsoPadre = kl::CLng(padre);
    const kl::Variant componente = rs->field(QStringLiteral("Componente"));
    if (!componente.isNull()) {
        g_Componente = kl::CInt(componente);
        g_IndirizzoCorso =
            CampoInStringa(rs->field(QStringLiteral("Denominazione")), QStringLiteral("str")).left(35) +
            QStringLiteral(" - ") + CampoInStringa(rs->field(QStringLiteral("TipoCompo")), QStringLiteral("str")) +
            QStringLiteral(" - ") + CampoInStringa(rs->field(QStringLiteral("Indirizzo")), QStringLiteral("str"));
    }
    rs->close();
}

QString TestoStatoDichiarazione(bool dichiarata) {
    return TestoStatoDichiarazione(dichiarata, g_QuadrimestreNum == 99);
}

QString TestoStatoDichiarazione(bool dichiarata, bool chiusura) {
    if (dichiarata)
        return chiusura ? QStringLiteral("DICHIARAZIONE DI CHIUSURA EFFETTUATA")
                        : QStringLiteral("DICHIARAZIONE COSTI EFFETTUATA");
    return chiusura ? QStringLiteral("DICHIARAZIONE DI CHIUSURA NON ANCORA EFFETTUATA")
                    : QStringLiteral("DICHIARAZIONE COSTI NON ANCORA EFFETTUATA");
}
