#pragma once

#include "calc/PartialMaturati.h"
#include "platform/base/AppError.h"
#include "platform/base/Variant.h"
#include "platform/db/RepeatedInsert.h"

#include <QHash>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <utility>

class LettureChiusura;

// What the loaders of the partial maturati share.
namespace partial_maturati_detail {

inline const QString kTitoloErrore = QStringLiteral("Contattare il servizio di assistenza V.M.T.");
inline const QString kTitoloErroreMessaggio =
    QStringLiteral("Contattare il servizio di assistenza V.M.T. riportando questo messaggio");
inline const QString kTitoloMappaMancante = QStringLiteral("Calcolo maturati sulle macrovoci di spesa a rendiconto");

// The first mapping row (lowest macro-item; several can match) of the item
// in `tabella` for the working-context directive and year: Cod_Gruppo_M and
// Cod_Spesa_M; nullopt when none.
std::optional<std::pair<int, int>> macrovoce(const QString& tabella, int codGruppo, int codSpesa);

// The same answers as macrovoce for one table, from the table's rows of
// the working-context directive and year read once, at the first question:
// a load asking for each of its items reads the mapping one time. For the
// span of one load (the mapping and the working context do not change).
class MappaMacrovoci {
public:
    explicit MappaMacrovoci(QString tabella) : tabella_(std::move(tabella)) {}
    std::optional<std::pair<int, int>> macrovoce(int codGruppo, int codSpesa);

private:
    QString tabella_;
    bool letta_ = false;
    // The first row of each item: its Cod_Gruppo_M and Cod_Spesa_M as read.
    QHash<std::pair<qint64, qint64>, std::pair<kl::Variant, kl::Variant>> prime_;
};

// Rows appended one after another to `tabella` (the six columns of
// TblMaturatiParziali), each stored, skipped or refused as its INSERT with
// the values written into the text (the amount with all its significant
// digits, importoSql), through one prepared statement (kl::RepeatedInsert):
// a recomputation writes a row per item of every activity of the dossier.
// With `failOnError` false a row the database refuses is skipped silently.
// On the open main database.
class RigheParziali {
public:
    explicit RigheParziali(const QString& tabella, bool failOnError = false);
    void inserisci(qint32 idAttivita, int codGruppo, int codSpesa, int codGruppoM, int codSpesaM, double totSpesa);

private:
    kl::RepeatedInsert righe_;
};

// The missing-mapping message (three lines, critical icon) with its title.
void macrovociMancanti(qint32 idAttivita, const QString& titolo);

// "<loader> - number - description", critical icon, with its title; with
// `oggetto`, what failed stands between: "<loader> - <oggetto> - number -
// description". Nothing for an error already told (kl::ToldError).
void erroreCaricamento(const QString& caricatore, const QString& titolo, const kl::AppError& errore,
                       const QString& oggetto = {});

// The maturato of one closing item: (IdAttivita, Cod_Gruppo, Cod_Spesa,
// TipoAttivita), in euro, unrounded.
using CalcoloVoce = std::function<double(qint32, int, int, const QString&)>;

// Appends to `tabella` (the six columns of TblMaturatiParziali) one row per
// closing item of the activity (Qry_Val_Att_e_Ore, period 99, any year),
// its amount by `calcolo`, mapped by CdC_Ms. `salta` is asked before each
// item: true leaves it out. A missing mapping stops with false, after the
// message when `titoloMancante` is not empty; the rows already written stay.
// Errors reach the caller.
// With `letture` covering the activity its items and the mapping come from
// them.
bool scriviChiusura(qint32 idAttivita, const QString& tabella, const CalcoloVoce& calcolo,
                    const std::function<bool()>& salta, const QString& titoloMancante,
                    const LettureChiusura* letture = nullptr);

// scriviChiusura into TblMaturatiParziali with CalcolaMaturatoPerTipo (year
// 0, period 99), in one transaction of KL5500.mdb: errors are shown under
// the loader's name and leave the table as it was (then `dopoErrore`).
bool caricaChiusura(const QString& caricatore, qint32 idAttivita, const std::function<bool()>& salta,
                    const QString& titoloMancante, const LettureChiusura* letture = nullptr,
                    DopoErrore dopoErrore = DopoErrore::Falso);

}  // namespace partial_maturati_detail
