#pragma once

#include "core/RecordLayout.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class FinestraServizi;
namespace kl::db {
class FileHold;
}

// The flat-rate CIF quote-share branch of the context window's
// confirmation, run on the reloaded working context. It may end the
// program (EndProgram, KL5500.mdb closed first): when the dossier (final
// report not transmitted, auditor requested) keeps flat-rate shares of POR
// type 4 and the user agrees to restart ("Conferma chiusura applicativo."),
// or when its consuntivo per client company disagrees under directive 2
// ("Chiusura applicativo."). Then it runs the CIF coherence check
// (g_AvvisoIncoerenzaCIF) and, for a dossier with the flat-rate CIF whose
// amounts disagree, offers the realignment ("Correzione automatica CIF"):
// exclusive access to the receipts database (refused: "Accesso non
// ESCLUSIVO a VX7310", the branch gives AccessoNegato), a backup copy
// (CreaBackupVX7310), the download of the shares transmitted with the
// consuntivo, their re-creation, and the agreement check, the receipts
// database restored from the copy when the amounts still disagree.
// Otherwise the branch gives Riprendi, with g_cnVX7310 open shared.
enum class EsitoRamoCIF {
    Riprendi,       // the confirmation goes on with its last steps
    AccessoNegato,  // other users hold the receipts database: the confirmation ends, the window stays
};
EsitoRamoCIF RamoCIFSelezion(FinestraServizi& finestra);

// The file of the shares to re-create, in the program folder.
inline const QString kFileQuoteCIFCancellate = QStringLiteral("CANCELLATI_QQPP_CIF.txt");

// Downloads the flat-rate CIF shares of g_NumPratica from
// SCARICAR140QQPPcifFORFAIT (bridge, identity): query gruppo, codice,
// pratica, operazione=scarico, brina_id. The reply's container is saved in
// the program folder (DownloadContainer.h) after an earlier
// CANCELLATI_QQPP_CIF.txt is deleted. True when it was saved; False after a
// missing identity, a refused reply (the server's message shown) or a
// broken container. Any other error is shown as "number - description"
// (the program's title, no icon, normal pointer) and gives False; with the
// command line exactly "DEBUG" the box "RESUME" first offers to download
// again (a bounded number of times). No AppError leaves it.
bool ScaricaQuoteCIFForfait(FinestraServizi& finestra);

// The layout of a line of CANCELLATI_QQPP_CIF.txt (core/RecordLayout.h):
// the activity, the share's consuntivo amount in euro and its item, as the
// flat-rate CIF share (GiustifCorsi) was transmitted with the consuntivo.
inline constexpr auto kTracciatoQuoteCIFCancellate =
    kl::layout::tracciato<5>({{1, u"IDAttivita"}, {2, u"QuotaParteEuro"}, {5, u"CodVoceSpesa"}});

// One share to re-create, as a line of CANCELLATI_QQPP_CIF.txt gives it.
struct QuotaCIFDaRicreare {
    qint32 idAttivita = 0;
    QString importo;  // euro, a point as decimal separator, as received
    QString voce;     // the item code
};

// The lines of the file (outside input): each line a record line
// (ScomponiRecord) whose field 1 is a whole number (the activity), field 2
// the amount and field 5 the item code. nullopt when any line is not such a
// line (a blank line included), so that a file is taken whole or not at
// all. Sets g_CampiRecord.
std::optional<QList<QuotaCIFDaRicreare>> LeggiQuoteCIFCancellate(const QStringList& righe);

// Re-creates in the receipts database (g_cnVX7310, open) the flat-rate
// share of each line of the file (field 1 IdAttivita, 2 the euro amount,
// 5 the item code) whose activity has none (CreaQuotaParteForfaitCIFPratica).
// The whole file or nothing: every line is read first (a line that is not
// a record line, or whose field 1 is not a whole number, refuses the file)
// and the shares are inserted in one transaction. False for a missing file
// or a refused one, with nothing inserted.
bool RicreaQuoteCIFCancellate(const QString& nomeFile);

// The name under which the restore keeps the receipts database it
// replaces: the program folder, "/BAD/KL5500", DataOraPerNomeFile() and
// "_TenutaDoc.mdb".
QString CopiaSostituitaVX7310();

// Puts the receipts database back from the backup g_FileBackupVX7310: the
// current file is first copied as `sostituita` (its folder BAD created
// when missing), then the backup replaces it through a temporary name.
// Every handle on the file must be closed. Errors reach the caller; the
// backup copy stays where it is.
void RipristinaBackUpVX7310(const QString& sostituita = CopiaSostituitaVX7310());
// The same under `ricevute`, the hold of g_PathMdbVX7310 taken before the
// attempt's own was let go: nobody connects in between.
void RipristinaBackUpVX7310(kl::db::FileHold& ricevute, const QString& sostituita);
