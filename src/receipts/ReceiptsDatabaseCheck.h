#pragma once

#include <QString>

// The normalised letters of the chart of accounts of the working context's
// directive in the receipts database ("abcde", "fghil", "mnopq", or the
// letters as read when they fit none of these); set by
// VerificaBaseDatiVX7310.
extern QString g_VociSpesaValide;

// The choice of the working-context window not confirmed yet: the texts of
// the chosen items of its dossier, management-year and directive lists (a
// directive item reads its code, two blanks and its description). The
// window implements it and installs itself while it is open.
class SceltaSelezion {
public:
    virtual ~SceltaSelezion() = default;
    virtual QString cmbNumPratica() const = 0;
    virtual QString cmbAnnoGest() const = 0;
    virtual QString cmbDirett() const = 0;
};

// With the caller tag "Selezion" the check verifies that choice instead of
// the working context. Not owned; nullptr leaves none.
void ImpostaSceltaSelezion(const SceltaSelezion* scelta);

// The message the check shows for a database error of the given number,
// empty for none: exclusive use by another user (3045, 3356), the file that
// cannot be opened at all - the provider's unspecified failure (3051, 3043)
// -, a refused password (3031), nothing for a missing file or an unusable
// connection (3024, 3709, 3420), and a general refusal for any other.
QString MessaggioErroreBaseDatiVX7310(int numero);

// The refusals shared by the path check and the path window's exit, with
// the title "Verifica dati VX7310": a receipts database of an older version,
// and a dossier whose courses lack the fields a newer download fills.
void AvvisaVersioneVX7310NonAggiornata(const QString& percorso);
void AvvisaPraticaVX7310NonAggiornata(const QString& numPratica, const QString& percorso);

// On the open g_cnVX7310: the receipts database has the updated structure
// (table ConvenzioneSceltaCIFAnnualita, Versione 359 or later). When it has
// not (AvvisaVersioneVX7310NonAggiornata), or its version cannot be read
// (LeggiVersioneVX7310's message), the connection is closed and the answer
// is false.
bool VersioneVX7310Aggiornata(const QString& percorso);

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
// are shown by cause (MessaggioErroreBaseDatiVX7310; a file in use that no
// other opening holds exclusively, by the layer's own text) and give False;
// in the "DEBUG" run mode the failing step can be tried again ("RESUME").
bool VerificaBaseDatiVX7310(const QString& percorso);
