#pragma once

#include <QString>

#include <functional>

namespace kl {
class Recordset;
}

// The course that the workbook export and the text export of the quote
// shares share.

// What an export does with its output.
struct ScritturaQuoteParte {
    // Makes the output at the path (an earlier file of that name is gone).
    std::function<void(const QString& percorso)> crea;
    // Writes one share, the rows counted from 1.
    std::function<void(int riga, const kl::Recordset& quota)> scrivi;
    // Completes the output once every share is in.
    std::function<void()> chiudi;
};

// The export of the dossier's quote shares of paid receipts (in the
// workbook's order) to "Export<dossier><estensione>" in the program folder:
// an earlier file of that name is replaced only when the user says Yes to
// "Conferma esportazione?" ("annulla" otherwise, the file untouched); then,
// with the busy pointer, the output is made, g_dbVX7310 opened exclusively,
// every share written and the output completed. Each step that fails
// restores the normal pointer and shows "Si è verificato il seguente errore "
// with the error, "Non è stato possibile creare il file <estensione> per la
// pratica <dossier>" and "Contattare l'assistenza tecnica riportando questo
// messaggio"; in the "DEBUG" run mode "Resume" follows and the step runs
// again. Returns the file's name, "annulla", or the empty text after a
// failure (the output left as far as it got). g_dbVX7310 is closed on every
// way out.
QString EsportaQuoteParte(const QString& estensione, const ScritturaQuoteParte& scrittura);
