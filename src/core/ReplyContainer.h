#pragma once

#include <QString>

// The reply container: the text in which a central service sends back
// several files, kept by the caller as "tmpFiles.tx1" in the program folder.
// It is a sequence of blocks: a name line, the block's record lines (lines
// beginning with "#"), and a closing line (blank, or "EOF").

// Splits the program folder's tmpFiles.tx1 into the files it holds, in the
// program folder, replacing files of the same name. A file of a block that
// cannot be written whole (a full disk: 61 "Disco pieno"; else 70) raises
// its error to the caller's trap at once, the files put in place before it
// staying, that one's previous file kept. Reports nothing else: a missing
// container writes nothing; record lines outside a block are
// dropped; a name that is not a plain file name of the program folder
// (a drive, a folder separator, "." or "..") or that cannot be created
// (but for a full disk) loses its block. A block named as one of the program's own files (a
// database *.mdb or its journal, a lock file, KL5500.ini, the executable,
// the "resources" folder), in any letter case, is dropped and logged. Each
// file is written under a temporary name and renamed into place when its
// block closes; a container ending inside a block still closes the file.
void SeparaFileScaricati();

// The body posted to the upload service for a file of the program folder:
// the name as passed, a line feed, then each line of the file followed by a
// line feed. A missing file raises its file error.
QString LeggiFileTestoApp(const QString& nomeFile);
