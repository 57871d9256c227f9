#pragma once

#include "core/LireEuro.h"
#include "core/ReplyFieldRefusal.h"
#include "platform/base/Variant.h"
#include "rendiconto/RendLoaderShape.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The fields of a line of one of the region's record files, each by its
// kind's reader (core/ReplyFields.h): a field refused raises
// ErroreCampoDiRisposta naming the field, its file and the service that
// delivered the file, and the loader fails with that text. Fields are
// counted from 1.
class CampiDiRiga {
public:
    CampiDiRiga(const rendiconto::Campi& campi, const QString& file, const QString& servizio)
        : campi_(campi), file_(file), servizio_(servizio) {}

    // A key or a code: a whole number from 0 to `massimo`.
    qint32 intero(int n, const QString& nome, qint64 massimo) const;
    // Hours or trainees: a whole number from 0 to `massimo`; empty is 0.
    qint32 conteggio(int n, const QString& nome, qint64 massimo) const;
    // A key text of 1 to `massimo` characters, as it is.
    QString testo(int n, const QString& nome, qsizetype massimo) const;
    // A text of at most `massimo` characters (empty allowed), as it is.
    QString testoFino(int n, const QString& nome, qsizetype massimo) const;
    // The field without blanks at its ends (core/BlankTrim.h), of at most
    // `massimo` characters so: a register's text column. `richiesto`: an
    // empty one is refused (a key column).
    QString senzaSpazi(int n, const QString& nome, qsizetype massimo, bool richiesto = false) const;
    // The "S" value of a register's text column: Null for an empty field,
    // else as senzaSpazi (a field of blanks alone gives the empty text).
    kl::Variant testoS(int n, const QString& nome, qsizetype massimo) const;
    // Empty, or one of `ammessi`, blanks at its ends dropped.
    QString unoDi(int n, const QString& nome, const QStringList& ammessi) const;
    // A register's birth date: empty, or the eight digits "ddmmyyyy" of a
    // real date (DataNascitaDiRisposta).
    QString dataNascita(int n, const QString& nome) const;
    // Two fields one after the other (a prefix and its number), joined: at
    // most `massimo` characters in all.
    QString unione(int prima, int seconda, const QString& nome, qsizetype massimo) const;
    // Empty, or a real date dd/mm/yyyy, written so.
    QString data(int n, const QString& nome) const;
    // An amount in euro in the files' forms, never negative, in the
    // currency range; both columns of it (lire by the currency rule).
    ImportoLireEuro euro(int n, const QString& nome) const;
    // An amount in the files' forms, never negative, in the currency range,
    // as the number nearest the text.
    double importo(int n, const QString& nome) const;
    // A number with a point for decimals (a score): the amounts' forms and
    // range otherwise, never negative; a comma is refused; empty is 0.
    double numeroConPunto(int n, const QString& nome) const;
    // A whole percentage from 0 to 100.
    qint16 percentuale(int n, const QString& nome) const;
    // The field as received, for a comparison with one exact form.
    const QString& comeRicevuto(int n) const { return campo(n); }

private:
    const QString& campo(int n) const { return campi_[static_cast<std::size_t>(n - 1)]; }
    CampoDiRisposta di(int n, const QString& nome) const;

    const rendiconto::Campi& campi_;
    QString file_;
    QString servizio_;
};

// The service that delivers the record file `nomeFile`: the transmitted
// consuntivo's files ("R140_...") come from SCARICAR140CONSUNTIVO, the
// final report's ("Ren...") from RENDICONTO. For the loaders that both
// downloads share.
QString ServizioDelFile(const QString& nomeFile);
