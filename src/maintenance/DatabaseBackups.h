#pragma once

#include <QString>

namespace kl::db {
class FileHold;
}

// Whole-file copies of the two databases, taken just before an operation
// that changes both and put back when it fails. Every copy and every
// restore is written under a temporary name beside its target and renamed
// into place, so neither a half-written copy nor a missing database can be
// left behind.

// The date and time for copy file names: "ddmmyyyy", "_", the time of day
// as the program writes it ("hh.mm.ss") without its points: 01032026_090507
// at 09.05.07 on 1 March 2026.
QString DataOraPerNomeFile();

// A time-stamped copy of the receipts database alone, for a later restore
// by the caller, who has closed every handle on it and made sure nobody
// else holds it: g_FileBackupVX7310 becomes the program folder, "/KL5500",
// DataOraPerNomeFile() and "_TenutaDoc.mdb", and the file at
// g_PathMdbVX7310 is copied there (a copy of the same second replaced).
// Then tells the user where it is ("Copia di backup della base dati di
// VX7310."). Errors reach the caller.
void CreaBackupVX7310();

// Copies the receipts database (g_PathMdbVX7310) to `copiaVX7310` and then
// KL5500.mdb (g_PathMdb) to `copiaKL5500`, closing each database around its
// copy: g_cnVX7310 is left open shared, g_dbKL5500 reopened exclusively.
// Then tells the user where the copies are ("Creazione file di backup.")
// and gives True. An error reaches the caller (the handles may then be
// closed).
bool CreaCopieBackupBasiDati(const QString& copiaVX7310, const QString& copiaKL5500);

// Puts KL5500.mdb back from `copiaKL5500` and the receipts database from
// `copiaVX7310` (an empty name leaves its database as it is; a copy named
// that is not there is a failure, "<copy>: 53 - ...", and then neither
// database is put back), then reopens g_dbKL5500 exclusively and g_cnVX7310 shared. A database is
// never deleted first: the copy is renamed over it, so a failure leaves the
// file that was there. True when every step succeeded; false after a step
// failed, with the steps after it still run and the failures described in
// `errori` (one line each). Shows nothing; the copies stay in place.
// The receipts database is held (kl::db::FileHold) from before the
// program's handles on it close until its copy is back: by `presaVX7310`
// when the caller took the hold already, before letting go of its own, so
// that the file is never free in between (a second hold of the file in
// this process would refuse the restore); it is let go once the copy is
// back.
bool ripristinaDDBB(const QString& copiaKL5500, const QString& copiaVX7310, QString* errori = nullptr,
                    kl::db::FileHold* presaVX7310 = nullptr);

// Rounds the dossier's quote shares in the receipts database to cents:
// opens g_cnVX7310 exclusively (3356 while anybody else holds the file),
// and every GiustifCorsi row of the receipts database's courses of the
// dossier whose QuotaParteEuro is not already a whole number of cents gets
// it rounded half to even, in one transaction; the connection is closed
// again. Errors reach the caller, with nothing changed.
void VerificaQuoteParteVX7310Esclusivo(const QString& NumPratica);
