#include "consuntivo/CofinancingReplyFile.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/RecordLines.h"
#include "core/ReplyFieldRefusal.h"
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

namespace {

// The value of field `indice` of the line last split, or the file refused
// naming the field.
template <class T>
T letto(const CampoLetto<T>& campo, std::size_t indice) {
    return ValoreDiRisposta(campo,
                            {QStringLiteral("CALCOLACOFINANZIAMENTO"),
                             QString::fromUtf16(kTracciatoPercentualiCofinanziamento[indice]), g_CampiRecord[indice]});
}

qint32 intero(std::size_t indice) {
    return static_cast<qint32>(letto(InteroDiRisposta(g_CampiRecord[indice], 0, kMassimoLong), indice));
}

}  // namespace

RigaPercentuale LeggiRigaPercentuale(const QString& riga) {
    ScomponiRecord(riga.trimmed());
    RigaPercentuale r;
    r.IdAttivita = intero(0);
    r.AzIpAddress = letto(TestoRichiestoDiRisposta(g_CampiRecord[1], 20), 1);
    r.AzCodice = intero(2);
    r.AzCompSubCodice = intero(3);
    r.PercMinPrivato = letto(PercentualeDiRisposta(g_CampiRecord[4]), 4);
    return r;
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
        const std::array<kl::Variant, 5> valori{kl::Variant::fromLong(r.IdAttivita), kl::Variant(r.AzIpAddress),
                                                kl::Variant::fromLong(r.AzCodice),
                                                kl::Variant::fromLong(r.AzCompSubCodice),
                                                kl::Variant::fromInteger(r.PercMinPrivato)};
        rs->addNew();
        for (std::size_t i = 0; i < valori.size(); ++i)
            rs->setField(kTracciatoPercentualiCofinanziamento[i], valori[i]);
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
        if (r.IdAttivita == IdAttivita)
            tenute << r;
        else
            ++esito.altreAttivita;
    }
    esito.righe = carica(tenute, {}, {});
    return esito;
}
