#include "selection/CourseSituation.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/ReportedActivityTypes.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

#include <QStringList>

namespace course_situation {

// The columns copied from Corsi, in the work table's order.
const QStringList& colonneCopiate() {
    static const QStringList colonne{QStringLiteral("IdAttivita"),    QStringLiteral("TipoAttivita"),
                                     QStringLiteral("IdCorsoPadre"),  QStringLiteral("IdCorsoPrincipale"),
                                     QStringLiteral("GrupOpe"),       QStringLiteral("Operatore"),
                                     QStringLiteral("ProgrAttivita"), QStringLiteral("AnnoInizio"),
                                     QStringLiteral("ProgrAccorp"),   QStringLiteral("CodDiret"),
                                     QStringLiteral("AnnGest"),       QStringLiteral("DenCorso")};
    return colonne;
}

bool dichiarazioneEffettuata(kl::Database& db, const kl::Variant& idAttivita, const PeriodoSituazione& periodo) {
    const auto spese = db.openRecordset(QStringLiteral("SELECT IdAttivita FROM Spese_Sostenute WHERE IdAttivita = ") +
                                            kl::CStr(idAttivita) + QStringLiteral(" AND AnnoSolare = ") +
                                            sqlNumero(kl::Val(periodo.annoSolare)) +
                                            QStringLiteral(" AND Quadrimestre = ") + QString::number(periodo.periodo),
                                        kl::RecordsetType::Snapshot);
    const bool trovata = !spese->eof();
    spese->close();
    return trovata;
}

}  // namespace course_situation

PeriodoSituazione PeriodoDaSceltaSelezion(const QString& numPratica, const QString& annoSolare,
                                          const QString& quadrimestre) {
    const int periodo = quadrimestre == QLatin1String("CHIUSURA") ? 99 : int(kl::Val(quadrimestre));
    return {numPratica, annoSolare, periodo};
}

PeriodoSituazione PeriodoDelContesto() { return {g_NumPratica, g_AnnoSolare, int(g_QuadrimestreNum)}; }

void RiempiSituazioneCorsi(const PeriodoSituazione& periodo) {
    kl::Database& db = databaseAperto(g_dbKL5500);
    const auto corsi =
        db.openRecordset(QStringLiteral("SELECT * FROM Corsi WHERE NumPratica = ") + sqlTesto(periodo.numPratica) +
                             QStringLiteral(" AND TipoAttivita IN ") + g_TipoAttRendiconto,
                         kl::RecordsetType::Snapshot);
    kl::Transaction transazione(db);
    db.execute(QStringLiteral("DELETE * FROM Situazione_Corsi"), kl::FailOnError);
    const auto situazione = db.openRecordset(QStringLiteral("Situazione_Corsi"), kl::RecordsetType::Dynaset);
    for (; !corsi->eof(); corsi->moveNext()) {
        situazione->addNew();
        for (const QString& colonna : course_situation::colonneCopiate())
            situazione->setField(colonna, corsi->field(colonna));
        const bool effettuata =
            course_situation::dichiarazioneEffettuata(db, corsi->field(QStringLiteral("IdAttivita")), periodo);
        situazione->setField(QStringLiteral("DichiarazioneCosti"),
                             kl::Variant(effettuata ? QStringLiteral("EFFETTUATA") : QStringLiteral("NON EFFETTUATA")));
        situazione->update();
    }
    situazione->close();
    corsi->close();
    transazione.commit();
}

QString IntestazioneDichiarazioneCosti(int periodo, bool elencoVuoto) {
    return periodo == 99 && !elencoVuoto ? QStringLiteral("Chiusura") : QStringLiteral("Dichiarazione Costi");
}

QString SorgenteSituazioneCorsi() { return QStringLiteral("SELECT * FROM Situazione_Corsi ORDER BY IdAttivita"); }

QString SorgenteSituazioneCorsiRend() {
    return QStringLiteral("SELECT * FROM QuerySituazioneCorsi WHERE GrupOpe = ") + sqlTesto(g_GrupOpe) +
           QStringLiteral(" AND Operatore = ") + QString::number(g_Operatore) + QStringLiteral(" AND CodDiret = ") +
           QString::number(g_CodDiret) + QStringLiteral(" AND AnnGest = ") + sqlTesto(g_AnnGest) +
           QStringLiteral(" AND NumPratica = ") + sqlTesto(g_NumPratica) + QStringLiteral(" AND IdAttivita IN ") +
           ElencoAttivitaPerTipo() + QStringLiteral(" ORDER BY IdAttivita");
}
