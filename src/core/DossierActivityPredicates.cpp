#include "core/DossierActivityPredicates.h"

#include "core/ActivityLookups.h"
#include "core/Globals.h"
#include "core/IniProcedures.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"

#include <QStringList>

namespace {

QString attivitaPratica(const QString& numPratica) {
    return QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica = ") + sqlTesto(numPratica);
}

bool esiste(const QString& sql) { return contaRighe(sql) > 0; }

// The provinces whose dossiers must carry the characteristics of their
// courses: a setting of the installation, codes separated by commas.
QStringList provinceConCaratteristiche() {
    QStringList codici;
    const QStringList voci = LeggiINI(QStringLiteral("CONTROLLI PRATICHE"), QStringLiteral("PROVINCE_CARATTERISTICHE"))
                                 .split(QLatin1Char(','));
    for (const QString& voce : voci) {
        if (!voce.trimmed().isEmpty()) codici << voce.trimmed();
    }
    return codici;
}

}  // namespace

bool SoloInterventi() {
    const QString attivita = attivitaPratica(g_NumPratica);
    return contaRighe(attivita + QStringLiteral(" AND TipoAttivita = 'I'")) == contaRighe(attivita);
}

bool PraticaSenzaCorsiStrutturati() {
    return !esiste(attivitaPratica(g_NumPratica) + QStringLiteral(" AND AnnGest = ") + sqlTesto(g_AnnGest) +
                   QStringLiteral(" AND TipoAttivita <> 'P' AND CodPercorso <> 3"));
}

QString PraticaPadreMancante(const QString& NumPratica) {
    const auto rs = snapshotLocale(
        QStringLiteral("SELECT DISTINCT NumPraticaPadre FROM Corsi WHERE NumPratica = ") + sqlTesto(NumPratica) +
        QStringLiteral(" AND NumPraticaPadre NOT IN (SELECT NumPratica FROM Corsi WHERE NumPratica IS NOT NULL)"));
    QString elenco;
    for (; !rs->eof(); rs->moveNext()) {
        const QString padre = kl::CStr(rs->field(0));
        if (!padre.isEmpty()) elenco += QStringLiteral(", ") + padre;
    }
    rs->close();
    return elenco.mid(1);
}

bool EsistonoDecurtazioni() {
    return esiste(attivitaPratica(g_NumPratica) + QStringLiteral(" AND TipoAttivita IN ") + g_TipoAttRendiconto +
                  QStringLiteral(" AND Rendicontato = 'S' AND ImportoDecurtazioni > 0"));
}

bool EsistonoCorsiSenzaCaratteristiche(const QString& NumPratica) {
    if (!provinceConCaratteristiche().contains(LeggiProvPratica(NumPratica))) return false;
    return esiste(
        attivitaPratica(NumPratica) +
        QStringLiteral(" AND TipoAttivita = 'C' AND IdAttivita NOT IN (SELECT IdAttivita FROM Caratteristiche)"));
}

bool EsistonoSpeseApprovateNulle(const QString& NumPratica) {
    return esiste(QStringLiteral("SELECT Corsi_Spese_Approvate.IdAttivita FROM Corsi_Spese_Approvate INNER JOIN Corsi "
                                 "ON Corsi_Spese_Approvate.IdAttivita = Corsi.IdAttivita WHERE Corsi.NumPratica = ") +
                  sqlTesto(NumPratica) +
                  QStringLiteral(" AND Corsi_Spese_Approvate.StatoAvanzamentoSpesa = 18 AND "
                                 "Corsi_Spese_Approvate.Cod_Gruppo = 35 AND Corsi_Spese_Approvate.Cod_Spesa = 6 AND "
                                 "(Corsi_Spese_Approvate.Ore_Spesa = 0 OR Corsi_Spese_Approvate.Euro = 0)"));
}

bool EsistonoSpese17Duplicate(const QString& NumPratica) {
    return esiste(
        QStringLiteral("SELECT IdAttivita FROM Corsi_Spese_Approvate WHERE Cod_Gruppo = 17 AND IdAttivita IN (") +
        attivitaPratica(NumPratica) + QStringLiteral(") GROUP BY IdAttivita, Cod_Gruppo HAVING Count(*) > 1"));
}

bool EsistonoConsuntiviDuplicati(const QString& NumPratica) {
    return esiste(QStringLiteral("SELECT IdAttivita FROM Consuntivi WHERE Cod_Gruppo_M <> 17 AND IdAttivita IN (") +
                  attivitaPratica(NumPratica) +
                  QStringLiteral(") GROUP BY IdAttivita, Cod_Gruppo_M HAVING Count(*) > 1"));
}
