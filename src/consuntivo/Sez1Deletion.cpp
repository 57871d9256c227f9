#include "consuntivo/Sez1Deletion.h"

#include "calc/MaturatoGridTable.h"
#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

#include <QString>
#include <QStringList>

namespace {

void esegui(qint32 id, const QStringList& istruzioni) {
    const QString attivita = QStringLiteral(" WHERE IdAttivita = ") + QString::number(id);
    kl::Transaction t(*g_dbKL5500);
    for (const QString& istruzione : istruzioni) g_dbKL5500->execute(istruzione.arg(attivita), kl::FailOnError);
    t.commit();
}

const QString kRideterminato = QStringLiteral(" AND AnnoSolare = 0 AND Quadrimestre = 60");

}  // namespace

void CancellaRigheConsuntivo(qint32 IdAttivita, bool conRideterminato) {
    QStringList istruzioni{QStringLiteral("DELETE * FROM Consuntivi%1"),
                           QStringLiteral("DELETE * FROM TblMaturati%1"),
                           QStringLiteral("DELETE * FROM Riconosciuti%1"),
                           QStringLiteral("UPDATE AziendeCorsi SET NumAllievi = Null%1 AND StatoAvanzamento = 40"),
                           QStringLiteral("UPDATE AziendeCorsi SET NumAllievi = Null%1 AND StatoAvanzamento = 60"),
                           QStringLiteral("DELETE * FROM TblMaturatiAziende%1"),
                           QStringLiteral("DELETE * FROM ConsuntiviAttivita%1"),
                           QStringLiteral("DELETE * FROM ConsuntiviAzienda%1"),
                           QStringLiteral("DELETE * FROM RiconosciutiAttivita%1"),
                           QStringLiteral("DELETE * FROM RiconosciutiAzienda%1")};
    if (conRideterminato)
        istruzioni << QStringLiteral("DELETE * FROM Val_Att_e_Ore_Provvi%1") + kRideterminato
                   << QStringLiteral("DELETE * FROM Val_Att_e_Ore%1") + kRideterminato
                   << QStringLiteral("UPDATE Corsi SET RideterPubbRicon = Null%1");
    esegui(IdAttivita, istruzioni);
}

void CancellaRigheRiconosciuto(qint32 IdAttivita, RideterminatoCancellato rideterminato) {
    QStringList istruzioni{QStringLiteral("DELETE * FROM Riconosciuti%1"),
                           QStringLiteral("DELETE * FROM TblMaturati%1")};
    if (rideterminato != RideterminatoCancellato::nessuno)
        istruzioni << QStringLiteral("DELETE * FROM Val_Att_e_Ore_Provvi%1") + kRideterminato
                   << QStringLiteral("DELETE * FROM Val_Att_e_Ore%1") + kRideterminato
                   << QStringLiteral("UPDATE Corsi SET RideterPubbRicon = Null%1");
    if (rideterminato == RideterminatoCancellato::valoriEGriglie) {
        // A database where no maturato grid was computed yet has neither
        // table: they are made empty, so that there is nothing to delete.
        AssicuraTabelleGrdMaturatoQR();
        istruzioni << QStringLiteral("DELETE * FROM AziendeCorsiDichiarazioni%1 AND Quadrimestre = 60")
                   << QStringLiteral("DELETE * FROM TabGrdMaturatoQR_Provvi%1 AND Periodo = 60")
                   << QStringLiteral("DELETE * FROM TabGrdMaturatoQR%1 AND Periodo = 60");
    }
    esegui(IdAttivita, istruzioni);
}
