#pragma once

#include <QString>

// Flat-rate CIF quote shares (GiustifCorsi rows "000000"/"0000" of the
// receipts database) that the working dossier's state no longer allows.

// True when the dossier has no flat-rate share on a POR-4 course that is
// neither certified nor with its consuntivo printed. Needs g_cnVX7310 open;
// errors reach the caller.
bool VerificaQuoteParteCIFForfaitNonPreviste(const QString& NumPratica);

// Removes the dossier's flat-rate shares (courses not certified) from the
// receipts database and lowers the consuntivo of each activity by them;
// then, when the directive manages client companies, realigns the
// client-company totals. Returns "Correzione Effettuata", "Errore" (any
// failure, a missing public macro-item or a zero total under counting code
// 15 included), "PiuSpesePrivate" or "DueMacrovociPubbliche" (nothing
// changed). Every step is trapped, the two duplicate checks included. The
// changes of each database run in one transaction, both committed only at
// the end: on "Errore" neither database has changed.
// With the command line exactly "DEBUG" the box "Resume" tries the whole
// correction again. Needs g_cnVX7310 and g_dbKL5500 open.
QString CorreggiConsuntivoQuoteParteCIFForfait();

// The start-up block for a dossier whose final report is not transmitted:
// before the auditor request, forbidden flat-rate shares end the program
// ("Chiusura KL5500"); after it, offers the correction, made with both
// databases copied and the receipts database held exclusively, restored from
// the copies on "Errore" (a restore that fails is reported, the copies kept
// and the program ended); then the client-company alignment. Leaves
// g_cnVX7310 closed.
void BloccoQuoteParteCIFForfait();
