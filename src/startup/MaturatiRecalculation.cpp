#include "startup/MaturatiRecalculation.h"

#include "calc/PartialMaturati.h"
#include "calc/StoredAmounts.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/RecordQueries.h"
#include "core/TextProcedures.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/DbConstants.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"

#include <vector>

namespace maturati_recalculation_detail {

struct AttivitaConMaturati {
    qint32 idAttivita = 0;
    quint8 codDiret = 0;
    QString annGest;
    QString decentrato;
};

std::vector<AttivitaConMaturati> attivitaConMaturati() {
    const auto rs = snapshotLocale(QStringLiteral(
        "SELECT DISTINCT TblMaturati.IdAttivita, Corsi.CodDiret, Corsi.AnnGest, Direttiva.Decentrato FROM "
        "(TblMaturati INNER JOIN Corsi ON TblMaturati.IdAttivita = Corsi.IdAttivita) INNER JOIN Direttiva ON "
        "(Corsi.CodDiret = Direttiva.CodDiret) AND (Corsi.AnnGest = Direttiva.AnnGest) ORDER BY "
        "TblMaturati.IdAttivita"));
    std::vector<AttivitaConMaturati> elenco;
    for (; !rs->eof(); rs->moveNext()) {
        const kl::Variant decentrato = rs->field(u"Decentrato");
        elenco.push_back({kl::CLng(rs->field(u"IdAttivita")), kl::CByte(rs->field(u"CodDiret")),
                          kl::CStr(rs->field(u"AnnGest")), decentrato.isNull() ? QString() : kl::CStr(decentrato)});
    }
    rs->close();
    return elenco;
}

// The working context's directive and year, put back however the run ends.
class DirettivaRicordata {
public:
    DirettivaRicordata() : codDiret_(g_CodDiret), annGest_(g_AnnGest) {}
    ~DirettivaRicordata() {
        g_CodDiret = codDiret_;
        g_AnnGest = annGest_;
    }
    DirettivaRicordata(const DirettivaRicordata&) = delete;
    DirettivaRicordata& operator=(const DirettivaRicordata&) = delete;

private:
    quint8 codDiret_;
    QString annGest_;
};

// A sum as TblMaturati stores it: "#####0.00" through the program's Format,
// then the decimal comma made a point for the statement.
QString totaleFormattato(const kl::Variant& somma) {
    if (somma.isNull()) return QStringLiteral("Null");
    return centesimiSql(somma);
}

void inserisciMaturato(kl::Database& db, const QString& id, int codGruppoM, int codSpesaM, const QString& totale) {
    db.execute(QStringLiteral("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (") +
                   id + QStringLiteral(", ") + QString::number(codGruppoM) + QStringLiteral(", ") +
                   QString::number(codSpesaM) + QStringLiteral(", ") + totale + QLatin1Char(')'),
               kl::FailOnError);
}

void sostituisciMaturati(qint32 idAttivita) {
    kl::Database& db = databaseAperto(g_dbKL5500);
    const QString id = QString::number(idAttivita);
    kl::Transaction transazione(db);
    db.execute(QStringLiteral("DELETE * FROM TblMaturati WHERE IdAttivita = ") + id, kl::FailOnError);
    bool gruppo17Scritto = false;
    {
        const auto gruppi =
            snapshotLocale(QStringLiteral("SELECT Cod_Gruppo_M, Cod_Spesa_M, Sum(Tot_Spesa) AS SommaDiTot_Spesa FROM "
                                          "TblMaturatiParziali WHERE IdAttivita = ") +
                           id + QStringLiteral(" GROUP BY Cod_Gruppo_M, Cod_Spesa_M"));
        for (; !gruppi->eof(); gruppi->moveNext()) {
            const int codGruppoM = kl::CLng(gruppi->field(u"Cod_Gruppo_M"));
            const int codSpesaM = kl::CLng(gruppi->field(u"Cod_Spesa_M"));
            inserisciMaturato(db, id, codGruppoM, codSpesaM, totaleFormattato(gruppi->field(u"SommaDiTot_Spesa")));
            if (codGruppoM == 17 && codSpesaM == 0) gruppo17Scritto = true;
        }
    }
    // The private contribution's macro-item is always there for an activity
    // with an approved group 17; the key allows one row of it.
    if (!gruppo17Scritto &&
        EsistonoRecord(QStringLiteral("SELECT IdAttivita FROM Corsi_Spese_Approvate WHERE IdAttivita = ") + id +
                       QStringLiteral(" AND Cod_Gruppo = 17")))
        inserisciMaturato(db, id, 17, 0, QStringLiteral("0"));
    transazione.commit();
}

// The loader of the partial maturati of a directive's layout: the closing
// maturati for "M", the approved budget for "P", none for any other.
bool (*caricatoreParziali(const QString& decentrato))() {
    if (decentrato == QLatin1String("M")) return &CaricaMaturatiParziali;
    if (decentrato == QLatin1String("P")) return &CaricaPreventiviParziali;
    return nullptr;
}

// Runs the activity's load in a transaction of its own, kept only when the
// load answers true: a load that stopped (its failure told) leaves no
// partial rows behind, and the activity's TblMaturati rows are not rebuilt
// from part of its items.
bool parzialiCaricati(bool (*carica)()) {
    kl::Transaction caricamento(databaseAperto(g_dbKL5500));
    if (!carica()) return false;
    caricamento.commit();
    return true;
}

}  // namespace maturati_recalculation_detail

void CaricaMaturatiFormattati() {
    try {
        maturati_recalculation_detail::sostituisciMaturati(g_IdAttivita);
    } catch (const kl::AppError& e) {
        kl::MsgBox(QStringLiteral("Errore in CaricaMaturatiFormattati ") + e.description(), kl::vbCritical,
                   QStringLiteral("ERRORE"));
    }
}

void RicalcolaMaturatiTutteAttivita() {
    const std::vector<maturati_recalculation_detail::AttivitaConMaturati> elenco =
        maturati_recalculation_detail::attivitaConMaturati();
    databaseAperto(g_dbKL5500).execute(QStringLiteral("DELETE * FROM TblMaturatiParziali"), kl::FailOnError);
    maturati_recalculation_detail::DirettivaRicordata direttiva;
    for (const maturati_recalculation_detail::AttivitaConMaturati& a : elenco) {
        g_IdAttivita = a.idAttivita;
        g_CodDiret = a.codDiret;
        g_AnnGest = a.annGest;
        const auto carica = maturati_recalculation_detail::caricatoreParziali(a.decentrato);
        if (carica && !maturati_recalculation_detail::parzialiCaricati(carica)) continue;
        CaricaMaturatiFormattati();
    }
}
