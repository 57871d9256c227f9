#include "startup/windows/PendingDownloadStep.h"

#include "services/PendingDownload.h"
#include "services/windows/FrmListPrat.h"
#include "startup/ClientCompanyDossierChecks.h"
#include "maintenance/MacroCourseRepairs.h"
#include "startup/windows/Avvio.h"

namespace {

class AvvioProgramma : public AvvioCaricamento {
public:
    FinestraCaricamento& finestra() override { return Avvio::instance(); }
    void mostraFinestra(const QString& caption, const QString& titolo) override {
        Avvio::instance().mostraConAttesa(caption, titolo, QStringLiteral("Attendere..."));
    }
    void mostraListaPratiche() override { FrmListPrat::instance().showModal(); }
    bool r1Trasmesso(const QString& NumPratica) override { return R1Trasmis(NumPratica); }
    void correggiFalsiAccorpati() override { CorreggiFalsiAccorpati(); }
};

}  // namespace

void CaricaPraticheScaricate() {
    AvvioProgramma avvio;
    VerificaInstallazioneECaricaPratica(avvio);
}
