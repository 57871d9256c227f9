#include "startup/UnfinishedRunChoice.h"

#include "platform/base/AppError.h"
#include "platform/db/ChangeCounter.h"
#include "platform/db/CommitMark.h"
#include "platform/db/DbErrors.h"
#include "platform/db/FileHold.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <memory>

namespace {

struct Riga {
    StatoRicevute ricevute;
    SceltaAvvio conContatore;
    SceltaAvvio senzaContatore;
};

// A file equal to its copy, or unreadable, or gone, has nothing of anybody
// to lose whatever the record holds; the counter and the mark prove the run's
// own commits only to a record that holds the counter.
constexpr std::array<Riga, 6> kTabella{{
    {StatoRicevute::Mancante, SceltaAvvio::RipristinaEntrambe, SceltaAvvio::RipristinaEntrambe},
    {StatoRicevute::UgualeAllaCopia, SceltaAvvio::RipristinaEntrambe, SceltaAvvio::RipristinaEntrambe},
    {StatoRicevute::ComeLasciata, SceltaAvvio::RipristinaEntrambe, SceltaAvvio::LasciaSenzaContatore},
    {StatoRicevute::CommitDellaCorsa, SceltaAvvio::RipristinaEntrambe, SceltaAvvio::LasciaSenzaContatore},
    {StatoRicevute::Illeggibile, SceltaAvvio::AccantonaERipristinaEntrambe, SceltaAvvio::AccantonaERipristinaEntrambe},
    {StatoRicevute::Cambiata, SceltaAvvio::LasciaComeSono, SceltaAvvio::LasciaSenzaContatore},
}};

bool illeggibile(const kl::AppError& e) {
    return e.number() == kl::dberr::CorruptDatabase || e.number() == kl::dberr::UnrecognizedFormat;
}

}  // namespace

SceltaAvvio SceltaDellAvvio(FormaRegistro registro, StatoRicevute ricevute) {
    for (const Riga& riga : kTabella)
        if (riga.ricevute == ricevute)
            return registro == FormaRegistro::ConContatore ? riga.conContatore : riga.senzaContatore;
    return SceltaAvvio::LasciaComeSono;
}

StatoRicevute StatoDelleRicevute(const RegistroCorsa& r, const kl::db::FileHold& ricevute) {
    const QFileInfo file(r.vx7310);
    if (!file.exists() && !file.isSymLink()) return StatoRicevute::Mancante;
    // A journal beside it is a commit half written: it is played back when
    // the file is opened, so the bytes alone do not tell.
    if (!QFileInfo::exists(r.vx7310 + QStringLiteral("-journal")) && ricevute.sameBytesAs(r.copiaVX7310))
        return StatoRicevute::UgualeAllaCopia;
    std::optional<quint32> contatore;
    std::optional<kl::db::CommitMark> marca;
    try {
        contatore = ricevute.changeCounter();
        if (contatore && r.contatoreVX7310) marca = ricevute.lastCommitMark();
    } catch (const kl::AppError& e) {
        if (illeggibile(e)) return StatoRicevute::Illeggibile;
        throw;
    }
    // A file in WAL mode has been opened by another program since.
    if (!contatore || !r.contatoreVX7310) return StatoRicevute::Cambiata;
    // The last commit to the file is the run's, and nothing came after it.
    const bool ultimoDellaCorsa = marca && marca->owner == MarcaCorsa(r) && *contatore == marca->fromCounter + 1;
    if (*contatore == *r.contatoreVX7310) {
        // The counter alone goes back with a restore of the copy, and others'
        // commits can bring it up to the recorded one again: it is the run's
        // state when the run's last commit left it, or when the run had not
        // committed yet (the copy's counter, taken just before the record).
        const std::optional<quint32> dellaCopia = kl::db::committedChangeCounter(r.copiaVX7310);
        return ultimoDellaCorsa || (dellaCopia && *dellaCopia == *contatore) ? StatoRicevute::ComeLasciata
                                                                             : StatoRicevute::Cambiata;
    }
    if (*contatore == *r.contatoreVX7310 + 1 && ultimoDellaCorsa) return StatoRicevute::CommitDellaCorsa;
    return StatoRicevute::Cambiata;
}
