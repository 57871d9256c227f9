#include "consuntivo/CofinancingReplyFile.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/RecordLines.h"
#include "platform/base/TextFile.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

namespace {

const QString kTabella = QStringLiteral("TempPercAzienda");

void eliminaTabella(kl::Database& db) {
    auto tabelle = db.tableDefs();
    tabelle.refresh();
    if (tabelle.contains(kTabella)) db.execute(QStringLiteral("DROP TABLE TempPercAzienda"), kl::FailOnError);
}

void ricreaTempPercAzienda(kl::Database& db) {
    eliminaTabella(db);
    QStringList colonne;
    for (const char16_t* c : kTracciatoPercentualiCofinanziamento) colonne << QString::fromUtf16(c);
    db.execute(QStringLiteral("SELECT ") + colonne.join(QStringLiteral(", ")) +
                   QStringLiteral(" INTO TempPercAzienda FROM AziendeCorsi WHERE False"),
               kl::FailOnError);
    db.tableDefs().refresh();
}

}  // namespace

void EliminaTempPercAzienda() {
    eliminaTabella(databaseAperto(g_dbKL5500));
    databaseAperto(g_dbKL5500).tableDefs().refresh();
}

RigaPercentuale LeggiRigaPercentuale(const QString& riga) {
    ScomponiRecord(riga.trimmed());
    return {g_CampiRecord[0], g_CampiRecord[1], g_CampiRecord[2], g_CampiRecord[3], g_CampiRecord[4]};
}

QList<RigaPercentuale> LeggiRighePercentuali(const QStringList& righe) {
    kl::CInt(kl::Variant(int(righe.size())));
    QList<RigaPercentuale> lette;
    for (const QString& riga : righe) lette << LeggiRigaPercentuale(riga);
    return lette;
}

namespace {

// The rows of `righe` that `tiene` keeps, loaded into a new TempPercAzienda
// in one transaction.
int carica(const QList<RigaPercentuale>& righe, const std::function<void(int)>& dopoConteggio,
           const std::function<void()>& dopoRiga) {
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(db);
    ricreaTempPercAzienda(db);
    if (dopoConteggio) dopoConteggio(righe.size());
    if (righe.isEmpty()) {
        transazione.commit();
        return 0;
    }
    const auto rs = db.openRecordset(kTabella, kl::RecordsetType::Dynaset);
    for (const RigaPercentuale& r : righe) {
        const std::array<const QString*, 5> valori{&r.IdAttivita, &r.AzIpAddress, &r.AzCodice, &r.AzCompSubCodice,
                                                   &r.PercMinPrivato};
        rs->addNew();
        for (std::size_t i = 0; i < valori.size(); ++i)
            rs->setField(kTracciatoPercentualiCofinanziamento[i], kl::Variant(*valori[i]));
        rs->update();
        if (dopoRiga) dopoRiga();
    }
    rs->close();
    transazione.commit();
    return righe.size();
}

}  // namespace

int CaricaTempPercAzienda(const QString& percorso, const std::function<void(int)>& dopoConteggio,
                          const std::function<void()>& dopoRiga) {
    return carica(LeggiRighePercentuali(kl::textfile::readLines(percorso)), dopoConteggio, dopoRiga);
}

CaricamentoPercentuali CaricaTempPercAziendaAttivita(const QString& percorso, qint32 IdAttivita) {
    CaricamentoPercentuali esito;
    QList<RigaPercentuale> tenute;
    for (const RigaPercentuale& r : LeggiRighePercentuali(kl::textfile::readLines(percorso))) {
        if (kl::CLng(kl::Variant(r.IdAttivita.trimmed())) == IdAttivita)
            tenute << r;
        else
            ++esito.altreAttivita;
    }
    esito.righe = carica(tenute, {}, {});
    return esito;
}
