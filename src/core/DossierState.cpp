#include "core/DossierState.h"

#include "core/DossierKey.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

namespace {

// The column of the first row of the query, or Null without rows.
kl::Variant primoValoreSeEsiste(const QString& sql, const QString& campo) {
    const auto rs = snapshotLocale(sql);
    kl::Variant valore = rs->eof() ? kl::Variant::null() : rs->field(campo);
    rs->close();
    return valore;
}

// The working-context dossier's activities of the reported types.
int contaAttivitaRendicontate() {
    return contaRighe(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE ") + condizionePraticaCorrente() +
                      QStringLiteral(" AND TipoAttivita IN ") + g_TipoAttRendiconto);
}

// The same activities that have expenses in the working-context period.
int contaAttivitaConSpesePeriodo() {
    return contaRighe(
        QStringLiteral("SELECT DISTINCT Spese_Sostenute.IdAttivita FROM Spese_Sostenute INNER JOIN Corsi "
                       "ON Spese_Sostenute.IdAttivita = Corsi.IdAttivita WHERE ") +
        condizionePraticaCorrente(QStringLiteral("Corsi")) + QStringLiteral(" AND Spese_Sostenute.AnnoSolare = ") +
        QString::number(kl::CLng(kl::Variant(g_AnnoSolare))) + QStringLiteral(" AND Spese_Sostenute.Quadrimestre = ") +
        QString::number(g_QuadrimestreNum) + QStringLiteral(" AND Corsi.TipoAttivita IN ") + g_TipoAttRendiconto);
}

}  // namespace

bool RendicontoTrasmessoPratica(const QString& NumPratica) {
    return valoreVero(primoValoreSeEsiste(QStringLiteral("SELECT RendicontoTrasmesso FROM Corsi WHERE NumPratica = ") +
                                              sqlTesto(NumPratica),
                                          QStringLiteral("RendicontoTrasmesso")));
}

bool LeggiConsuntivoStampato(const QString& NumPratica) {
    return valoreS(primoValoreSeEsiste(QStringLiteral("SELECT ConsuntivoStampato FROM Rendiconti WHERE NumPratica = ") +
                                           sqlTesto(NumPratica),
                                       QStringLiteral("ConsuntivoStampato")));
}

EsitoTuttiGestiti VerificaTuttiGestiti() {
    try {
        const int attivita = contaAttivitaRendicontate();
        if (attivita == 0) return EsitoTuttiGestiti::NonTutte;
        return contaAttivitaConSpesePeriodo() == attivita ? EsitoTuttiGestiti::Tutte : EsitoTuttiGestiti::NonTutte;
    } catch (const kl::AppError& e) {
        kl::logError(e, QStringLiteral("Tutti_Gestiti"));
        kl::MsgBox(QStringLiteral("General (Tutti_Gestiti) - ") + e.numberAndDescription(), kl::vbCritical,
                   QStringLiteral("Contattare il V.M.T."));
        return EsitoTuttiGestiti::Errore;
    }
}

bool Tutti_Gestiti() { return VerificaTuttiGestiti() == EsitoTuttiGestiti::Tutte; }

kl::Variant LeggiNumInstall() {
    return primoValore(QStringLiteral("SELECT NumInstall FROM Installazione WHERE GrupOpe = ") + sqlTesto(g_GrupOpe) +
                           QStringLiteral(" AND Operatore = ") + QString::number(g_Operatore),
                       QStringLiteral("NumInstall"));
}
