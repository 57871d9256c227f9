// The loaders of a download's tables on the sample dossier's databases:
// the operator (kl_oper.txt), its seats (kl_compo.txt), the project codes
// (kl_CodiceCUP.txt) and the decoding tables (one of the twenty files,
// chosen by the second byte, updated or installed as the third byte's low
// bit says, through the flag file a download leaves). The first byte
// chooses the loader, the rest is its file. Each load either completes or
// leaves the databases as they were (a decoding table's error ends the
// program, which must first undo the load).

#include "FuzzDossier.h"
#include "FuzzSupport.h"
#include "services/LoaderWindow.h"

#include "services/CupCodeLoader.h"
#include "services/DecodingTableInstall.h"
#include "services/DecodingTableLayouts.h"
#include "services/OperatorLoaders.h"

// The program folder laid out before the first input, out of its time.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::apriPratica(fuzz::Ricevute::Condivise);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    fuzz::apriPratica(fuzz::Ricevute::Condivise);
    const QByteArray file = fuzz::bytesOf(data + 1, size - 1);
    FinestraCaricamentoMuta finestra;
    switch (data[0] % 4) {
    case 0: {
        const QString percorso = fuzz::scriviInCartella(QStringLiteral("kl_oper.txt"), file);
        fuzz::verificaCaricamento([&] { return AggOperatore(finestra, percorso, QStringLiteral("Operatore")); });
        break;
    }
    case 1: {
        const QString percorso = fuzz::scriviInCartella(QStringLiteral("kl_compo.txt"), file);
        fuzz::verificaCaricamento([&] { return AggComponenti(finestra, percorso, QStringLiteral("Componenti")); });
        break;
    }
    case 2: {
        const QString percorso = fuzz::scriviInCartella(QStringLiteral("kl_CodiceCUP.txt"), file);
        fuzz::verificaCaricamento([&] { return AggCodiceCUP(finestra, percorso, QStringLiteral("Corsi")); });
        break;
    }
    default: {
        if (size < 3) return 0;
        const auto& tracciati = TracciatiTabelleDecodifica();
        const TracciatoTabellaDecodifica& t = tracciati[data[1] % tracciati.size()];
        fuzz::scriviInCartella(t.file, fuzz::bytesOf(data + 3, size - 3));
        fuzz::scriviInCartella(data[2] & 1 ? QStringLiteral("installa.tab") : QStringLiteral("aggiorna.tab"),
                               QByteArray());
        fuzz::verificaCaricamento([&] { return AggiornaTabelleDecodifica(finestra); });
        break;
    }
    }
    return 0;
}
