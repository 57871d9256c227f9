#include "maintenance/SuppressedDossiers.h"

#include "core/Globals.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"

#include <QList>
#include <QSet>

namespace {

// The tables whose rows belong to one activity, in the order they are
// emptied of a suppressed activity.
const char* const kTabelleAttivita[] = {
    "Corsi_Spese_Approvate", "Spese_Sostenute", "Spese_Sostenute_SEDEGIUST", "Val_Att_e_Ore", "Consuntivi",
    "Riconosciuti",          "TblMaturati",     "TblMaturatiParziali",       "TblStMaturati", "AllieviIscrizioni",
    "DocentiCorsi",
};

const char* const kColonneChiavePratica[] = {"GrupOpe", "Operatore", "CodDiret", "AnnGest", "NumPratica"};

struct ChiavePratica {
    QList<kl::Variant> valori;  // GrupOpe, Operatore, CodDiret, AnnGest, NumPratica
    QString numPratica;
    // Equal keys give equal texts; a Null value equals only Null.
    QString confronto;
};

ChiavePratica chiaveDellaRiga(const kl::Recordset& rs) {
    ChiavePratica chiave;
    for (const char* colonna : kColonneChiavePratica) {
        const kl::Variant valore = rs.field(colonna);
        chiave.valori << valore;
        chiave.confronto += valore.isNull() ? QStringLiteral("\x01") : kl::CStr(valore);
        chiave.confronto += QChar(0x02);
    }
    chiave.numPratica = chiave.valori.at(4).isNull() ? QString() : kl::CStr(chiave.valori.at(4));
    return chiave;
}

// The distinct dossier keys of Corsi, in key order.
QList<ChiavePratica> pratichePresenti(kl::Database& db) {
    QList<ChiavePratica> pratiche;
    const auto rs = db.openRecordset(QStringLiteral("SELECT DISTINCT GrupOpe, Operatore, CodDiret, AnnGest, "
                                                    "NumPratica FROM Corsi ORDER BY GrupOpe, Operatore, CodDiret, "
                                                    "AnnGest, NumPratica"),
                                     kl::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) pratiche << chiaveDellaRiga(*rs);
    return pratiche;
}

QSet<QString> confronti(const QList<ChiavePratica>& pratiche) {
    QSet<QString> insieme;
    for (const ChiavePratica& p : pratiche) insieme.insert(p.confronto);
    return insieme;
}

void eliminaAttivitaSoppresse(kl::Database& db) {
    QList<qint32> soppresse;
    {
        const auto rs = db.openRecordset(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE CausaleSoppressione = 0"),
                                         kl::RecordsetType::Snapshot);
        for (; !rs->eof(); rs->moveNext()) soppresse << kl::CLng(rs->field(0));
    }
    for (const qint32 id : soppresse)
        for (const char* tabella : kTabelleAttivita)
            db.execute(QStringLiteral("DELETE * FROM %1 WHERE IdAttivita = %2").arg(QLatin1String(tabella)).arg(id),
                       kl::FailOnError);
    db.execute(QStringLiteral("DELETE * FROM Corsi WHERE CausaleSoppressione = 0"), kl::FailOnError);
}

enum class Contesto { Invariato, Riscritto, NessunaPratica };

// Points the one row of Impostazioni at a dossier that still exists when its
// own is gone: only its dossier key changes (year, period and currency
// stay); no row is ever added.
Contesto riparaContesto(kl::Database& db, const QList<ChiavePratica>& rimaste) {
    const auto impostazioni = db.openRecordset(QStringLiteral("Impostazioni"), kl::RecordsetType::Dynaset);
    if (impostazioni->eof()) return Contesto::Invariato;
    if (confronti(rimaste).contains(chiaveDellaRiga(*impostazioni).confronto)) return Contesto::Invariato;
    if (rimaste.isEmpty()) {
        impostazioni->close();
        db.execute(QStringLiteral("DELETE * FROM Impostazioni"), kl::FailOnError);
        db.execute(QStringLiteral("DELETE * FROM Operatore"), kl::FailOnError);
        db.execute(QStringLiteral("DELETE * FROM Componenti"), kl::FailOnError);
        return Contesto::NessunaPratica;
    }
    const ChiavePratica& prima = rimaste.first();
    impostazioni->edit();
    for (int i = 0; i < prima.valori.size(); ++i) impostazioni->setField(kColonneChiavePratica[i], prima.valori.at(i));
    impostazioni->update();
    return Contesto::Riscritto;
}

}  // namespace

void EliminaPraticheSoppresse() {
    kl::Database& db = *g_dbKL5500;
    QString elenco;
    Contesto contesto = Contesto::Invariato;
    {
        kl::Transaction transazione(db);
        const QList<ChiavePratica> prima = pratichePresenti(db);
        eliminaAttivitaSoppresse(db);
        const QList<ChiavePratica> rimaste = pratichePresenti(db);
        const QSet<QString> presenti = confronti(rimaste);
        for (const ChiavePratica& p : prima)
            if (!presenti.contains(p.confronto)) elenco += QStringLiteral("- ") + p.numPratica + QStringLiteral("\r\n");
        if (!elenco.isEmpty()) contesto = riparaContesto(db, rimaste);
        transazione.commit();
    }
    if (elenco.isEmpty()) return;
    kl::MsgBox(QStringLiteral("ATTENZIONE: le seguenti pratiche non sono più presenti nella base dati in quanto tutte "
                              "le loro attività formative risultavano soppresse e sono state eliminate:\r\n\r\n") +
                   elenco,
               kl::vbInformation, QStringLiteral("KL5500"));
    if (contesto != Contesto::NessunaPratica) return;
    kl::MsgBox(QStringLiteral("Nessuna pratica è più presente nella base dati. Riavviare l'applicativo per scaricare "
                              "una pratica valida per la rendicontazione."),
               kl::vbInformation, QStringLiteral("KL5500"));
    kl::EndProgram();
}
