#pragma once

#include <QString>

#include <memory>

namespace kl {
class Database;
}

// The receipts database held exclusively by a download that replaces a
// dossier's data in both databases (the closing declaration, the
// transmitted consuntivo): from the access check until the run ends or both
// files have been put back, nobody else can connect. So the file that was
// copied is the file that a restore replaces, and nobody reads or changes
// it while it is half reloaded or while a message of the run is waiting.
//
// The hold is a handle of its own: the run's other handles on the file
// (g_dbVX7310, g_cnVX7310) are opened and closed as the steps need, since
// the handles of one process never exclude each other.
class PresaEsclusivaScarico {
public:
    PresaEsclusivaScarico() = default;
    PresaEsclusivaScarico(PresaEsclusivaScarico&& altra) noexcept;
    PresaEsclusivaScarico& operator=(PresaEsclusivaScarico&& altra) noexcept;
    PresaEsclusivaScarico(const PresaEsclusivaScarico&) = delete;
    PresaEsclusivaScarico& operator=(const PresaEsclusivaScarico&) = delete;
    ~PresaEsclusivaScarico();

    // Takes over the exclusive connection that the access check
    // (VerificaAperturaDB) left open in g_cnVX7310, which is left empty:
    // the file is never free in between.
    void prendiDalControllo();
    // Lets the file go; nothing when it is not held.
    void rilascia() noexcept;

private:
    std::shared_ptr<kl::Database> presa_;
};

// Lets the hold go when the scope of a run ends, however it ends.
class RilascioAFineScarico {
public:
    explicit RilascioAFineScarico(PresaEsclusivaScarico& tenuta) : tenuta_(tenuta) {}
    ~RilascioAFineScarico() { tenuta_.rilascia(); }
    RilascioAFineScarico(const RilascioAFineScarico&) = delete;
    RilascioAFineScarico& operator=(const RilascioAFineScarico&) = delete;

private:
    PresaEsclusivaScarico& tenuta_;
};

// The confirmation of such a download and its exclusive access, as both
// downloads ask them: the question titled `titolo` (Yes/No, no icon) whose
// first two lines are `prima` and `seconda`, then the lines both downloads
// share (the quote shares of the receipts database removed too, the copies
// of KL5500.mdb and TenutaDoc.mdb, nobody else connected, "Proseguire?");
// after Yes the access check (VerificaAperturaDB, which tells the user when
// others are connected), followed on a refusal by "Accesso a VX7310 non
// esclusivo". True with `tenuta` holding the file; false, nothing held,
// after No or a refusal.
bool ConfermaScaricoEsclusivo(const QString& titolo, const QString& prima, const QString& seconda,
                              PresaEsclusivaScarico& tenuta);

// The refusal of an exclusive access to the receipts database, in the
// words of those downloads: "Altri utenti sono connessi agli archivi di
// VX7310. E' necessario farli disconnettere prima di rieseguire
// l'operazione."
QString TestoAccessoNonEsclusivo();
// Its title, "Accesso a VX7310 non esclusivo".
QString TitoloAccessoNonEsclusivo();
