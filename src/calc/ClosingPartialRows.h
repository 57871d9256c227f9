#pragma once

#include "platform/db/TextAsReal.h"

#include <QList>
#include <QtGlobal>

#include <optional>

namespace partial_maturati_detail {
class RigheParziali;
}

// The partial rows (TblMaturatiParziali) of the one activity a dossier's
// recomputation is valuing, kept in memory instead of written into the
// scratch table and summed back from it: each amount as the table would
// hold it (its text, importoSql, read as SQLite reads it into the Double
// column), the sums of a macro-item the running totals in the order the
// rows were added, as SQLite's sum() adds the rows of the table's scan. An
// amount that is no finite number, or a library whose sum() adds otherwise,
// puts the activity's rows into the table (emptied first, as the
// recomputation empties it before each activity) and the activity is summed
// from there as before. On the open main database.
class ParzialiChiusura {
public:
    struct Somma {
        int codGruppoM;
        int codSpesaM;
        double totale;
    };

    explicit ParzialiChiusura(partial_maturati_detail::RigheParziali& tabella);
    ~ParzialiChiusura();
    ParzialiChiusura(const ParzialiChiusura&) = delete;
    ParzialiChiusura& operator=(const ParzialiChiusura&) = delete;

    // The next activity: no row yet, none in the table's stead. Until the
    // first call the rows go into the table as before (a caller that sums
    // them from there).
    void inizia(qint32 idAttivita);
    bool iniziata() const { return iniziata_; }
    void inserisci(qint32 idAttivita, int codGruppo, int codSpesa, int codGruppoM, int codSpesaM, double totSpesa);
    // The activity's rows are in the table (and are summed from there).
    bool inTabella() const { return inTabella_; }
    // Of the rows in memory: one per macro-item, in macro-item order.
    QList<Somma> somme() const;
    // The table as the recomputation would have left it with the rows
    // written there: emptied, then the activity's rows when `caricate`.
    void lasciaInTabella(bool caricate);

private:
    struct Riga {
        qint32 idAttivita;
        int codGruppo;
        int codSpesa;
        int codGruppoM;
        int codSpesaM;
        double totSpesa;
        double letto;
    };
    void scriviInTabella();

    partial_maturati_detail::RigheParziali& tabella_;
    std::optional<kl::TextAsReal> lettura_;
    QList<Riga> righe_;
    bool inTabella_ = false;
    bool iniziata_ = false;
};
