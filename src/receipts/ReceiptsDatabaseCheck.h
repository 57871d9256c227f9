#pragma once

#include <QString>

#include <functional>

// The normalised letters of the chart of accounts of the working context's
// directive in the receipts database ("abcde", "fghil", "mnopq", or the
// letters as read when they fit none of these); set by
// VerificaBaseDatiVX7310.
extern QString g_VociSpesaValide;

// The dossier, management year and directive that the check verifies.
struct PraticaDaVerificare {
    QString NumPratica;
    QString AnnGest;
    QString CodDiret;
};

// The context window offers, while it is open, the choice it has not
// confirmed yet: with the caller tag "Selezion" the check verifies that
// choice instead of the working context. The window installs the source
// when it opens; an empty function leaves none.
void ImpostaSceltaSelezion(std::function<PraticaDaVerificare()> sorgente);

// The refusals shared by the path check and the path window's exit, with
// the title "Verifica dati VX7310": a receipts database of an older version,
// and a dossier whose courses lack the fields a newer download fills.
void AvvisaVersioneVX7310NonAggiornata(const QString& percorso);
void AvvisaPraticaVX7310NonAggiornata(const QString& numPratica, const QString& percorso);

// When a dossier of the local database needs the flat-rate CIF choice and
// the receipts database (open on g_cnVX7310) has none, tells the user, closes
// the connection and gives True; otherwise False, the connection left open.
bool SceltaCIFMancanteSegnalata();

// Checks that the receipts database at g_PathMdbVX7310 (taken first from
// KL5500.ini, section "DATABASE ESTERNI", key MDB_VX7310, when `percorso`
// is empty) is the receipts program's, of version 359 or later, that it
// holds the dossier (with its path codes), that its quote shares fit the
// directive's chart of accounts and that the flat-rate CIF choice is made
// where a dossier of the local database needs it. Each refusal is told to
// the user and gives False; two kinds of notices do not block. An accepted
// path is written into KL5500.ini when it is not already there. Opens the
// receipts connection shared and always leaves it closed. Database errors
// are shown by cause (exclusive use, wrong password, other) and give False;
// in the "DEBUG" run mode the failing step can be tried again ("RESUME").
bool VerificaBaseDatiVX7310(const QString& percorso);
