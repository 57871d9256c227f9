// The loaders of a downloaded closing declaration on the sample dossier's
// databases: the receipts, quote shares and CIF shares into the receipts
// database (held exclusively, as the download's receipts phase holds it),
// also as the re-download of a transmitted consuntivo reads its files,
// the activities, client companies and spending items into KL5500.mdb, and
// the transmitted consuntivo's header, courses, consuntivo, trainees,
// enrolments and client companies into KL5500.mdb. The
// first byte chooses the loader, the rest is its file. Each load either
// completes or leaves the databases as they were.

#include "FuzzDossier.h"
#include "FuzzSupport.h"

#include "maintenance/closing/LocalLoaders.h"
#include "maintenance/closing/ReceiptLoaders.h"
#include "maintenance/redownload/R140ActivityFiles.h"
#include "maintenance/redownload/R140ConsuntivoFiles.h"
#include "maintenance/redownload/R140ReceiptFiles.h"
#include "maintenance/redownload/R140TraineeFiles.h"
#include "rendiconto/RendLoadContext.h"

#include <functional>

namespace {

AvanzamentoRendicontoMuto avanzamento;
ContestoCaricamentoRend contesto(avanzamento);

struct Caricatore {
    const char* file;
    fuzz::Ricevute ricevute;
    std::function<bool(const QString& file)> carica;
};

const Caricatore kCaricatori[] = {
    {"PROVVI_GIUSTIFICATIVI.txt", fuzz::Ricevute::Esclusive,
     [](const QString& f) { return CaricaGiustDPS(f, QStringLiteral("ElencoGiustif")); }},
    {"PROVVI_QUOTE_PARTE.txt", fuzz::Ricevute::Esclusive,
     [](const QString& f) { return CaricaQuoteParteDPS(f, QStringLiteral("GiustifCorsi")); }},
    {"PROVVI_QUOTE_PARTE_CIF.txt", fuzz::Ricevute::Esclusive,
     [](const QString& f) { return CaricaCifDPS(f, QStringLiteral("GiustifSede")); }},
    {"PROVVI_ATTIVITA.txt", fuzz::Ricevute::Condivise,
     [](const QString& f) {
         return CaricaAttivitaDPS(f, QStringLiteral("Spese_Sostenute"), QStringLiteral("Spese_Sostenute_SEDEGIUST"));
     }},
    {"PROVVI_AZIENDA.txt", fuzz::Ricevute::Condivise,
     [](const QString& f) { return CaricaAziendaDPS(f, QStringLiteral("AziendeCorsiDichiarazioni")); }},
    {"PROVVI_SPESA.txt", fuzz::Ricevute::Condivise,
     [](const QString& f) { return CaricaSpesaDPS(f, QStringLiteral("Val_Att_e_Ore")); }},
    {"R140_GIUSTIF.txt", fuzz::Ricevute::Esclusive,
     [](const QString& f) {
         return CaricaGiustDPS(f, QStringLiteral("ElencoGiustif"), CanaleR140(contesto), OpzioniGiustificativiR140());
     }},
    {"R140_QQPP.txt", fuzz::Ricevute::Esclusive,
     [](const QString& f) {
         return CaricaQuoteParteDPS(f, QStringLiteral("GiustifCorsi"), CanaleR140(contesto),
                                    OpzioniQuoteParteR140(contesto));
     }},
    {"R140_CIF.txt", fuzz::Ricevute::Esclusive,
     [](const QString& f) {
         return CaricaCifDPS(f, QStringLiteral("GiustifSede"), CanaleR140(contesto), OpzioniCifR140());
     }},
    {"R140_SEDE_RENDICONTO.txt", fuzz::Ricevute::Condivise,
     [](const QString& f) { return CaricaSedeRendicontoR140(contesto, f, QStringLiteral("Rendiconti")); }},
    {"R140_CORSI.txt", fuzz::Ricevute::Condivise,
     [](const QString& f) { return CaricaCorsiR140(contesto, f, QStringLiteral("Corsi")); }},
    {"R140_CONSUNTIVI.txt", fuzz::Ricevute::Condivise,
     [](const QString& f) { return CaricaConsuntiviR140(contesto, f, QStringLiteral("Consuntivi")); }},
    {"R140_SPESE_ATT.txt", fuzz::Ricevute::Condivise,
     [](const QString& f) { return CaricaConsuntiviATTR140(contesto, f, QStringLiteral("ConsuntiviAttivita")); }},
    {"R140_SPESE_AZI.txt", fuzz::Ricevute::Condivise,
     [](const QString& f) { return CaricaConsuntiviAZIR140(contesto, f, QStringLiteral("ConsuntiviAzienda")); }},
    {"R140_ALLIEVI.txt", fuzz::Ricevute::Condivise,
     [](const QString& f) { return CaricaAllieviR140(contesto, f, QStringLiteral("AllieviAnagrafica")); }},
    {"R140_FREQUENZE.txt", fuzz::Ricevute::Condivise,
     [](const QString& f) { return CaricaFrequenzeR140(contesto, f, QStringLiteral("AllieviIscrizioni")); }},
    {"R140_FREQ_AZI.txt", fuzz::Ricevute::Condivise,
     [](const QString& f) { return CaricaFreqAziR140(contesto, f, QStringLiteral("AllieviIscrizioni")); }},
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
    fuzz::apriPratica(c.ricevute);
    const QString file = QString::fromLatin1(c.file);
    fuzz::scriviInCartella(file, fuzz::bytesOf(data + 1, size - 1));
    fuzz::verificaCaricamento([&] { return c.carica(file); });
    return 0;
}
