#pragma once

#include "calc/ClosingPartialRows.h"
#include "calc/PartialMaturatiSupport.h"
#include "platform/base/Variant.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

// The rows the closing maturato of a dossier's activities reads, read once
// for the whole dossier instead of three reads per item: a recomputation of
// every activity of a large dossier would otherwise open some four thousand
// reads. Each answer is the one the item's own read gives (the same source,
// the same order, the first row kept where the item's read keeps the first
// one), so a calculation given these reads writes what it writes without
// them. Valid while the rows read do not change (the span of one
// recomputation, which writes none of them).
class LettureChiusura {
public:
    // An item of an activity's closing declaration (Qry_Val_Att_e_Ore,
    // period 99, any year), in year and item order, with the activity's
    // type: the values as read.
    struct Voce {
        kl::Variant codGruppo;
        kl::Variant codSpesa;
        kl::Variant tipoAttivita;
    };
    // The declared row that counts for an item: its first year.
    struct Dichiarata {
        kl::Variant valAtt;
        kl::Variant ore;
        kl::Variant codConteggio;
    };
    // The approved row that counts for an item: its lowest stage.
    struct Approvata {
        kl::Variant euro;
        kl::Variant totEuro;
        kl::Variant oreSpesa;
    };

    // The first approved row (by item and stage) of one spending group of
    // an activity, the values as read.
    struct PrimaDelGruppo {
        qint64 codGruppo;
        kl::Variant allieviValore;
        kl::Variant totEuro;
    };

    // Reads the rows of the activities of the dossier (Corsi.NumPratica).
    // Database errors are raised, and so is a row the reads could not stand
    // for exactly (a code that is no whole number, a key held twice).
    explicit LettureChiusura(const QString& numPratica);

    // Whether the activity is one of the dossier's: only then do the
    // answers below stand for its reads.
    bool copre(qint32 idAttivita) const { return corsi_.contains(idAttivita); }
    // The dossier's activities in the order its own read of Corsi gives them.
    const QList<qint32>& attivita() const { return attivita_; }
    // Its closing items; none when it has no closing row.
    std::span<const Voce> voci(qint32 idAttivita) const;
    // nullptr when the item has no row.
    const Dichiarata* dichiarata(qint32 idAttivita, int codGruppo, int codSpesa) const;
    const Approvata* approvata(qint32 idAttivita, int codGruppo, int codSpesa) const;
    // DurataAnnOre as read (of a covered activity).
    kl::Variant durata(qint32 idAttivita) const { return corsi_.value(idAttivita).durata; }
    // ConteggioContrPrivato as read (of a covered activity).
    kl::Variant codiceContrPrivato(qint32 idAttivita) const { return corsi_.value(idAttivita).codiceContrPrivato; }
    // Its approved rows of each group, in group order; none when it has none.
    const QList<PrimaDelGruppo>& primeDeiGruppi(qint32 idAttivita) const;
    // The macro-item mapping (CdC_Ms) of the working context, read at its
    // first question and kept for every activity.
    partial_maturati_detail::MappaMacrovoci& mappa() const { return mappa_; }
    // The writer of the activities' rows of TblMaturatiParziali, made at
    // the first row written and kept for every activity.
    partial_maturati_detail::RigheParziali& righeParziali() const;
    // The activity's partial rows in memory, in the table's stead.
    ParzialiChiusura& parziali() const;

private:
    // The activity, and the item's group and number.
    using Chiave = std::pair<qint64, std::pair<qint64, qint64>>;
    struct Corso {
        kl::Variant durata;
        kl::Variant tipoAttivita;
        kl::Variant codiceContrPrivato;
    };
    QList<qint32> attivita_;
    QHash<qint32, Corso> corsi_;
    QHash<qint32, QList<PrimaDelGruppo>> primeDeiGruppi_;
    struct HashChiave {
        size_t operator()(const Chiave& c) const noexcept {
            return size_t((quint64(c.first) * 0x9E3779B97F4A7C15ULL) ^ (quint64(c.second.first) << 24) ^
                          quint64(c.second.second));
        }
    };
    // Every activity's items one after another (the read gives them by
    // activity), and where each activity's start and how many they are.
    std::vector<Voce> voci_;
    QHash<qint32, std::pair<size_t, size_t>> vociAttivita_;
    std::unordered_map<Chiave, Dichiarata, HashChiave> dichiarate_;
    std::unordered_map<Chiave, Approvata, HashChiave> approvate_;
    mutable partial_maturati_detail::MappaMacrovoci mappa_{QStringLiteral("CdC_Ms")};
    mutable std::optional<partial_maturati_detail::RigheParziali> righe_;
    mutable std::optional<ParzialiChiusura> parziali_;
};
