#pragma once

#include "platform/base/Variant.h"

#include <QHash>
#include <QString>
#include <QtGlobal>

#include <optional>

class LettureChiusura;

// The private-funding rows a rebuild of a dossier's macro-items asks about
// for each of its activities (AttivitaConFontiPrivate, CalcolaContrPrivato580),
// read once for the dossier instead of four reads per activity.
//
// They join Centri_di_Costo, which every such question first writes (group
// 10 reset to a public group, AzzeraFontiPrivateGruppo10). So they are read
// at the first question made after a reset, never before: the reset sets
// the same value every time and nothing else a rebuild runs writes the
// tables read, so every later activity's own reads, made after its own
// reset, would find the same rows (an activity rolled back restores at most
// the state its own reset wrote again before it reads). When the reads fail
// each activity reads its own, and meets the failure as it always has.
class FontiPrivatePratica {
public:
    // The first approved private row of an activity (by group, item and
    // stage), the values as read.
    struct Finanziamento {
        kl::Variant allieviValore;
        kl::Variant totEuro;
    };

    // With `letture` (the dossier's closing rows, read before any reset)
    // the activities' codes and approved rows come from them: only the
    // declared rows and which groups are private are read here.
    explicit FontiPrivatePratica(QString numPratica, const LettureChiusura* letture = nullptr)
        : numPratica_(std::move(numPratica)), letture_(letture) {}

    // Called only after group 10 has been reset: reads the dossier's rows at
    // the first call. True when the answers below stand for the activity's
    // own reads (the reads succeeded and the activity is the dossier's).
    bool pronte(qint32 idAttivita);

    // Corsi.ConteggioContrPrivato as read.
    kl::Variant codiceConteggio(qint32 idAttivita) const { return codici_.value(idAttivita); }
    // Val_Att of the first declared private row (by year, period, group and
    // item); none when the activity has none.
    std::optional<kl::Variant> dichiarato(qint32 idAttivita) const;
    // nullptr when the activity has no approved private row.
    const Finanziamento* finanziamento(qint32 idAttivita) const;

private:
    void leggi();

    QString numPratica_;
    const LettureChiusura* letture_;
    enum class Stato { DaLeggere, Lette, Fallite } stato_ = Stato::DaLeggere;
    QHash<qint32, kl::Variant> codici_;
    QHash<qint32, kl::Variant> dichiarati_;
    QHash<qint32, Finanziamento> finanziamenti_;
};
