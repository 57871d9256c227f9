// The loads of a final-report download on the sample dossier's databases,
// through the final-report window's drivers (the full, reduced and smallest
// loads and the trainee and enrolment reload), each one unit of work over
// the downloaded files. The first byte chooses the driver; the rest holds
// the files, parted by the byte 0x01 in the order of kFile (an empty part
// leaves its file out). Each load either completes or leaves the databases
// as they were.

#include "FuzzDossier.h"
#include "FuzzSupport.h"

#include "platform/net/HttpTransfer.h"
#include "rendiconto/FinalReportLoad.h"
#include "rendiconto/FinalReportWindow.h"
#include "rendiconto/RendLoadContext.h"

namespace {

const char* const kFile[] = {"RenCorsi.tx1",     "RenAnag.tx1",           "RenIscri.tx1",   "CorsiCodPercorso.txt",
                             "AziendeCorsi.txt", "Caratteristiche.txt",   "Verbali.txt",    "RenIscriAZ.tx1",
                             "RenCodiceCUP.tx1", "OrePresenzaModuli.tx1", "RenDOCENTI.tx1", "RenDOCENZE.tx1"};

// The final-report window of a load: it never reaches the services.
class FinestraMuta : public FinestraRendiconti {
public:
    kl::HttpTransfer& trasferimento() override { return inet_; }
    StatoTrasferimento statoTrasferimento() override { return {risposta_, esito_, codice_, concluso_}; }
    ContestoCaricamentoRend& caricamento() override { return contesto_; }
    void impostaInfo(const QString&) override {}
    void mostraAccessoServizi() override {}

private:
    kl::HttpTransfer inet_;
    QString risposta_;
    bool esito_ = false;
    qint32 codice_ = 0;
    bool concluso_ = false;
    AvanzamentoRendicontoMuto avanzamento_;
    ContestoCaricamentoRend contesto_{avanzamento_};
};

bool (*const kCaricamenti[])(FinestraRendiconti&) = {CaricaFileRendiconto, CaricaFileRendicontoRidotto,
                                                     CaricaFileRendicontoMinimo, CaricaFileAllieviEdIscrizioni};

}  // namespace

// The program folder laid out before the first input, out of its time.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::apriPratica(fuzz::Ricevute::Condivise);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const auto carica = kCaricamenti[data[0] % std::size(kCaricamenti)];
    fuzz::apriPratica(fuzz::Ricevute::Condivise);
    const QList<QByteArray> file = fuzz::parti(fuzz::bytesOf(data + 1, size - 1), int(std::size(kFile)));
    for (size_t k = 0; k < std::size(kFile); ++k)
        if (!file[qsizetype(k)].isEmpty()) fuzz::scriviInCartella(QString::fromLatin1(kFile[k]), file[qsizetype(k)]);
    fuzz::verificaCaricamento([&] {
        FinestraMuta finestra;
        return carica(finestra);
    });
    return 0;
}
