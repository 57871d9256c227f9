#pragma once

#include "core/LireEuro.h"
// The typed reading of the receipts files' fields, for every loader of them.
#include "maintenance/closing/ReceiptFileFields.h"
#include "platform/base/Variant.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

// The files of a downloaded closing declaration ("PROVVI_..." in the program
// folder): record lines without record type and without trailer, every line
// one record.

// What the loaders show of their work: the driver's wait panel.
class AttesaScarico {
public:
    virtual ~AttesaScarico() = default;
    virtual void mostra(const QString& didascalia) = 0;
    virtual void nascondi() = 0;
};

// The panel shown and hidden again with "Controllo dati in corso...",
// letting pending window events run after each; nothing without a panel.
// With `resta` the panel is left shown after the events have run once.
void SegnalaControlloDati(AttesaScarico* attesa, bool resta = false);

// Reads the file of the program folder and, for each line, trims it, splits
// it into g_CampiRecord (ScomponiRecord) and calls `record`. The count of
// lines read is returned; it is not bounded by 16 bits. Errors of the file
// (53 missing), of the split and of `record` reach the caller.
qint64 PerOgniRecordScarico(const QString& nomeFile, const std::function<void()>& record);

// Field n (1-based) of the record last split.
const QString& CampoScarico(int n);

// An amount of the files: a point for decimals, no grouping (13 when it is
// not a number, empty included).
double EuroScaricato(const QString& testo);
// The same amount in lire: euro x 1936.27 rounded to a whole lira, a half
// to the even neighbour.
double LireDaEuroScaricato(const QString& testo);
// Both at once, the text read once: for a loader that writes both columns.
ImportoLireEuro ImportoEuroScaricato(const QString& testo);

// A number of the files handed to a numeric column "as read": its point
// read as the decimal separator, never through the program's Italian
// reading (where "12.5" would be 125); an empty field stays the empty text.
kl::Variant NumeroComeLetto(const QString& testo);

// A date of the files, day/month/year ("31/12/2009", one-digit day and
// month accepted); 13 when it is not a real date.
QDate DataScaricata(const QString& testo);

// A whole number of the files ("12"): digits only, a sign before them
// allowed, blanks around them ignored; 13 for any other text.
qint32 InteroScaricato(const QString& testo);
// The same reading, nothing when the text is not a whole number.
std::optional<qint32> InteroScaricatoSeIntero(const QString& testo);

// How a loader of the receipts database meets its file and its caller: the
// reader of the lines, the fields of the line in hand, where a failure's
// text goes and the wait panel. The default is the closing declaration's:
// PerOgniRecordScarico, CampoScarico, no text kept, no panel. The
// final-report window reads its files with its own splitter and keeps the
// failure text for its driver.
struct CanaleScarico {
    // Calls `record` for each line after splitting it; the count of lines.
    std::function<qint64(const QString& nomeFile, const std::function<void()>& record)> perOgniRecord =
        PerOgniRecordScarico;
    // Field n (1-based) of the line in hand.
    std::function<const QString&(int n)> campo = CampoScarico;
    // The failure's text: the loader's name, " - ", the number, " - " and the
    // description, or the loader's own text for an empty file.
    std::function<void(const QString& testo)> fallimento;
    AttesaScarico* attesa = nullptr;
    // The panel stays shown after the check caption (the driver hides it).
    bool attesaResta = false;
};
