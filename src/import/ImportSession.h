#pragma once

#include <QString>

#include <array>
#include <functional>

// What one import of an external declaration file carries from step to
// step: the fields of the last line split, the file's line total, the log's
// path and the file's currency, what the transfer reports back, and the
// window's share of the work (its progress bar, the overwrite question).
// The import window holds one.
struct Importazione {
    // Entry k - 1 holds field k of the last line split (ScomponiRecordImporta).
    std::array<QString, 51> CampiRecordImporta;
    // The line total of the file (ContaRigheFile).
    qint64 NumeroRigheFile = 0;
    // The full path of the import log (FileLogImportazione).
    QString FileLog;
    // "LIRE" or "EURO", set by Ctrl_Valuta.
    QString ValutaImport;
    // A closing declaration (period 99) was transferred by this import.
    bool DatiChiusuraImportati = false;
    // The database copy was put back after an import completed only in part.
    bool DBRipristinato = false;

    // The window's progress bar: its maximum (the file's line total) and one
    // step per transferred row. Either may be left empty.
    std::function<void(qint64)> impostaMassimo;
    std::function<void()> avanza;
    // Shows the overwrite question (Sovrascritt) modally, the row named and
    // the answer given through the g_Sovr... globals (OverwriteQuestion.h).
    std::function<void()> chiediSovrascrittura;
};
