#include "menu/RedownloadLists.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"

namespace redownload_lists {

QString righe(const QString& condizione) {
    const auto rs =
        snapshotAperto(g_dbKL5500,
                       QStringLiteral(
                           "SELECT Corsi.NumPratica, Corsi.CodDiret, Corsi.AnnGest, Direttiva.Descrizione FROM Corsi "
                           "INNER JOIN Direttiva ON (Corsi.CodDiret = Direttiva.CodDiret) AND (Corsi.AnnGest = "
                           "Direttiva.AnnGest) WHERE Corsi.RendicontoTrasmesso = False AND ") +
                           condizione +
                           QStringLiteral(
                               " GROUP BY Corsi.NumPratica, Corsi.CodDiret, Corsi.AnnGest, Direttiva.Descrizione "
                               "ORDER BY Corsi.NumPratica, Corsi.CodDiret, Corsi.AnnGest, Direttiva.Descrizione"));
    QString testo;
    for (; !rs->eof(); rs->moveNext())
        testo += QStringLiteral("- ") + kl::CStr(rs->field(0)) + QStringLiteral(", direttiva ") +
                 kl::CStr(rs->field(1)) + QLatin1Char(' ') + kl::CStr(rs->field(2)) + QStringLiteral(" - ") +
                 kl::CStr(rs->field(3)) + kACapo;
    rs->close();
    return testo;
}

}  // namespace redownload_lists

PraticheDaRiscaricare LeggiPraticheDaRiscaricare() {
    const QString intestazione =
        QStringLiteral("Per completare correttamente l'aggiornamento della procedura all'attuale ") + g_Versione +
        QStringLiteral(", è necessario riscaricare le seguenti pratiche:") + kACapo + kACapo;
    PraticheDaRiscaricare esito;
    const QString prima = redownload_lists::righe(
        QStringLiteral("Direttiva.Decentrato = 'P' AND Corsi.OreTeoria IS NULL AND Corsi.OrePratica IS NULL AND "
                       "Corsi.OreStage IS NULL"));
    if (!prima.isEmpty()) esito.elenco = intestazione + prima;
    const QString seconda = redownload_lists::righe(QStringLiteral("Corsi.Prov_Pratica = ''"));
    if (!seconda.isEmpty()) {
        if (esito.elenco.isEmpty()) esito.elenco = intestazione;
        esito.elenco += seconda;
    }
    esito.necessario = !esito.elenco.isEmpty();
    return esito;
}
