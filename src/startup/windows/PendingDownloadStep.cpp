#include "startup/windows/PendingDownloadStep.h"

#include "services/PendingDownload.h"
#include "services/windows/FrmListPrat.h"
#include "startup/ClientCompanyDossierChecks.h"
#include "startup/MacroCourseRepairs.h"
#include "startup/windows/Avvio.h"

#include <QLabel>

namespace {

class AvvioProgramma : public AvvioCaricamento {
public:
    FinestraCaricamento& finestra() override { return Avvio::instance(); }
    void mostraFinestra(const QString& caption, const QString& titolo) override {
        Avvio& avvio = Avvio::instance();
        avvio.setWindowTitle(caption);
        avvio.lblTitolo->setText(titolo);
        avvio.Label4->setText(QStringLiteral("Attendere..."));
        avvio.showModeless();
        avvio.repaint();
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
