#pragma once

#include <QString>

class FinestraCaricamento;

// The check of the apprenticeship dossiers that the central archives moved
// from management year 2005 to 2007: the dossier numbers of field 1 of the
// file (a name in the program folder, "kl_ribaltAPP.txt") that Corsi holds
// under AnnGest "2005" with an activity whose R/1 is not transmitted are
// listed (once per line naming them) in a message "Controllo pratiche
// apprendistato 2005", written to ElencoPraticheApprendistatoDaAggiornare.txt
// in the program folder and named in a second message "Elenco Pratiche da
// aggiornare". Changes no table; a missing file or an empty list shows and
// writes nothing. Field 1 of every line is read by its reader before it is
// looked for (a text of 1 to 20 characters without NUL or line breaks): a
// refused one shows only the line naming the field, its file and the
// service DATIPRATICHE (critical, "Controllo pratiche apprendistato 2005").
// Any other error ends the check silently (in the "DEBUG" run mode a
// failure offers "RESUME", bounded). Raises nothing.
void VerificaPraticheApprendistato2005(FinestraCaricamento& finestra, const QString& nomeFile);
