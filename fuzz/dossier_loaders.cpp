// The loaders of a dossier download that write the dossier's rows, on the
// sample dossier's databases: the courses (kl_corsi.txt), the approved
// expenses (kl_spese.txt) and the client companies (kl_AziendeCorsi.txt).
// The first byte chooses the loader, the rest is its file. Each load either
// completes or leaves the databases as they were.

#include "FuzzDossier.h"
#include "FuzzSupport.h"
#include "services/LoaderWindow.h"

#include "services/ApprovedExpenseLoader.h"
#include "services/ClientCompanyLoader.h"
#include "services/CourseLoader.h"

#include <functional>

namespace {

struct Caricatore {
    const char* file;
    const char* tabella;
    bool (*carica)(FinestraCaricamento&, const QString&, const QString&);
};

const Caricatore kCaricatori[] = {
    {"kl_corsi.txt", "Corsi", AggCorsi},
    {"kl_spese.txt", "Corsi_Spese_Approvate", AggSpese},
    {"kl_AziendeCorsi.txt", "AziendeCorsi", AggAziendeCorsi},
};

}  // namespace

// The program folder laid out before the first input, out of its time.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::apriPratica(fuzz::Ricevute::Condivise);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const Caricatore& c = kCaricatori[data[0] % std::size(kCaricatori)];
    fuzz::apriPratica(fuzz::Ricevute::Condivise);
    const QString percorso = fuzz::scriviInCartella(QString::fromLatin1(c.file), fuzz::bytesOf(data + 1, size - 1));
    fuzz::verificaCaricamento([&] {
        FinestraCaricamentoMuta finestra;
        return c.carica(finestra, percorso, QString::fromLatin1(c.tabella));
    });
    return 0;
}
