#pragma once

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// What the two exchange files of the teacher register share (the teachers
// in AnagDocExt.txt, their assignments to courses in DocCorsiExt.txt): the
// record splitting, the import state, the header check, the log of refused
// records, the lookups and the load of a file from the program folder.

constexpr int kCampiScambio = 51;
using CampiScambio = std::array<QString, kCampiScambio>;

// How a line split: its fields in the slots, or why it could not be.
enum class EsitoScomposizione {
    Ok,
    TroppiCampi,  // a character for a slot beyond the 51st
    Overflow,     // a field without its closing "#", or a line over 32,767 characters
};

// Splits a record line into the slots (all emptied first): from the
// line's second character, each field runs to its closing "#", after which
// the three characters "#,#" are skipped; slot 0 gets the record type.
EsitoScomposizione ScomponiRecordDocenti(CampiScambio& campi, const QString& riga);

// One import's state, reset at its start.
struct StatoScambio {
    CampiScambio campi;
    QString motivo;
    bool fermata = false;
    bool testataAccettata = false;
    bool testataRifiutata = false;
    qint32 importati = 0;
    qint32 scartati = 0;
    // The log's entries, each the reason and the line, in the file's order;
    // the time of the first one is the log's.
    QList<QPair<QString, QString>> scartatiLog;
    QDateTime primoScarto;
};

// The refusal reasons shared by both files.
namespace motivo_scambio {
extern const QString kTabulazione;
extern const QString kFuoriIntervallo;
extern const QString kNonPrevisto;
extern const QString kCodiceFiscale;
extern const QString kPrimaRiga;
extern const QString kTipoRecord;
extern const QString kOperatore;
}  // namespace motivo_scambio

// The header check: no tab, a line that splits, its third and fourth
// fields (trimmed, joined) equal to g_GrupOpe followed by g_Operatore.
// Sets testataAccettata, and on refusal the reason and the stop.
bool VerificaTestata(StatoScambio& stato, const QString& riga);

// Logs the line with the reason (the stop is the caller's to request).
void ScriviRecordScartato(StatoScambio& stato, const QString& motivo, const QString& riga);

// The register's tax codes (DocentiAnagrafica), read once for an import
// and compared as the database compares texts; an import that adds
// teachers tells each.
class CodiciRegistrati {
public:
    CodiciRegistrati();
    bool contiene(const QString& codice) const;
    void aggiungi(const QString& codice);

private:
    QSet<QString> chiavi_;
};

// Whether no character is a digit; whether no letter is lower case.
bool SoloCaratteri(const QString& testo);
bool SoloMaiuscole(const QString& testo);

// How an import of a file of the program folder ended.
enum class FineImportazione {
    Completa,          // read to its end: the file renamed to .Rec
    Fermata,           // a check stopped it: the file left in place
    TestataRifiutata,  // the header named another operator: stopped too
};
struct EsitoImportazione {
    FineImportazione fine = FineImportazione::Completa;
    qint32 importati = 0;
    qint32 scartati = 0;
    QString log;  // the log's path when something was refused, else empty
};

// Loads `nome`.txt of the program folder (Windows-1252): each line to
// `elabora` until the end or a stop; then writes `nome`.LOG when something
// was refused and, when the file was read to its end, renames it to
// `nome`.Rec (an older one deleted). The caller has checked the file is
// there. A header refused stops with TestataRifiutata. The records' writes
// share one transaction: a stop undoes every record of the import (the
// count imported is then 0); a load read to its end keeps them, and so does
// an unexpected failure, which reaches the caller. Each record's own write
// is whole or nothing (ElaboraRigaScambio).
EsitoImportazione CaricaFileScambio(const QString& nome,
                                    const std::function<void(StatoScambio& stato, const QString& riga)>& elabora);

// Handles a line that is not a record of the file's own type: a header, a
// record before any accepted header, another type. False when the line is
// a record of type "A" after an accepted header: the caller's to check.
bool ElaboraRigaComune(StatoScambio& stato, const QString& riga);

// One line of a file: ElaboraRigaComune, then for a record of type "A"
// the file's check and, when it passes, the file's write (one statement on
// one row). A check that fails unexpectedly refuses the record with
// "ERRORE NON PREVISTO"; a write the database refuses leaves nothing of
// the record and logs it with the error's text.
void ElaboraRigaScambio(StatoScambio& stato, const QString& riga,
                        const std::function<bool(StatoScambio&, const QString&)>& verifica,
                        const std::function<void(StatoScambio&)>& scrivi);

// The record line of the fields: "#" + fields joined by "#,#" + "#".
QString RigaRecord(const QStringList& campi);

// The export's header, "Z" with the title, g_GrupOpe and g_Operatore.
QString RigaTestata(const QString& titolo);
