#pragma once

#include "rendiconto/RendLoadContext.h"

#include <QString>
#include <array>
#include <functional>

class AvanzamentoRendiconto;
namespace kl {
class Recordset;
}

// The shape every loader of the final-report files shares: its run (one
// transaction, the failure text, the "DEBUG" retry) and its walk over its
// file (line count, progress bar and caption, the record reader).
namespace rendiconto {

using Campi = std::array<QString, ContestoCaricamentoRend::kNumCampiRecordRend>;

// Whether and how a loader retries a failure in the "DEBUG" mode. The
// retry is bounded (platform/ui DebugRetry); the message comes before each
// new attempt.
struct RitentaInDebug {
    enum class Prova {
        Mai,             // no retry in any mode
        RigaDiComando,   // the command line is "DEBUG", as typed
        ModoEsecuzione,  // g_ModoEsecuzione is "DEBUG"
    };
    enum class Messaggio {
        Testo,        // `testo`, with OK (retry) and Cancel (fail)
        Descrizione,  // the error's description alone
        Errore,       // the failure text (ErroreCaricamento) alone
        Nessuno,      // nothing: the failure text is set and the run repeats
    };
    Prova prova = Prova::Mai;
    Messaggio messaggio = Messaggio::Testo;
    QString testo = QStringLiteral("RESUME");
};

// Runs a loader's body in one transaction of g_dbKL5500 (a savepoint inside
// the load's own unit of work): when the body raises an AppError the
// transaction is rolled back, ErroreCaricamento becomes `nome`, " - ", the
// number, " - " and the description, and the result is false. The body's
// own false (it sets its own text) rolls back too.
bool esegui(ContestoCaricamentoRend& contesto, const QString& nome, const RitentaInDebug& ritenta,
            const std::function<bool()>& corpo);

// How a loader walks its file.
struct Scorrimento {
    // LblInf2's caption; a null text leaves the caption of the step before.
    QString didascalia;
    // False: the bar keeps the maximum and value the step before left.
    bool dimensionaBarra = true;
    // Blanks at both ends of each line are removed before it is split.
    bool togliSpazi = false;
};

// The walk over the file `percorso` (a name of the program folder, letter
// case ignored, or a full path): reads its lines (a missing file raises 53;
// a line ends at CR LF, LF or CR; Windows-1252), sets PrgBar's maximum to
// their count (at least 1) and its value to 1, the caption, and repaints
// PanAttesa. Then for each line in order: splits it with
// ScomponiRecordRendiconti, advances the bar (avanzaBarra) and runs `riga`
// on the fields. Errors pass through.
void scorriFile(ContestoCaricamentoRend& contesto, const QString& percorso, const Scorrimento& modo,
                const std::function<void(const Campi& campi)>& riga);

// scorriFile whose `riga` may refuse a line (false: it has told why): the
// walk ends there, the lines after it unread, and gives false.
bool scorriFileFinoARifiuto(ContestoCaricamentoRend& contesto, const QString& percorso, const Scorrimento& modo,
                            const std::function<bool(const Campi& campi)>& riga);

// The frame of the transmitted consuntivo's loaders that count their lines
// first: opens `tabella` of g_dbKL5500 (a dynaset), walks `nomeFile`
// (scorriFile: the bar from 1 to the count, `didascalia`, lines split as
// read) and runs `riga` on the table and each line's fields. `riga` false
// ends the load there with false (it has told why). They share the failure
// label "CaricaAttAziR140" and, in the "DEBUG" run mode, show the failure
// text before running again.
bool caricaConConteggioR140(ContestoCaricamentoRend& contesto, const QString& nomeFile, const QString& tabella,
                            const QString& didascalia,
                            const std::function<bool(kl::Recordset& rs, const Campi& campi)>& riga);

// One more on PrgBar while its value is below its maximum, else the maximum.
void avanzaBarra(AvanzamentoRendiconto& avanzamento);

}  // namespace rendiconto
