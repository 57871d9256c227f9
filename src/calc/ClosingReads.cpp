#include "calc/ClosingReads.h"

#include "calc/BoundReads.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using calc_bound_reads::snapshotDellaPratica;

// A code read as the whole number it holds; none for anything else (a
// text, a fraction, Null), which no whole number equals in a join.
std::optional<qint64> intero(const kl::Variant& valore) {
    switch (valore.type()) {
    case kl::Variant::Type::Byte:
    case kl::Variant::Type::Integer:
    case kl::Variant::Type::Long: return valore.integerValue();
    case kl::Variant::Type::Single:
    case kl::Variant::Type::Double: {
        const double numero = valore.doubleValue();
        if (std::trunc(numero) == numero && std::fabs(numero) < 2147483648.0) return qint64(numero);
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

// A row these reads cannot stand for exactly: the dossier's activities
// then read their own rows.
[[noreturn]] void rigaNonRappresentabile() {
    throw kl::AppError(kl::err::InvalidProcedureCall, QStringLiteral("Riga non rappresentabile"),
                       QStringLiteral("LettureChiusura"));
}

// A code of an item a join compares: its whole number.
qint64 codiceVoce(const kl::Variant& valore) {
    const std::optional<qint64> codice = intero(valore);
    if (!codice) rigaNonRappresentabile();
    return *codice;
}

// The row's activity and item: its first three columns.
std::pair<qint64, std::pair<qint64, qint64>> chiaveRiga(const kl::Variant& id, const kl::Variant& gruppo,
                                                        const kl::Variant& spesa) {
    return {kl::CLng(id), {codiceVoce(gruppo), codiceVoce(spesa)}};
}

}  // namespace

LettureChiusura::LettureChiusura(const QString& numPratica) {
    {
        const auto rs = snapshotDellaPratica(QStringLiteral("SELECT IdAttivita, DurataAnnOre, TipoAttivita, "
                                                            "ConteggioContrPrivato FROM Corsi WHERE NumPratica = "
                                                            "[pNumPratica]"),
                                             numPratica);
        for (; !rs->eof(); rs->moveNext()) {
            const qint32 id = kl::CLng(rs->field(0));
            // The activity's key: a course held twice would be joined twice.
            if (corsi_.contains(id)) rigaNonRappresentabile();
            attivita_.append(id);
            corsi_.insert(id, {rs->field(1), rs->field(2), rs->field(3)});
        }
        rs->close();
    }
    // The counting codes of the spending items, read whole (a short table)
    // rather than looked up for each declared row.
    QHash<std::pair<qint64, qint64>, kl::Variant> codici;
    {
        const auto rs = calc_bound_reads::
            snapshotLegato(QStringLiteral("SELECT Cod_Gruppo, Cod_Spesa, Cod_Conteggio FROM Centri_di_Costo_Spese"),
                           {});
        for (; !rs->eof(); rs->moveNext()) {
            const std::optional<qint64> gruppo = intero(rs->field(0));
            const std::optional<qint64> spesa = intero(rs->field(1));
            if (!gruppo || !spesa) continue;
            const std::pair<qint64, qint64> voce(*gruppo, *spesa);
            // An item held twice would give its declared rows twice.
            if (codici.contains(voce)) rigaNonRappresentabile();
            codici.insert(voce, rs->field(2));
        }
        rs->close();
    }
    // The activities' rows are searched by activity (the tables' keys lead
    // with it), so the reads grow with the dossier, not with the database.
    {
        // In each activity the order of its own read of the items, which is
        // also the year order in which an item's first declared row comes.
        // The rows of Qry_Val_Att_e_Ore, read from the tables it joins: the
        // same rows and values, since its join on Corsi (by its key) is made
        // with the activities read above, its join on Centri_di_Costo_Spese
        // (by its key, kept rows) with the codes read above, and its join on
        // Centri_di_Costo (kept rows, a unique key) gives no column read
        // here; but no view to expand, which made preparing the read cost
        // about what the read itself costs, and no look-up of two tables for
        // each row.
        const auto rs = snapshotDellaPratica(
            QStringLiteral("SELECT V.IdAttivita, V.Cod_Gruppo, V.Cod_Spesa, V.Val_Att, V.Ore FROM Val_Att_e_Ore AS V "
                           "INNER JOIN Quadrimestri AS P ON V.Quadrimestre = P.Quadrimestre WHERE V.IdAttivita IN "
                           "(SELECT IdAttivita FROM Corsi WHERE NumPratica = [pNumPratica]) AND V.Quadrimestre = 99 "
                           "ORDER BY V.IdAttivita, V.AnnoSolare, V.Cod_Gruppo, V.Cod_Spesa"),
            numPratica);
        // The columns by their place in the select, read once per row.
        qint64 ultima = 0;
        size_t* conta = nullptr;
        const size_t righe = size_t(std::max(rs->recordCount(), 0));
        voci_.reserve(righe);
        dichiarate_.reserve(righe);
        for (; !rs->eof(); rs->moveNext()) {
            kl::Variant gruppo = rs->field(1);
            kl::Variant spesa = rs->field(2);
            const Chiave chiave = chiaveRiga(rs->field(0), gruppo, spesa);
            const qint32 id = qint32(chiave.first);
            if (!conta || chiave.first != ultima) {
                // An activity's items come together, or not at all.
                if (vociAttivita_.contains(id)) rigaNonRappresentabile();
                conta = &vociAttivita_.insert(id, {voci_.size(), 0})->second;
                ultima = chiave.first;
            }
            ++*conta;
            voci_.push_back({std::move(gruppo), std::move(spesa), corsi_.value(id).tipoAttivita});
            const auto [dichiarata, prima] = dichiarate_.try_emplace(chiave);
            if (prima) {
                const auto codice = codici.constFind(chiave.second);
                dichiarata->second = {rs->field(3), rs->field(4),
                                      codice == codici.constEnd() ? kl::Variant::null() : *codice};
            }
        }
        rs->close();
    }
    {
        const auto rs =
            snapshotDellaPratica(QStringLiteral(
                                     "SELECT A.IdAttivita, A.Cod_Gruppo, A.Cod_Spesa, A.Euro, A.TotEuro, A.Ore_Spesa, "
                                     "A.Allievi_Valore FROM Corsi_Spese_Approvate AS A WHERE A.IdAttivita IN (SELECT "
                                     "IdAttivita FROM Corsi WHERE NumPratica = [pNumPratica]) ORDER BY A.IdAttivita, "
                                     "A.Cod_Gruppo, A.Cod_Spesa, A.StatoAvanzamentoSpesa"),
                                 numPratica);
        approvate_.reserve(size_t(std::max(rs->recordCount(), 0)));
        for (; !rs->eof(); rs->moveNext()) {
            const Chiave chiave = chiaveRiga(rs->field(0), rs->field(1), rs->field(2));
            const auto [approvata, prima] = approvate_.try_emplace(chiave);
            if (!prima) continue;
            approvata->second = {rs->field(3), rs->field(4), rs->field(5)};
            // The rows come by group: the first of an item is the first of
            // its group when the activity's last group is another.
            QList<PrimaDelGruppo>& prime = primeDeiGruppi_[qint32(chiave.first)];
            if (prime.isEmpty() || prime.constLast().codGruppo != chiave.second.first)
                prime.append({chiave.second.first, rs->field(6), rs->field(4)});
        }
        rs->close();
    }
}

const QList<LettureChiusura::PrimaDelGruppo>& LettureChiusura::primeDeiGruppi(qint32 idAttivita) const {
    static const QList<PrimaDelGruppo> nessuna;
    const auto trovate = primeDeiGruppi_.constFind(idAttivita);
    return trovate == primeDeiGruppi_.constEnd() ? nessuna : *trovate;
}

std::span<const LettureChiusura::Voce> LettureChiusura::voci(qint32 idAttivita) const {
    const auto trovate = vociAttivita_.constFind(idAttivita);
    if (trovate == vociAttivita_.constEnd()) return {};
    return std::span<const Voce>(voci_).subspan(trovate->first, trovate->second);
}

const LettureChiusura::Dichiarata* LettureChiusura::dichiarata(qint32 idAttivita, int codGruppo, int codSpesa) const {
    const auto trovata = dichiarate_.find({idAttivita, {codGruppo, codSpesa}});
    return trovata == dichiarate_.end() ? nullptr : &trovata->second;
}

partial_maturati_detail::RigheParziali& LettureChiusura::righeParziali() const {
    if (!righe_) righe_.emplace(QStringLiteral("TblMaturatiParziali"));
    return *righe_;
}

ParzialiChiusura& LettureChiusura::parziali() const {
    if (!parziali_) parziali_.emplace(righeParziali());
    return *parziali_;
}

const LettureChiusura::Approvata* LettureChiusura::approvata(qint32 idAttivita, int codGruppo, int codSpesa) const {
    const auto trovata = approvate_.find({idAttivita, {codGruppo, codSpesa}});
    return trovata == approvate_.end() ? nullptr : &trovata->second;
}
