#include "declaration/DeclarationLookups.h"

#include "consuntivo/ParentCourseHours.h"
#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "selection/DeclarationPresence.h"

namespace dichiarazione {

namespace {

QString periodo(const QString& tabella) {
    return QStringLiteral(" AND ") + tabella + QStringLiteral(".AnnoSolare = ") +
           QString::number(g_AnnoSolare.toInt()) + QStringLiteral(" AND ") + tabella +
           QStringLiteral(".Quadrimestre = ") + QString::number(g_QuadrimestreNum);
}

kl::Variant primoValore(const QString& sql) {
    const auto rs = snapshotAperto(g_dbKL5500, sql);
    const kl::Variant valore = rs->eof() ? kl::Variant::null() : rs->field(0);
    rs->close();
    return valore;
}

bool esiste(const QString& sql) {
    const auto rs = snapshotAperto(g_dbKL5500, sql);
    const bool trovata = !rs->eof();
    rs->close();
    return trovata;
}

}  // namespace

bool DichiarazionePresente() { return EsisteDichiarazionePeriodo(g_IdAttivita); }

bool DichiarazioneNonPresente() { return !DichiarazionePresente(); }

bool ValAttEOreCompilati() {
    const QString righe = QStringLiteral(
                              "SELECT Val_Att_e_Ore_Provvi.IdAttivita FROM Val_Att_e_Ore_Provvi INNER JOIN "
                              "Centri_di_Costo ON Val_Att_e_Ore_Provvi.Cod_Gruppo = Centri_di_Costo.Cod_Gruppo "
                              "WHERE Val_Att_e_Ore_Provvi.IdAttivita = ") +
                          QString::number(g_IdAttivita) + periodo(QStringLiteral("Val_Att_e_Ore_Provvi")) +
                          QStringLiteral(" AND Centri_di_Costo.Concorre_Calcolo = 'S'");
    if (esiste(righe + QStringLiteral(" AND Val_Att_e_Ore_Provvi.Val_Att IS NULL"))) return false;
    return !esiste(righe + QStringLiteral(" AND Val_Att_e_Ore_Provvi.Ore IS NULL"));
}

double CalcolaOreTotaliProvvi(qint32 IdAttivita) {
    return OreTotaliPeriodo(QStringLiteral("Val_Att_e_Ore_Provvi"), IdAttivita);
}

bool AttivitaPercorsiIndividuali(qint32 IdAttivita) {
    const kl::Variant nome =
        primoValore(QStringLiteral("SELECT DenCorso FROM Corsi WHERE IdAttivita = ") + QString::number(IdAttivita));
    // Exactly, letter case included: the engine's comparison ignores it.
    return !nome.isNull() && kl::CStr(nome) == QLatin1String("PERCORSI INDIVIDUALI");
}

bool RendicontoAttivitaTrasmesso(qint32 IdAttivita) {
    const kl::Variant trasmesso = primoValore(
        QStringLiteral("SELECT RendicontoTrasmesso FROM Corsi WHERE idAttivita=") + QString::number(IdAttivita));
    return !trasmesso.isNull() && kl::CBool(trasmesso);
}

}  // namespace dichiarazione
