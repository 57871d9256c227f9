#pragma once

#include <memory>

namespace kl {
class Database;
}

// The receipts database held exclusively by an operation that changes both
// databases, from its access check on: while it is held nobody else can
// connect. The downloads that replace a dossier's data in both databases
// hold it until the run ends or both files have been put back, so the file
// that was copied is the file that a restore replaces and nobody reads or
// changes it half reloaded; the auditor request holds it from the check to
// the lock of the quote shares, so nobody takes it in between.
//
// The hold is a handle of its own: the run's other handles on the file
// (g_dbVX7310, g_cnVX7310) are opened and closed as the steps need, since
// the handles of one process never exclude each other.
class PresaEsclusivaVX7310 {
public:
    PresaEsclusivaVX7310() = default;
    PresaEsclusivaVX7310(PresaEsclusivaVX7310&& altra) noexcept;
    PresaEsclusivaVX7310& operator=(PresaEsclusivaVX7310&& altra) noexcept;
    PresaEsclusivaVX7310(const PresaEsclusivaVX7310&) = delete;
    PresaEsclusivaVX7310& operator=(const PresaEsclusivaVX7310&) = delete;
    ~PresaEsclusivaVX7310();

    // Takes over the exclusive connection that the access check
    // (VerificaAperturaDB) left open in g_cnVX7310, which is left empty:
    // the file is never free in between.
    void prendiDalControllo();
    // Lets the file go; nothing when it is not held.
    void rilascia() noexcept;

private:
    std::shared_ptr<kl::Database> presa_;
};
