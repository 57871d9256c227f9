#pragma once

#include <QDate>
#include <QString>

// The assistance request: an archive of both databases in the program
// folder and the request form of the extranet upload service, opened with
// what the program knows already.

// The full path of the archive made by the last request, and the query of
// the request form (without its leading "?").
extern QString g_FileZipAssistenza;
extern QString g_ParametriAssistenza;

// The value's text with "0" put in front until it is `larghezza` long; a
// longer text is returned whole.
QString StrLF(const QString& valore, int larghezza);

// Cuts `testo` at its first NUL among the first 255 characters and returns
// it.
QString TroncaAlNullo(QString& testo);

// "KL5500_" dd-mm-yyyy "_" group, operator "-" installation number (StrLF to
// six characters; a longer one is used whole) ".zip".
QString NomeArchivioAssistenza(const QDate& data, const QString& grupOpe, qint32 operatore, const QString& numInstall);

// Makes the archive in the program folder (g_FileZipAssistenza) from the
// receipts database (KL5500.ini, "DATABASE ESTERNI", MDB_VX7310) and
// KL5500.mdb, both closed; an archive of the same name is replaced only
// when the new one is complete. Then g_PathMdbVX7310 is read again and
// g_PathMdb set to g_PathApp + g_NomeMdb. False when the archive could not
// be written, with the reason in `errore`; other errors (the installation
// number) reach the caller.
bool CreaArchivioBasiDati(const QString& numInstall, QString* errore);

// What the request form is told of the workstation.
struct DescrizionePostazione {
    QString sistema;
    QString browser;
    QString memoria;
};

// Sets g_ParametriAssistenza: the fifteen keys fr, su, g, c, d, cp, so, h,
// ie, mem, tel, rif, prb, ap, file in this order, each value
// percent-encoded as UTF-8 (spaces, line breaks, "&" and "=" included).
// fr is the settings store's e-mail ("FP", "KL5500", "E-Mail", default
// "Indirizzo e-mail..."), h the assistance e-mail of KL5500.ini
// ("CONNESSIONE", EMAILASSISTENZA).
void ComponiParametriRichiesta(const DescrizionePostazione& postazione);

// The request form's address: HOSTUPLOAD of KL5500.ini ("CONNESSIONE";
// "https://" put in front when it names no scheme), the form's path, "?" and
// g_ParametriAssistenza.
QString IndirizzoPaginaRichiesta();
