#pragma once

#include <QString>

// The safety copies of both databases taken with an auditor request, in the
// program folder: dossier + "-RR-VX7310.MDB" and dossier + "-RR-KL5500.MDB"
// (the dossier number through SostituisciBarre), each with one earlier
// generation "_old". The program never reads them back.
//
// A new copy is written under a name of its own ("_new") and takes the
// place of the current one only once the request is confirmed: a refused
// request leaves the earlier generations as they were.
struct CopiaDiSicurezza {
    QString corrente;  // dossier + "-RR-<db>.MDB"
    QString vecchia;   // dossier + "-RR-<db>_old.MDB"
    QString nuova;     // dossier + "-RR-<db>_new.MDB", until the request is confirmed
};

// The names of the copies of the database ("VX7310" or "KL5500") for the
// dossier, in the program folder.
CopiaDiSicurezza CopiaRichiestaRevisore(const QString& numPratica, const QString& baseDati);

// The copy of the receipts database, taken while this process holds it
// exclusively (after VerificaAperturaDB), so nobody can enter between the
// check and the copy; g_cnVX7310 is closed afterwards, also when the copy
// fails. Errors reach the caller.
void CopiaVX7310InAttesa(const CopiaDiSicurezza& copia);

// The new copy thrown away (the request was not confirmed); nothing when
// there is none.
void ScartaCopia(const CopiaDiSicurezza& copia);

// The confirmed copy takes its place: the old generation is replaced by the
// current copy, the current by the new one, each in one step (kl::moveFile).
// AppError 75 when the new copy is missing (nothing moved), kl::moveFile's
// error when a file cannot be moved (the copies are then as far as they got).
void RuotaCopia(const CopiaDiSicurezza& copia);

// The copy of KL5500.mdb: g_dbKL5500 is closed, copied and reopened (the
// same handle, so every window keeps a valid one) on every path, then the
// copy rotated. False when the copy or its rotation failed.
bool CopiaKL5500(const CopiaDiSicurezza& copia);

// "La copia di sicurezza della base dati ... non è stata creata." with the
// reason, after a request that the central archives already hold: the
// request is recorded all the same.
void AvvisaCopiaNonRiuscita(const QString& baseDati, const QString& motivo);
