#include "calc/ShareSnapshots.h"

#include "calc/ClientCompanyShareState.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

#include <functional>

namespace share_snapshots_detail {

// A snapshot column: its name, the AziendeCorsiDichiarazioni column it is
// made from, and the value of element i (a QuotaCommittente or its
// coefficient variant) at position i.
struct Colonna {
    const char16_t* nome;
    const char* origine;
    std::function<kl::Variant(const QuotaCommittente&, int)> valore;
};

kl::Variant lungo(qint64 v) { return kl::Variant(v); }

const std::vector<Colonna>& colonneComuni() {
    static const std::vector<Colonna> c = {
        {u"Posizione", "IdAttivita", [](const QuotaCommittente&, int i) { return lungo(i); }},
        {u"IdAttivita", "IdAttivita", [](const QuotaCommittente& e, int) { return lungo(e.IdAttivita); }},
        {u"AzIpAddress", "AzIpAddress", [](const QuotaCommittente&, int) { return kl::Variant("PROD"); }},
        {u"AzCodice", "AzCodice", [](const QuotaCommittente& e, int) { return lungo(e.AzCodice); }},
        {u"AzCompSubCodice", "AzCompSubCodice",
         [](const QuotaCommittente& e, int) { return lungo(e.AzCompSubCodice); }},
        {u"AllAppTot", "NumAllievi", [](const QuotaCommittente& e, int) { return lungo(e.AllAppTot); }},
        {u"ContribPubblico", "ContribPubblico",
         [](const QuotaCommittente& e, int) { return kl::Variant(e.ContribPubblico); }},
        {u"ContribPubblico18", "ContribPubblico",
         [](const QuotaCommittente& e, int) { return kl::Variant(e.ContribPubblico18); }},
        {u"ContribPrivato18", "ContribPrivato",
         [](const QuotaCommittente& e, int) { return kl::Variant(e.ContribPrivato18); }},
        {u"PercMinPrivato18", "NumAllievi", [](const QuotaCommittente& e, int) { return lungo(e.PercMinPrivato18); }},
        {u"AllAppComm", "NumAllievi", [](const QuotaCommittente& e, int) { return lungo(e.AllAppComm); }},
        {u"PercMinPrivato40", "NumAllievi", [](const QuotaCommittente& e, int) { return lungo(e.PercMinPrivato40); }},
        {u"PercCof", "NumAllievi", [](const QuotaCommittente& e, int) { return kl::Variant(e.PercCof); }},
        {u"NumAll_60", "NumAllievi", [](const QuotaCommittente& e, int) { return lungo(e.NumAll_60); }},
        {u"NumAll_60rid", "NumAllievi", [](const QuotaCommittente& e, int) { return lungo(e.NumAll_60rid); }},
        {u"SpPubbAppTot", "ContribPrivato", [](const QuotaCommittente& e, int) { return kl::Variant(e.SpPubbAppTot); }},
        {u"SpPubbAppComm", "ContribPrivato",
         [](const QuotaCommittente& e, int) { return kl::Variant(e.SpPubbAppComm); }},
        {u"QtPubbRidComm", "ContribPrivato",
         [](const QuotaCommittente& e, int) { return kl::Variant(e.QtPubbRidComm); }},
        {u"RappFzPubbAppComm", "ContribPrivato",
         [](const QuotaCommittente& e, int) { return kl::Variant(e.RappFzPubbAppComm); }},
        {u"ContrPubbRidComm", "ContribPrivato",
         [](const QuotaCommittente& e, int) { return kl::Variant(e.ContrPubbRidComm); }},
        {u"ContrPrivRidComm", "ContribPrivato",
         [](const QuotaCommittente& e, int) { return kl::Variant(e.ContrPrivRidComm); }},
        {u"QtPrivRidComm", "ContribPrivato",
         [](const QuotaCommittente& e, int) { return kl::Variant(e.QtPrivRidComm); }},
        {u"QtPubbAppComm", "ContribPrivato",
         [](const QuotaCommittente& e, int) { return kl::Variant(e.QtPubbAppComm); }},
    };
    return c;
}

// Runs one step; a failure is passed over.
void passo(const std::function<void()>& azione) {
    try {
        azione();
    } catch (const kl::AppError&) {
    }
}

template <class Elemento>
void carica(const QString& tabella, const std::vector<Elemento>& vettore, int righe,
            const std::vector<std::pair<Colonna, std::function<kl::Variant(const Elemento&)>>>& aggiunte) {
    std::vector<const Colonna*> colonne;
    for (const Colonna& c : colonneComuni()) colonne.push_back(&c);
    for (const auto& a : aggiunte) colonne.push_back(&a.first);
    passo([&] {
        QString elenco;
        for (const Colonna* c : colonne) {
            if (!elenco.isEmpty()) elenco += QStringLiteral(", ");
            elenco += QLatin1String(c->origine) + QStringLiteral(" AS ") + QString::fromUtf16(c->nome);
        }
        databaseAperto(g_dbKL5500)
            .execute(QStringLiteral("SELECT ") + elenco + QStringLiteral(" INTO ") + tabella +
                         QStringLiteral(" FROM AziendeCorsiDichiarazioni WHERE IdAttivita = 123123"),
                     kl::FailOnError);
    });
    passo([&] { databaseAperto(g_dbKL5500).execute(QStringLiteral("Delete FROM ") + tabella, kl::FailOnError); });
    std::unique_ptr<kl::Recordset> rs;
    passo([&] { rs = databaseAperto(g_dbKL5500).openRecordset(tabella, kl::RecordsetType::Table); });
    // A table that could not be opened has no row to fill: the copy is
    // passed over like any other failed step.
    if (!rs) return;
    for (int i = 1; i <= righe; ++i) {
        // A row beyond the vector has nothing to copy (the caller passes the
        // vector's count).
        if (i > int(vettore.size())) break;
        const Elemento& e = vettore[std::size_t(i - 1)];
        passo([&] { rs->addNew(); });
        for (const Colonna& c : colonneComuni())
            passo([&] { rs->setField(QString::fromUtf16(c.nome), c.valore(e, i)); });
        for (const auto& a : aggiunte) passo([&] { rs->setField(QString::fromUtf16(a.first.nome), a.second(e)); });
        passo([&] { rs->update(); });
    }
    passo([&] { rs->close(); });
}

}  // namespace share_snapshots_detail

void CaricaFotoVettQuotePOST(quint8 righe) {
    using Aggiunta =
        std::pair<share_snapshots_detail::Colonna, std::function<kl::Variant(const QuotaCommittenteCoeff&)>>;
    const std::vector<Aggiunta> aggiunte = {
        {share_snapshots_detail::Colonna{u"RappDichCalc", "ContribPrivato", {}},
         [](const QuotaCommittenteCoeff& e) { return kl::Variant(e.RappDichCalc); }},
        {share_snapshots_detail::Colonna{u"TeoQtPrivComm", "ContribPrivato", {}},
         [](const QuotaCommittenteCoeff& e) { return kl::Variant(e.TeoQtPrivComm); }},
        {share_snapshots_detail::Colonna{u"SpRidComm", "ContribPrivato", {}},
         [](const QuotaCommittenteCoeff& e) { return kl::Variant(e.SpRidComm); }},
    };
    share_snapshots_detail::carica(QStringLiteral("FotoVettQuoteCommittentiPOST"),
                                   moduloQuote().VettQuoteCommittentiCoeff, righe, aggiunte);
    kl::MsgBox(QStringLiteral("TABELLA FotoVettQuoteCommittentiPOST caricata."), kl::vbOKOnly);
}

void CaricaFotoVettQuotePRE(quint8 righe) {
    share_snapshots_detail::carica<QuotaCommittente>(QStringLiteral("FotoVettQuoteCommittentiPRE"),
                                                     moduloQuote().VettQuoteCommittenti, righe, {});
}
