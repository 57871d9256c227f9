#pragma once

#include <QString>

#include <array>

// What one import of an external declaration file carries from step to
// step: the fields of the last line split, the file's line total, the log's
// path and the file's currency. The import window holds one.
struct Importazione {
    // Entry k - 1 holds field k of the last line split (ScomponiRecordImporta).
    std::array<QString, 51> CampiRecordImporta;
    // The line total of the file (ContaRigheFile).
    qint64 NumeroRigheFile = 0;
    // The full path of the import log (FileLogImportazione).
    QString FileLog;
    // "LIRE" or "EURO", set by Ctrl_Valuta.
    QString ValutaImport;
};
