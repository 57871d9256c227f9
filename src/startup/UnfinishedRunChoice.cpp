#include "startup/UnfinishedRunChoice.h"

#include "platform/base/AppError.h"
#include "platform/db/ChangeCounter.h"
#include "platform/db/CommitMark.h"
#include "platform/db/DbErrors.h"
#include "platform/db/FileHold.h"
#include "platform/db/InterruptedWrite.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <memory>

namespace {

struct Riga {
    StatoRicevute ricevute;
    SceltaAvvio conContatore;
    SceltaAvvio senzaContatore;
    SceltaAvvio ricevuteGiaRipristinate;
};

// A file equal to its copy, or unreadable, or gone, has nothing of anybody
// to lose whatever the record holds; the counter and the mark prove the run's
// own commits, or that the file never got one, only to a record that holds
// the counter. Once the receipts database is back, any change to it is
// somebody else's on the file as it was before the run: it stays, and the
// local database still goes back. Where others committed after the run's
// own commits the files cannot tell which pair to keep: the user chooses,
// unless the run's last commit is among them: the pair is then the run's end,
// others' work after it. A record of the previous version never has one.
constexpr std::array<Riga, 8> kTabella{{
    {StatoRicevute::Mancante, SceltaAvvio::RipristinaEntrambe, SceltaAvvio::RipristinaEntrambe,
     SceltaAvvio::RipristinaEntrambe},
    {StatoRicevute::UgualeAllaCopia, SceltaAvvio::RipristinaEntrambe, SceltaAvvio::RipristinaEntrambe,
     SceltaAvvio::RipristinaEntrambe},
    {StatoRicevute::ComeLasciata, SceltaAvvio::RipristinaEntrambe, SceltaAvvio::ChiediSenzaContatore,
     SceltaAvvio::RipristinaEntrambe},
    {StatoRicevute::CommitDellaCorsa, SceltaAvvio::RipristinaEntrambe, SceltaAvvio::ChiediSenzaContatore,
     SceltaAvvio::RipristinaSoloLocale},
    {StatoRicevute::Illeggibile, SceltaAvvio::AccantonaERipristinaEntrambe, SceltaAvvio::AccantonaERipristinaEntrambe,
     SceltaAvvio::AccantonaERipristinaEntrambe},
    {StatoRicevute::SenzaCommitDellaCorsa, SceltaAvvio::RipristinaSoloLocale, SceltaAvvio::ChiediSenzaContatore,
     SceltaAvvio::RipristinaSoloLocale},
    {StatoRicevute::UltimoCommitDellaCorsa, SceltaAvvio::TerminataNeiFile, SceltaAvvio::ChiediSenzaContatore,
     SceltaAvvio::RipristinaSoloLocale},
    {StatoRicevute::Cambiata, SceltaAvvio::ChiediComeProcedere, SceltaAvvio::ChiediSenzaContatore,
     SceltaAvvio::RipristinaSoloLocale},
}};

// The same last commit mark, or none in either.
bool stessaMarca(const std::optional<kl::db::CommitMark>& a, const std::optional<kl::db::CommitMark>& b) {
    if (!a || !b) return !a && !b;
    return a->owner == b->owner && a->fromCounter == b->fromCounter;
}

bool illeggibile(const kl::AppError& e) {
    return e.number() == kl::dberr::CorruptDatabase || e.number() == kl::dberr::UnrecognizedFormat;
}

// Whether the local database of the record `r` holds the run's last commit
// with nothing after it (only the run commits to it). A journal beside it is
// played back first, as for the receipts database; a file that cannot be
// read proves nothing.
bool ultimoCommitNelLocale(const RegistroCorsa& r) {
    if (r.copiaKL5500.isEmpty() || !QFileInfo(r.kl5500).isFile()) return false;
    try {
        kl::db::recoverInterruptedWrite(r.kl5500);
        const std::optional<kl::db::CommitMark> marca = kl::db::lastCommitMark(r.kl5500);
        const std::optional<quint32> contatore = kl::db::committedChangeCounter(r.kl5500);
        return marca && contatore && marca->owner == MarcaUltimoCommitCorsa(r) && *contatore == marca->fromCounter + 1;
    } catch (const kl::AppError&) {
        return false;
    }
}

}  // namespace

SceltaAvvio SceltaDellAvvio(FormaRegistro registro, StatoRicevute ricevute) {
    for (const Riga& riga : kTabella) {
        if (riga.ricevute != ricevute) continue;
        switch (registro) {
        case FormaRegistro::ConContatore: return riga.conContatore;
        case FormaRegistro::SenzaContatore: return riga.senzaContatore;
        case FormaRegistro::RicevuteGiaRipristinate: return riga.ricevuteGiaRipristinate;
        }
    }
    return SceltaAvvio::ChiediComeProcedere;
}

StatoRicevute StatoDelleRicevute(const RegistroCorsa& r, const kl::db::FileHold& ricevute) {
    const QFileInfo file(r.vx7310);
    if (!file.exists() && !file.isSymLink()) return StatoRicevute::Mancante;
    std::optional<quint32> contatore;
    std::optional<kl::db::CommitMark> marca;
    try {
        // A journal beside it is a commit half written, which SQLite rolls
        // back at the first opening: the file is judged after that, as its
        // last commit left it. One that stays is no hot journal (nothing to
        // play back, or a writer at work, whose pages are not in the file
        // before its commit): the bytes are the committed state either way.
        kl::db::recoverInterruptedWrite(r.vx7310);
        if (ricevute.sameBytesAs(r.copiaVX7310)) return StatoRicevute::UgualeAllaCopia;
        contatore = ricevute.changeCounter();
        // The mark is read whatever the record's form: reading it reads the
        // schema, which an intact header does not prove readable.
        if (contatore) marca = ricevute.lastCommitMark();
    } catch (const kl::AppError& e) {
        if (illeggibile(e)) return StatoRicevute::Illeggibile;
        throw;
    }
    // A file in WAL mode has been opened by another program since.
    if (!contatore || !r.contatoreVX7310) return StatoRicevute::Cambiata;
    // The run's last commit went to the receipts database, or to the local
    // one after all its commits to the receipts database (whose last mark is
    // then the run's: its copy was not put back since). Others' commits to
    // the receipts database after it leave the mark as it was.
    // A record that says the run was putting its copies back takes no
    // commit for its end.
    if (r.stato != StatoCorsa::RipristinoDellaCorsa && marca &&
        (marca->owner == MarcaUltimoCommitCorsa(r) || (marca->owner == MarcaCorsa(r) && ultimoCommitNelLocale(r))))
        return StatoRicevute::UltimoCommitDellaCorsa;
    // The last commit to the file is the run's (its last among them), and
    // nothing came after it.
    const bool ultimoDellaCorsa = marca &&
                                  (marca->owner == MarcaCorsa(r) || marca->owner == MarcaUltimoCommitCorsa(r)) &&
                                  *contatore == marca->fromCounter + 1;
    if (*contatore == *r.contatoreVX7310) {
        // The counter alone goes back with a restore of the copy, and others'
        // commits can bring it up to the recorded one again: it is the run's
        // state when the run's last commit left it, or when the run had not
        // committed yet (the copy's counter, taken just before the record).
        const std::optional<quint32> dellaCopia = kl::db::committedChangeCounter(r.copiaVX7310);
        if (ultimoDellaCorsa || (dellaCopia && *dellaCopia == *contatore)) return StatoRicevute::ComeLasciata;
    }
    // Past the recorded counter by the run's commits alone: while the run
    // held the file nobody else committed, and the last commit is the run's
    // with nothing after it (the record is not written again after each).
    if (*contatore > *r.contatoreVX7310 && ultimoDellaCorsa) return StatoRicevute::CommitDellaCorsa;
    // Every commit of the run writes its mark, and others' commits leave the
    // mark as it was: the mark of the copy, taken before the run began, still
    // there says no marked commit came since, the run's included. The file
    // then holds others' work alone (on the copy's content, or on the copy
    // put back by the run's own restore).
    try {
        if (stessaMarca(marca, kl::db::lastCommitMark(r.copiaVX7310))) return StatoRicevute::SenzaCommitDellaCorsa;
    } catch (const kl::AppError& e) {
        // A copy that cannot be read proves nothing: the start checked it
        // whole before.
        if (!illeggibile(e)) throw;
    }
    return StatoRicevute::Cambiata;
}
