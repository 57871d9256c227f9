#pragma once

#include "maintenance/UnfinishedRunRecord.h"
#include "maintenance/closing/ClosingFiles.h"
#include "maintenance/closing/ReceiptsDownloadHold.h"

#include <QString>

#include <functional>

class FinestraServizi;
namespace kl {
class AppError;
}

// The safety net of the downloads that replace a dossier's data in both
// databases (the closing declaration, the transmitted consuntivo): the two
// database files are copied first and put back together when a step fails.

// The copies of a run: kept by the window after the run, reset by the next.
struct CopieScarico {
    QString CopiaVX7310;  // beside the receipts database
    QString CopiaKL5500;  // in the program folder
    bool CopieEseguite = false;
    // The receipts database held from the access check until the run ends
    // or both files are back (let go by RipristinaCopieScarico).
    PresaEsclusivaVX7310 tenuta;
};

// The name of a copy: `cartella`, "/", the dossier through SostituisciBarre,
// "-", `sigla` ("acqDPS99"), "-", `tipo` ("KL5500"), "-", today's date
// through SostituisciBarre, "-", the time as the program's Italian locale
// writes it ("09.05.07": a "." is valid in a file name), ".MDB".
QString NomeCopiaScarico(const QString& cartella, const QString& sigla, const QString& tipo);

// Both copies of the run `corsa` made: CopieEseguite, then the run's record
// beside them (RegistraCorsa, naming the copies and the live files), before
// its first change. A failure to write the record reaches the caller, who
// restores. The run removes the record when it completes (ConcludiCorsa);
// RipristinaCopieScarico removes it once both files are back.
void CopieScaricoEseguite(CopieScarico& copie, CorsaDueBasiDati corsa);

// Both databases put back from the copies, every handle closed first, the
// run's hold included; then KL5500.mdb is open again and g_cnVX7310 shared.
// The receipts database goes first, alone: it is the one another
// workstation may hold, and while one does ("Accesso a VX7310 non
// esclusivo", exclamation icon, Retry/Cancel) nothing has been put back,
// so that the two are never left one restored and one not. Retry tries
// again; Cancel, or any other failure, leaves both files as they are. A
// restore that did not succeed is said (critical icon, "Ripristino basi
// dati") with which file is back and which is not, and the run's record
// stays, so that the next start puts them back before the two files are
// used (a receipts database equal to its copy is the restore's own work).
// The run's commits are no longer marked from the start of the restore;
// the record follows the receipts database's counter once it is back, and a
// record that cannot be written keeps neither file from being put back.
// True when both files are back (the record gone).
bool RipristinaCopieScarico(CopieScarico& copie);

// The notice before a restore after a failed step ("Ripristino basi dati").
void AvvisoRipristinoBasiDati(const CopieScarico& copie);
// The notice before a restore after an unexpected error ("Ripristino base
// dati"; its parenthesis is left open, as the program always wrote it).
void AvvisoRipristinoPrecedente(const CopieScarico& copie);
// An unexpected error of a download ("Anomalia scarico DPS-chiusura",
// critical icon): the request's handling failed with this error.
void MostraAnomaliaScarico(const kl::AppError& errore);
// The same message ended by `esito` on a line of its own: what the failure
// left.
void MostraAnomaliaScaricoConEsito(const kl::AppError& errore, const QString& esito);

// The wait panel of the window that runs the download, for the loaders.
class AttesaDellaFinestra : public AttesaScarico {
public:
    explicit AttesaDellaFinestra(FinestraServizi& finestra) : finestra_(finestra) {}
    void mostra(const QString& didascalia) override;
    void nascondi() override;

private:
    FinestraServizi& finestra_;
};

// The wait panel hidden and the normal pointer back.
void FineScarico(FinestraServizi& finestra);

// The failure of a loading step `operazione`: its message ("Anomalia " +
// operazione; `causa`, when known, on the line before the advice to call the
// assistance, so that the user reports it), the restore notice, both
// databases put back from the copies,
// `spostaFileScartati` (the download's files filed as ".bad"), the wait
// panel hidden. The run restores once: a move of the files that fails
// after the restore is told as such ("Archiviazione file scaricati") and
// never leads to a second restore, by then with the receipts database let
// go.
void GestisciAnomaliaCaricamento(FinestraServizi& finestra, CopieScarico& copie, const QString& operazione,
                                 const std::function<void()>& spostaFileScartati, const QString& causa = QString());
