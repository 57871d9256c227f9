#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The reply container of the dossier-data and decoding-table downloads,
// outside input: a leading part through the first "#" (dropped unread; the
// whole reply when it has none), then blocks of a name line, the block's
// record lines (beginning with "#") and a closing line (blank or "EOF",
// blanks around it ignored). Every block, the last one included, must be
// closed before the next name line: a reply cut off in transit ends inside
// a block.

// The reply without its leading part.
QString ContenitoreDallaRisposta(const QString& risposta);

struct FileContenitore {
    QString nome;       // as the name line gives it, trailing blanks dropped
    QStringList righe;  // the record lines, unchanged
};

struct ContenitoreLetto {
    // False when a block is not closed (at the end, or by another name line):
    // the container is broken and nothing of it may be written.
    bool integro = true;
    QString bloccoAperto;  // the block left open when not integro
    // The blocks to write, in order of first appearance; a name given again
    // (letter case ignored) starts its file again from empty.
    QList<FileContenitore> file;
    // Names refused: anything but a plain file name ending ".txt", or the
    // flags "installa.tab" and "aggiorna.tab" (letter case ignored).
    QStringList scartati;
};

// Reads the container; record lines outside any block are dropped. The
// names in `previsti` (letter case ignored) are admitted besides the usual
// ones: the files a download expects under names of their own.
ContenitoreLetto LeggiContenitoreScarico(const QString& contenitore, const QStringList& previsti = {});

// A name a download may write in the program folder: a usual one, or one of
// `previsti` (letter case ignored).
bool NomeFileScaricoAmmesso(const QString& nome, const QStringList& previsti = {});

// Writes a download's container into the program folder: tmpFiles.tx1 left
// by an earlier download is removed; the blocks are written, Windows-1252
// with CR LF after every record line, into a temporary folder inside the
// program folder, and moved over the files of the same name (letter case
// ignored) only when the whole container was read intact and written; when
// a move fails, the files already moved are put back as they were. So a
// failure leaves the program folder as it was, and so does a kill during
// the moves once the next start has run (RimuoviScarichiInterrotti).
//
// Refused names are dropped with "Il server ha inviato i seguenti file,
// che lo scarico non prevede e che non sono stati salvati:" and the names
// (title `titolo`, exclamation icon); the other blocks are written. A broken
// container writes nothing and shows "Lo scarico dei dati non è stato
// completato: il file <name> ricevuto dal server è incompleto." ... (title
// `titolo`, critical icon); so does a failure to write or move ("... non è
// stato possibile salvare i file ricevuti (<reason>)." ...).
//
// `previsti` names the files the download expects besides the usual names
// (see NomeFileScaricoAmmesso).
//
// True when the container was written (also with no block at all, or with
// blocks dropped); False after a broken container or a failure.
bool SalvaContenitoreScarico(const QString& contenitore, const QString& titolo, const QStringList& previsti = {});

// The start's removal of the folders that downloads killed while they wrote
// or moved their files left in the program folder ("scarico-" and the six
// letters or digits of a temporary name). A download killed while it moved
// its files into place has its moves undone first, as a failed move is:
// every file it replaced is put back, every file it added where none was
// goes, so the program folder holds the files as before it. A folder whose
// moves cannot all be undone stays, for the next start to try again. Only
// folders of those names are touched; a link of such a name is left alone,
// and no link inside is followed.
void RimuoviScarichiInterrotti();
