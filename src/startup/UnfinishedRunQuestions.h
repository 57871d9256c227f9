#pragma once

#include "maintenance/UnfinishedRunRecord.h"

#include <QString>
#include <QStringList>

// What the start tells and asks about a run's record (UnfinishedRunRestore.h):
// the run and its copies as the boxes name them, and the user's way out
// where the files cannot prove what to keep. Every box is titled
// "Ripristino basi dati".

QString TitoloRipristino();

// "<the run> per la pratica N è terminato" (`si`), or "... non è terminato"
// (the correction: "terminata").
QString TerminataCorsa(const RegistroCorsa& r, bool si);
QString CorsaNonTerminata(const RegistroCorsa& r);

// The copies the run made: the receipts copy, then the local one when the
// run made it.
QStringList CopieDellaCorsa(const RegistroCorsa& r);

// What the user does once both files are back as before the run.
QString DopoIlRipristino(CorsaDueBasiDati corsa);

// A record the start cannot act on (`perche`: why): the user is told, and
// chooses between moving it whole into BAD, named (the databases as they
// are, the guarded runs free again; the copies it may name stay where they
// are), and leaving it where it is, told again at the next start.
void RegistroNonUsato(const QString& registro, const QString& perche);

// What the user chose where the files cannot tell which pair to keep.
enum class SceltaUtente { LasciaComeSono, RipristinaEntrambe, AlProssimoAvvio };

// The user's way out where the files cannot prove what to keep: told why
// (`perche`), what the databases may hold, where the copies still there
// are (all but `copieMancanti`), and what each answer keeps and loses. With
// `ripristinabili` (both copies whole, the receipts database held) Sì keeps
// the databases as they are now, No puts both copies back, keeping the
// receipts database as it is now in the folder BAD (its changes after the
// interruption are lost from the database, not from the disk), Annulla (the
// default) changes nothing and asks again at the next start. Otherwise (a
// copy missing or unusable) Sì keeps the databases as they are now and No
// (the default) asks again at the next start. The caller removes the record
// only on Sì or once both copies are back, so that a crash meanwhile asks
// again.
SceltaUtente ChiediComeProcedere(const RegistroCorsa& r, const QStringList& perche, bool ripristinabili,
                                 const QStringList& copieMancanti = {});
