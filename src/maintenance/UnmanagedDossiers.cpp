#include "maintenance/UnmanagedDossiers.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/ReceiptsConnection.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

#include <QStringList>

namespace unmanaged_dossiers {

const QStringList kTabellePratica{"Corsi",     "Caratteristiche", "Pratica_Rata",         "Rendiconti",
                                  "Trasmessi", "Stampati",        "VerbaleSvincoloSaldo", "AAAnomaliaSpesa_35_6"};

const QStringList kTabelleAttivita{"CorsiCheckList",      "CorsiNumCheckList",    "AllieviIscrizioni",   "AziendeCorsi",
                                   "Consuntivi",          "ConsuntiviAttivita",   "ConsuntiviAzienda",   "DocentiCorsi",
                                   "Riconosciuti",        "RiconosciutiAttivita", "RiconosciutiAzienda", "TblMaturati",
                                   "TblMaturatiAttivita", "TblMaturatiAziende"};

void pulisciBaseDatiPrincipale(kl::Database& db) {
    for (const QString& tabella : kTabellePratica)
        db.execute(QStringLiteral("DELETE * FROM %1 WHERE NumPratica NOT IN (SELECT NumPratica FROM PraticheDaGestire)")
                       .arg(tabella),
                   kl::FailOnError);
    for (const QString& tabella : kTabelleAttivita)
        db.execute(QStringLiteral("DELETE * FROM %1 WHERE IdAttivita NOT IN (SELECT IdAttivita FROM Corsi)")
                       .arg(tabella),
                   kl::FailOnError);

    // The working context moves to the dossier of the first closing
    // declaration: its one row takes that dossier's key and keeps its year,
    // period and currency (the closing declaration's "C" is no working
    // period); no row is added. Without a closing declaration it is emptied.
    auto chiusura = db.openRecordset(QStringLiteral("SELECT GrupOpe, Operatore, CodDiret, AnnGest, NumPratica FROM "
                                                    "Trasmessi WHERE Quadrimestre = 'C'"),
                                     kl::RecordsetType::Snapshot);
    if (chiusura->eof()) {
        chiusura->close();
        db.execute(QStringLiteral("DELETE * FROM Impostazioni"), kl::FailOnError);
        return;
    }
    auto impostazioni = db.openRecordset(QStringLiteral("Impostazioni"), kl::RecordsetType::Dynaset);
    for (; !impostazioni->eof(); impostazioni->moveNext()) {
        impostazioni->edit();
        for (const char* colonna : {"GrupOpe", "Operatore", "CodDiret", "AnnGest", "NumPratica"})
            impostazioni->setField(colonna, chiusura->field(colonna));
        impostazioni->update();
    }
}

void pulisciBaseDatiRicevute(kl::Database& db) {
    const bool residuo = [&db] {
        for (const auto& tabella : db.tableDefs())
            if (tabella->name().compare(QLatin1String("DaCancellare"), Qt::CaseInsensitive) == 0) return true;
        return false;
    }();
    // A list left by an earlier run would make the new one impossible: it is
    // replaced.
    if (residuo) db.execute(QStringLiteral("DROP TABLE DaCancellare"), kl::FailOnError);
    db.execute(QStringLiteral("SELECT DISTINCT NumPratica INTO DaCancellare FROM Corsi "
                              "WHERE NumPratica NOT IN (SELECT NumPratica FROM PraticheDaGestire)"),
               kl::FailOnError);
    db.execute(QStringLiteral("DELETE * FROM Corsi WHERE NumPratica IN (SELECT NumPratica FROM DaCancellare)"),
               kl::FailOnError);
}

}  // namespace unmanaged_dossiers

// Each database changes in one transaction of its own, and the order of the
// two commits decides what a failure between them leaves: the main
// database is committed first. Should the receipts commit then fail, the
// receipts database is as it was, and running the clean-up again finds its
// dossiers still there, lists them in DaCancellare and removes them, while
// the main database's part finds nothing more to do. The other order would
// leave, after a failed main commit, receipts already cleaned, so that the
// next run would write an empty DaCancellare over the list of the dossiers
// it removed.
void EliminaPraticheNonGestite() {
    kl::Database& locale = databaseAperto(g_dbKL5500);
    if (g_dbVX7310 && g_dbVX7310->isOpen()) g_dbVX7310->close();
    g_dbVX7310 = kl::Database::open(g_PathMdbVX7310, kl::OpenOptions::exclusiveWith(PasswordVX7310()));
    try {
        kl::Transaction transazioneLocale(locale);
        unmanaged_dossiers::pulisciBaseDatiPrincipale(locale);
        kl::Transaction transazioneRicevute(*g_dbVX7310);
        unmanaged_dossiers::pulisciBaseDatiRicevute(*g_dbVX7310);
        transazioneLocale.commit();
        transazioneRicevute.commit();
    } catch (...) {
        g_dbVX7310->close();
        g_dbVX7310.reset();
        throw;
    }
    g_dbVX7310->close();
    g_dbVX7310.reset();
}
