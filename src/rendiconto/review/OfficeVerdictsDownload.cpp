#include "rendiconto/review/OfficeVerdictsDownload.h"

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "core/ReplyContainer.h"
#include "platform/base/DoEvents.h"
#include "platform/base/TextFile.h"
#include "platform/ui/Dialogs.h"
#include "rendiconto/review/OfficeVerdicts.h"
#include "rendiconto/review/OfficeVerdictsFileLayout.h"

namespace office_verdicts_download {

const QString kContenitore = QStringLiteral("tmpFiles.tx1");
const QString kFile = QString::fromUtf16(rendiconto::tracciato::kFileGiustificativiControllati);

// The wait panel and the busy pointer until the request is over, however
// it ends.
class Attesa {
public:
    explicit Attesa(FinestraServizi& finestra) : finestra_(finestra) {
        finestra_.mostraAttesa(true);
        PuntatoreAttesa();
    }
    ~Attesa() { fine(); }
    void fine() {
        if (finita_) return;
        finita_ = true;
        PuntatoreNormale();
        finestra_.mostraAttesa(false);
    }
    Attesa(const Attesa&) = delete;
    Attesa& operator=(const Attesa&) = delete;

private:
    FinestraServizi& finestra_;
    bool finita_ = false;
};

bool applica(FinestraGiustificativiControllati& finestra, const QString& risposta) {
    if (risposta.contains(QLatin1String("NESSUN PERIODO STAMPATO"))) {
        kl::MsgBox(QStringLiteral("Non risulta essere stata verificata alcuna Dichiarazione Periodoca di Spesa."),
                   kl::vbInformation, QStringLiteral("Controlli in Ufficio non rilevati"));
        return false;
    }
    kl::removeFromProgramFolder(kContenitore);
    kl::removeFromProgramFolder(kFile);
    kl::textfile::writeAll(kl::inProgramFolder(kContenitore), risposta);
    finestra.mostraEstrazione(true);
    SeparaFileScaricati();
    finestra.mostraEstrazione(false);
    kl::removeFromProgramFolder(kContenitore);
    return ApplicaGiustificativiControllati(kFile, QStringLiteral("ElencoGiustif")) >= 0;
}

}  // namespace office_verdicts_download

using namespace office_verdicts_download;

bool AcquisisciGiustificativiNonAmissibili(FinestraGiustificativiControllati& finestra) {
    ServizioCentrale servizio;
    servizio.chiave = QStringLiteral("GIUST_NON_AMMISSIBILI");
    servizio.tipo = TipoServizio::Ponte;
    servizio.test = InterruttoreTest::DomandaDb817A;
    const Destinazione destinazione = RisolviDestinazione(servizio, finestra);
    const QList<CampoQuery> query =
        destinazione.lettera == QLatin1String("P")
            ? QList<CampoQuery>{{QStringLiteral("pratica"), g_NumPratica}}
            : QList<CampoQuery>{{QStringLiteral("v_pratica"), g_NumPratica},
                                {QStringLiteral("v_flagTest"), QStringLiteral("ScaricoTest")}};
    StatoTrasferimento stato = finestra.statoTrasferimento();
    bool applicato = false;
    {
        Attesa attesa(finestra);
        if (!InviaRichiesta(finestra, destinazione, query)) return false;
        if (RispostaAccettata(stato.risposta, stato.esito, kRifiutaPagineServer)) {
            attesa.fine();
            applicato = applica(finestra, stato.risposta);
        } else {
            RapportoFallimento(stato.codice, stato.risposta);
            stato.risposta.clear();
        }
    }
    kl::DoEvents();
    return applicato;
}
