#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class ContestoCaricamentoRend;
class FinestraRendiconti;

// The unit of work under which the downloaded final-report files are
// loaded: either every step lands in KL5500.mdb, or the database and the
// files go back to how they were and the user is told why.
namespace rendiconto {

// A file of the program folder and where it goes ("CARICATI\\RenCorsi.car").
struct Spostamento {
    QString file;
    QString destinazione;
};

struct UnitaCaricamento {
    // Names the unit in the failure text of an error that no step handled.
    QString nome;
    // Files that must be in the program folder before anything starts.
    QStringList richiesti;
    // The steps in their order, false at the first that fails (its reason in
    // ErroreCaricamento).
    std::function<bool(ContestoCaricamentoRend&)> passi;
    QList<Spostamento> dopoSuccesso;
    QList<Spostamento> dopoFallimento;
};

// Runs the unit on g_dbKL5500 (open on KL5500.mdb):
//  1. A required file missing: "Impossibile caricare i dati scaricati: non
//     sono presenti i file " + the missing names joined by ", " + "."
//     (title "CARICATX1 RENDICONTO", critical icon); nothing changes; false.
//  2. LblInf shows "Caricamento BaseDati in corso, attendere prego ...";
//     the database is closed, copied to kl5500.ren (a whole-file copy under
//     a temporary name; an older copy replaced) and reopened with the same
//     options (an error there reaches the caller with the database open
//     again).
//  3. The steps run in one transaction; an AppError or other error that no
//     step handled counts as a failure, with ErroreCaricamento `nome` + " -
//     " + number + " - " + description.
//  4. Success: committed, the files moved (SpostaFile) as dopoSuccesso
//     says, kl5500.ren deleted; true.
//  5. Failure: rolled back; the message "L' aggiornamento della base dati
//     non è andato a buon fine, verrà ripristinata la situazione iniziale.
//     Contattare il servizio di assistenza V.M.T. riportando questo
//     messaggio: " + ErroreCaricamento + " - 0" (critical icon), or, when
//     ErroreCaricamento is exactly "La pratica è già stata trasmessa.",
//     that text alone (information icon), title "CARICATX1 RENDICONTO";
//     the database closed, kept as BAD\kl5500.bad, kl5500.ren put back in
//     place of KL5500.mdb (copied beside it and renamed over it, so the
//     folder never lacks the database) and deleted, the files moved as
//     dopoFallimento says, the database reopened; false.
// The end of the program passes through with the transaction undone and
// kl5500.ren deleted.
bool caricaInUnita(FinestraRendiconti& finestra, const UnitaCaricamento& unita);

// A name of the program folder as it is on disk (letter case ignored).
QString fileProgramma(const QString& nome);

}  // namespace rendiconto
