// The replies of the dossier-list and download services: the list read
// into entries and read back, the container read into its files.

#include "FuzzSupport.h"

#include "services/DossierListEntries.h"
#include "services/DownloadContainer.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString testo = fuzz::textOf(data, size);
    const ListaPratiche lista = LeggiListaPratiche(testo);
    for (const QString& voce : lista.voci) {
        // An entry listed is read back into the dossier it came from.
        const PraticaDellaVoce pratica = LeggiVocePratica(voce);
        if (VocePratica(pratica.codDiret, pratica.annGest, pratica.numPratica) != voce) std::abort();
    }
    const ContenitoreLetto letto = LeggiContenitoreScarico(ContenitoreDallaRisposta(testo));
    for (const FileContenitore& f : letto.file)
        if (!NomeFileScaricoAmmesso(f.nome)) std::abort();
    return 0;
}
