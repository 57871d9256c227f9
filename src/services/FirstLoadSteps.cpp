#include "services/FirstLoadSteps.h"

#include "core/Globals.h"
#include "core/Processes.h"
#include "core/ProgramFolder.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "services/LoaderWindow.h"

void InizializzaImpostazioni(FinestraCaricamento& finestra) {
    kl::Database& db = *g_dbKL5500;
    auto operatore = db.openRecordset(QStringLiteral("Select GrupOpe, Operatore From Operatore Order By GrupOpe, "
                                                     "Operatore"),
                                      kl::RecordsetType::Snapshot);
    auto corsi = db.openRecordset(QStringLiteral("Select CodDiret, AnnGest, NumPratica From Corsi Order By AnnGest, "
                                                 "CodDiret, NumPratica"),
                                  kl::RecordsetType::Snapshot);
    if (operatore->eof()) return;
    kl::Transaction transazione(db);
    db.execute(QStringLiteral("DELETE FROM Impostazioni"), kl::FailOnError);
    finestra.mostraFile(QStringLiteral("Impostazioni"));
    finestra.mostraTabella(QStringLiteral("Impostazioni"));
    finestra.mostraRecord(QStringLiteral("-----"));
    auto impostazioni = db.openRecordset(QStringLiteral("Impostazioni"), kl::RecordsetType::Dynaset);
    impostazioni->addNew();
    impostazioni->setField(u"GrupOpe", operatore->field(u"GrupOpe"));
    impostazioni->setField(u"Operatore", operatore->field(u"Operatore"));
    impostazioni->setField(u"Quadrimestre", kl::Variant(QStringLiteral("1")));
    if (!corsi->eof()) {
        impostazioni->setField(u"AnnoSolare", corsi->field(u"AnnGest"));
        impostazioni->setField(u"CodDiret", corsi->field(u"CodDiret"));
        impostazioni->setField(u"AnnGest", corsi->field(u"AnnGest"));
        impostazioni->setField(u"NumPratica", corsi->field(u"NumPratica"));
        impostazioni->setField(u"Valuta", kl::Variant(QStringLiteral("EURO")));
    }
    impostazioni->update();
    impostazioni->close();
    transazione.commit();
}

void ArchiviaFileNonCaricati() {
    for (const char* nome : {"kl_oper", "kl_compo", "kl_corsi", "kl_spese", "kl_AziendeCorsi"}) {
        const QString base = QLatin1String(nome);
        SpostaFile(kl::inProgramFolder(base + QStringLiteral(".txt")),
                   kl::inProgramFolder(QStringLiteral("CAR\\") + base + QStringLiteral(".not")));
    }
}
