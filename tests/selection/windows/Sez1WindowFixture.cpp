#include "Sez1WindowFixture.h"

#include "core/Globals.h"
#include "platform/ui/widgets/Forms.h"
#include "services/ServiceProtocol.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

namespace {

void resetSez1Globals() {
    g_ModoSezione.clear();
    g_StrutturaProgetto.clear();
    g_Decentrato.clear();
    g_DescrDirettiva.clear();
    g_Valuta.clear();
    g_Autocertificato.clear();
    g_RilevaAssunzioni.clear();
    g_ProgrConvenzione = 0;
    g_Obiettivo.clear();
    g_ConvenzioneRep.clear();
    g_DirettivaMultiop = false;
    g_IdCorsoPadre = -1;
    g_IdCorsoPrincipaleCorrente = -1;
    g_CorsoSelezParte2 = 0;
    g_TipologiaCorso.clear();
    g_Componente = -1;
    g_IndirizzoCorso.clear();
    g_PrimaAttivazioneAnagrafe = false;
    g_RiapriConsuntivo = false;
    g_RiaperturaAutomatica = false;
    g_SaltaCopiaOre = false;
}

}  // namespace

Sez1WindowFixture::Sez1WindowFixture() { resetSez1Globals(); }

Sez1WindowFixture::~Sez1WindowFixture() {
    // The selector's closing clean-up reads the structure: keep a valid one.
    if (g_StrutturaProgetto.isEmpty()) g_StrutturaProgetto = QStringLiteral("N");
    kl::Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PuntatoreNormale();
    resetSez1Globals();
}

void Sez1WindowFixture::buildSez1() {
    build();
    // As the dossier loader leaves them: not yet certified.
    sql(QStringLiteral("UPDATE Corsi SET Certificato = ''"));
    g_ModoSezione = QStringLiteral("CONSUNTIVO");
    g_StrutturaProgetto = QStringLiteral("N");
    g_Decentrato = QStringLiteral("M");
    g_DescrDirettiva = QStringLiteral("Formazione professionale");
    g_Valuta = QStringLiteral("EURO");
    g_Autocertificato = QStringLiteral("S");
    g_RilevaAssunzioni = QStringLiteral("S");
    g_ProgrConvenzione = 1;
    g_Obiettivo = QStringLiteral("03");
    g_ConvenzioneRep = QStringLiteral("004512");
}

void Sez1WindowFixture::whenModal(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }
