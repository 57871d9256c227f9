#include "menu/ReceiptsMerge.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "core/ReceiptsConnection.h"
#include "maintenance/UnmanagedDossiers.h"
#include "platform/base/AppError.h"
#include "platform/db/Database.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "receipts/WorkTables.h"

#include <QFile>
#include <QSet>

std::shared_ptr<kl::Database> g_dbVX7310Sorgente;

namespace receipts_merge {

const QString kAltriUtenti = QStringLiteral("Attenzione: altri utenti sono connessi alla base dati di VX7310.");

bool inUso(const kl::AppError& e) { return e.number() == 3356 || e.number() == 3045; }

// Appends the rows of `sorgente` to `destinazione`, field by position; rows
// the target refuses are left out when `saltaRifiutate`, else the error
// reaches the caller.
void copiaRighe(kl::Recordset& sorgente, kl::Recordset& destinazione, bool saltaRifiutate) {
    const int campi = destinazione.fieldCount();
    for (; !sorgente.eof(); sorgente.moveNext()) {
        try {
            destinazione.addNew();
            for (int i = 0; i < campi; ++i) destinazione.setField(i, sorgente.field(i));
            destinazione.update();
        } catch (const kl::AppError&) {
            if (destinazione.editMode() != kl::EditMode::None) destinazione.cancelUpdate();
            if (!saltaRifiutate) throw;
        }
    }
}

void apriEsclusiva(std::shared_ptr<kl::Database>& handle, const QString& percorso) {
    if (handle && handle->isOpen()) handle->close();
    handle.reset();
    handle = kl::Database::open(percorso, kl::OpenOptions::exclusiveWith(PasswordVX7310()));
}

}  // namespace receipts_merge

void CopiaTabellaDaSorgente(const QString& tabella) {
    kl::Database& destinazione = databaseAperto(g_dbVX7310);
    std::unique_ptr<kl::Recordset> righeDestinazione;
    std::unique_ptr<kl::Recordset> righeSorgente;
    try {
        righeDestinazione = destinazione.openRecordset(tabella, kl::RecordsetType::Dynaset);
        righeSorgente = databaseAperto(g_dbVX7310Sorgente).openRecordset(tabella, kl::RecordsetType::Dynaset);
    } catch (const kl::AppError&) {
        return;
    }
    kl::Transaction transazione(destinazione);
    receipts_merge::copiaRighe(*righeSorgente, *righeDestinazione, true);
    righeDestinazione->close();
    righeSorgente->close();
    transazione.commit();
}

bool CopiaTabellaSorgenteInTabella2(const QString& tabella) {
    kl::Database& destinazione = databaseAperto(g_dbVX7310);
    const QString copia = tabella + QStringLiteral("2");
    try {
        auto righeSorgente = databaseAperto(g_dbVX7310Sorgente)
                                 .openRecordset(QStringLiteral("Select * from ") + tabella, kl::RecordsetType::Dynaset);
        kl::Transaction transazione(destinazione);
        EliminaTabellaTemp(copia);
        destinazione.execute(QStringLiteral("SELECT * INTO %1 FROM %2 WHERE GrupOpe='K'").arg(copia, tabella),
                             kl::FailOnError);
        auto righeCopia = destinazione.openRecordset(copia, kl::RecordsetType::Dynaset);
        receipts_merge::copiaRighe(*righeSorgente, *righeCopia, false);
        righeCopia->close();
        righeSorgente->close();
        transazione.commit();
        return true;
    } catch (const kl::AppError&) {
        return false;
    }
}

QStringList PraticheInEntrambeLeBasiDati() {
    auto pratiche = [](const std::shared_ptr<kl::Database>& db) {
        QStringList elenco;
        auto rs = snapshotAperto(db, QStringLiteral("SELECT DISTINCT NumPratica FROM Corsi ORDER BY NumPratica"));
        for (; !rs->eof(); rs->moveNext()) elenco << kl::CStr(rs->field("NumPratica"));
        return elenco;
    };
    const QStringList sorgente = pratiche(g_dbVX7310Sorgente);
    const QStringList correnti = pratiche(g_dbVX7310);
    const QSet<QString> presenti(correnti.cbegin(), correnti.cend());
    QStringList comuni;
    for (const QString& p : sorgente)
        if (presenti.contains(p)) comuni << p;
    return comuni;
}

void UnificaBasiDatiMorvelli() {
    const QString titolo = QStringLiteral("BrumaSorgente");
    const QString cartella = kl::inProgramFolder(QStringLiteral("BrumaSorgente"));
    if (!QFile::exists(cartella + QStringLiteral("/KL5500.mdb"))) {
        kl::MsgBox(QStringLiteral("La base dati KL5500 Sorgente non è presente."), kl::vbInformation, titolo);
        return;
    }
    if (!QFile::exists(cartella + QStringLiteral("/TenutaDoc.mdb"))) {
        kl::MsgBox(QStringLiteral("La base dati VX7310 Sorgente non è presente."), kl::vbInformation, titolo);
        return;
    }
    try {
        receipts_merge::apriEsclusiva(g_dbVX7310Sorgente, cartella + QStringLiteral("/TenutaDoc.mdb"));
        receipts_merge::apriEsclusiva(g_dbVX7310, g_PathMdbVX7310);
    } catch (const kl::AppError& e) {
        if (!receipts_merge::inUso(e)) throw;
        kl::MsgBox(receipts_merge::kAltriUtenti, kl::vbInformation, titolo);
        return;
    }

    const QStringList comuni = PraticheInEntrambeLeBasiDati();
    if (!comuni.isEmpty()) {
        kl::MsgBox(QStringLiteral("Le seguenti pratiche sono presenti in entrambe le basi dati di VX7310:\r\n") +
                       comuni.join(QStringLiteral(", ")) + QStringLiteral("\r\nUnione non eseguita."),
                   kl::vbInformation, titolo);
        return;
    }

    for (const char* tabella :
         {"Corsi", "AziendeCorsi", "CorsiPartner", "CorsiVociDelega", "DiarioTrasmissioni", "Trasmessi"})
        CopiaTabellaDaSorgente(QLatin1String(tabella));
    kl::MsgBox(QStringLiteral("Tabelle Corsi copiate"));

    for (const char* tabella : {"ElencoGiustif", "GiustifSede", "GiustifCorsi"}) {
        if (!CopiaTabellaSorgenteInTabella2(QLatin1String(tabella)))
            kl::MsgBox(QStringLiteral("Impossibile copiare la tabella %1 nella tabella %1%2.")
                           .arg(QLatin1String(tabella), QStringLiteral("2")),
                       kl::vbExclamation, titolo);
    }
    kl::MsgBox(QStringLiteral("da valutare"));
}

void CancellaDatiPratiche() {
    const QString titolo = QStringLiteral("DEBUG-CancellaDatiPraticheMorvelli");
    if (kl::MsgBox(QStringLiteral("CONFERMA"), kl::vbYesNo, titolo) != kl::Answer::Yes) return;
    try {
        EliminaPraticheNonGestite();
    } catch (const kl::AppError& e) {
        if (receipts_merge::inUso(e))
            kl::MsgBox(receipts_merge::kAltriUtenti, kl::vbInformation, titolo);
        else
            kl::MsgBox(QStringLiteral("CancellaDatiPratiche - %1 - %2").arg(e.number()).arg(e.description()),
                       kl::vbCritical, titolo);
    }
}
