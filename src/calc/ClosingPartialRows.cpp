#include "calc/ClosingPartialRows.h"

#include "calc/PartialMaturatiSupport.h"
#include "calc/StoredAmounts.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "platform/db/Database.h"

#include <algorithm>
#include <cmath>

ParzialiChiusura::ParzialiChiusura(partial_maturati_detail::RigheParziali& tabella) : tabella_(tabella) {}

ParzialiChiusura::~ParzialiChiusura() = default;

void ParzialiChiusura::inizia(qint32) {
    iniziata_ = true;
    righe_.clear();
    inTabella_ = !kl::db::sumIsARunningTotal();
    if (inTabella_)
        databaseAperto(g_dbKL5500).execute(QStringLiteral("DELETE * FROM TblMaturatiParziali"), kl::FailOnError);
}

void ParzialiChiusura::scriviInTabella() {
    databaseAperto(g_dbKL5500).execute(QStringLiteral("DELETE * FROM TblMaturatiParziali"), kl::FailOnError);
    for (const Riga& r : righe_)
        tabella_.inserisci(r.idAttivita, r.codGruppo, r.codSpesa, r.codGruppoM, r.codSpesaM, r.totSpesa);
}

void ParzialiChiusura::inserisci(qint32 idAttivita, int codGruppo, int codSpesa, int codGruppoM, int codSpesaM,
                                 double totSpesa) {
    Riga riga{idAttivita, codGruppo, codSpesa, codGruppoM, codSpesaM, totSpesa, 0.0};
    if (!inTabella_ && !std::isfinite(totSpesa)) {
        // Its text is no number: the table decides what becomes of it.
        scriviInTabella();
        inTabella_ = true;
    }
    if (inTabella_) {
        tabella_.inserisci(idAttivita, codGruppo, codSpesa, codGruppoM, codSpesaM, totSpesa);
    } else {
        if (!lettura_) lettura_.emplace(databaseAperto(g_dbKL5500));
        riga.letto = lettura_->read(importoSql(totSpesa));
    }
    righe_.append(riga);
}

QList<ParzialiChiusura::Somma> ParzialiChiusura::somme() const {
    QList<Somma> somme;
    for (const Riga& r : righe_) {
        const auto dove = std::lower_bound(somme.begin(), somme.end(), r, [](const Somma& s, const Riga& riga) {
            return std::pair(s.codGruppoM, s.codSpesaM) < std::pair(riga.codGruppoM, riga.codSpesaM);
        });
        // SQLite's total starts from 0.0 and adds each row's value.
        if (dove == somme.end() || dove->codGruppoM != r.codGruppoM || dove->codSpesaM != r.codSpesaM)
            somme.insert(dove, Somma{r.codGruppoM, r.codSpesaM, 0.0 + r.letto});
        else
            dove->totale += r.letto;
    }
    return somme;
}

void ParzialiChiusura::lasciaInTabella(bool caricate) {
    if (!caricate) righe_.clear();
    scriviInTabella();
    inTabella_ = true;
}
