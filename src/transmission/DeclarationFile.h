#pragma once

#include <QString>
#include <QtGlobal>

// Writes the declaration file of the period (99: the closing declaration)
// of the dossier into the program folder and the same text, after a first
// line with the file's name, into g_TestoTrasmissione. Returns the file's
// name without its folder, "SVB_" in front in the "DEBUG" run mode.
//
// Needs the working context loaded and the receipts database open through
// g_dbVX7310. The period's Trasmessi counter grows by one with every
// written file, whatever then happens to its upload.
//
// A file that fails before its trailer leaves nothing: no file, and the
// counter and every other change of KL5500.mdb undone. A writer that
// stops the file after its own message (a receipts office missing) makes
// it return the empty text; any other failure reaches the caller as its
// error. Either way no upload may follow.
QString CreaFileDPS(int AnnoSolare, quint8 Quadrimestre, const QString& NumPratica);
