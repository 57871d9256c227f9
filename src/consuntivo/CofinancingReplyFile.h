#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>

// The reply file of the co-financing service: record lines without
// record-type letter or trailer, one per client company of an activity,
// fields IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, PercMinPrivato
// (further fields ignored), each line trimmed before it is split.

// The fields of a line, in order: the columns of AziendeCorsi (and of the
// work table TempPercAzienda) that they hold.
inline constexpr std::array<const char16_t*, 5> kTracciatoPercentualiCofinanziamento{u"IdAttivita", u"AzIpAddress",
                                                                                     u"AzCodice", u"AzCompSubCodice",
                                                                                     u"PercMinPrivato"};

// A line's values, each exactly as the line holds it.
struct RigaPercentuale {
    qint32 IdAttivita = 0;
    QString AzIpAddress;
    qint32 AzCodice = 0;
    qint32 AzCompSubCodice = 0;
    qint16 PercMinPrivato = 0;
};

// The record of one line (ScomponiRecord, so g_CampiRecord changes). A
// malformed line raises ScomponiRecord's error (5 or 9). Each field is read
// by its kind's reader: the identifier and the two codes whole numbers from
// 0 to the Long range, the IP code a text of at most 20 characters, the
// percentage a whole one from 0 to 100. A field refused raises 13 with the
// line naming the service, the field and what it holds as description.
RigaPercentuale LeggiRigaPercentuale(const QString& riga);

// The lines of a reply file, split and read; a file of more than 32,767
// lines raises error 6 (Overflow), the line counter's limit. A line refused
// refuses the file.
QList<RigaPercentuale> LeggiRighePercentuali(const QStringList& righe);

// Loads the reply file at `percorso` into the work table TempPercAzienda of
// g_dbKL5500: the table is dropped when it exists and created again empty
// with the columns IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice and
// PercMinPrivato of AziendeCorsi (their types, no key, no index), then one
// row per line is appended, the values converted to the columns' types.
// `dopoConteggio`, when given, gets the number of lines once they are
// counted; `dopoRiga` runs after each row appended. Returns the number
// of lines: 0 leaves the table empty, for the caller to report. The table
// is made again and filled in one transaction: a file that does not read, or
// a line that does not split or convert, leaves TempPercAzienda as it was
// before the call, and its error reaches the caller.
// Drops the work table TempPercAzienda of g_dbKL5500 when it is there.
void EliminaTempPercAzienda();

int CaricaTempPercAzienda(const QString& percorso, const std::function<void(int)>& dopoConteggio = {},
                          const std::function<void()>& dopoRiga = {});

// The same for the lines of one activity only: the lines of any other
// activity are counted and left out (a file left by a request for another
// activity cannot stand for this one's). A line with a field refused
// refuses the file as a whole.
struct CaricamentoPercentuali {
    int righe = 0;          // rows loaded
    int altreAttivita = 0;  // lines left out
};
CaricamentoPercentuali CaricaTempPercAziendaAttivita(const QString& percorso, qint32 IdAttivita);
