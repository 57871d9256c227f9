#include "selection/ProjectEmptyDeclaration.h"

#include "core/Globals.h"
#include "core/FieldProcedures.h"
#include "core/LocalReads.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "selection/DeclarationPresence.h"

namespace project_empty_declaration {

bool progettoStrutturato(qint32 IdAttivita) {
    const auto rs = snapshotLocale(
        QStringLiteral("SELECT Corsi.TipoAttivita, Direttiva.StrutturaProgetto FROM Corsi INNER JOIN Direttiva ON "
                       "(Corsi.CodDiret = Direttiva.CodDiret) AND (Corsi.AnnGest = Direttiva.AnnGest) WHERE "
                       "Corsi.IdAttivita = %1")
            .arg(IdAttivita));
    const bool progetto =
        !rs->eof() &&
        CampoInStringa(rs->field(QStringLiteral("TipoAttivita")), QStringLiteral("str")) == QLatin1String("P") &&
        CampoInStringa(rs->field(QStringLiteral("StrutturaProgetto")), QStringLiteral("str")) == QLatin1String("S");
    rs->close();
    return progetto;
}

}  // namespace project_empty_declaration

void PreparaDichiarazioneProgetto(qint32 IdAttivita) {
    if (!project_empty_declaration::progettoStrutturato(IdAttivita)) return;
    if (EsisteDichiarazionePeriodo(IdAttivita)) return;

    kl::Database& db = *g_dbKL5500;
    const QString periodo =
        QStringLiteral("%1, %2, %3").arg(IdAttivita).arg(kl::CLng(kl::Variant(g_AnnoSolare))).arg(g_QuadrimestreNum);
    kl::Transaction transaction(db);
    db.execute(QStringLiteral("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Importo, "
                              "Allievi_Maschi, Allievi_Femmine, Euro) VALUES (") +
                   periodo + QStringLiteral(", 0, 0, 0, 0)"),
               kl::FailOnError);
    db.execute(QStringLiteral("INSERT INTO Spese_Sostenute_SEDEGIUST (IdAttivita, AnnoSolare, Quadrimestre, "
                              "CodComSedeGiust, CapSedeGiust, IndirSedeGiust, PrefSedeGiust, TelSedeGiust) VALUES (") +
                   periodo + QStringLiteral(", '', '', '', '', '')"),
               kl::FailOnError);
    const auto voci = snapshotLocale(QStringLiteral("SELECT Cod_Gruppo, Cod_Spesa FROM Qry_Corsi_Spese_Approvate WHERE "
                                                    "IdAttivita = %1 AND NOT (Concorre_Calcolo = 'N')")
                                         .arg(IdAttivita));
    for (; !voci->eof(); voci->moveNext())
        db.execute(QStringLiteral("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, "
                                  "Cod_Spesa, Val_Att, Ore) VALUES (") +
                       periodo +
                       QStringLiteral(", %1, %2, 0, 0)")
                           .arg(kl::CLng(voci->field(QStringLiteral("Cod_Gruppo"))))
                           .arg(kl::CLng(voci->field(QStringLiteral("Cod_Spesa")))),
                   kl::FailOnError);
    voci->close();
    transaction.commit();
}
