#include "RiconosciutoWindowFixture.h"

#include "core/Globals.h"
#include "platform/ui/widgets/Forms.h"
#include "services/ServiceProtocol.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

void RiconosciutoWindowFixture::SetUp() {
    ConsuntivoCommittentiFixture::SetUp();
    // The client-company course joins the fixture dossier's operator, as
    // the fourth line of the selector's list.
    sql(QStringLiteral("UPDATE Corsi SET GrupOpe = 'A', Operatore = 417, Certificato = 'S', CommittentiGestiti = 'S', "
                       "CommittentiGestitiRicon = 'N' WHERE IdAttivita = %1")
            .arg(kAttivita));
}

void RiconosciutoWindowFixture::TearDown() {
    kl::Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PuntatoreNormale();
    ConsuntivoCommittentiFixture::TearDown();
}

void RiconosciutoWindowFixture::aziende(const QStringList& ips) {
    int ordine = 0;
    for (const QString& ip : ips) {
        ++ordine;
        committente(18, ip, ordine, QStringLiteral("4"));
        committente(40, ip, ordine, QStringLiteral("2"));
        committente(60, ip, ordine, QStringLiteral("3"));
    }
}

void RiconosciutoWindowFixture::riconosciutoSez1() {
    sql(QStringLiteral("INSERT INTO Riconosciuti (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) VALUES "
                       "(%1, 50, 0, 100)")
            .arg(kAttivita));
}

void RiconosciutoWindowFixture::dueAziendeRiconosciute() {
    preparaAttivita();
    aziende({"A", "B"});
    riconosciutoSez1();
}

void RiconosciutoWindowFixture::completa(const QString& macro50) {
    sql("UPDATE AziendeCorsi40_Provvi SET ContribPubblico = 100, ContribPrivato = 20");
    sql("UPDATE AziendeCorsi60_Provvi SET CofRedditoAllievi = 0, AltroCof = 0");
    c<QLineEdit>("txtCofReddAll")->setText("0");
    c<QLineEdit>("txtAltroCof")->setText("0");
    sql(QStringLiteral("UPDATE RiconosciutiAttivita_Provvi SET TotaleSpesa = %1 WHERE Cod_Gruppo_M = 50").arg(macro50));
    sql("UPDATE RiconosciutiAttivita_Provvi SET TotaleSpesa = 0 WHERE Cod_Gruppo_M = 51");
    sql("UPDATE RiconosciutiAzienda_Provvi SET TotaleSpesa = 0");
}

Sez1_Riconosciuto_P_Committenti& RiconosciutoWindowFixture::apri() {
    Sez1_Riconosciuto_P_Committenti& w = Sez1_Riconosciuto_P_Committenti::instance();
    w.showModeless();
    return w;
}

QString RiconosciutoWindowFixture::testo(const char* etichetta) { return c<QLabel>(etichetta)->text(); }

void RiconosciutoWindowFixture::chiudi() {
    Sez1_Riconosciuto_P_Committenti::instance().unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList RiconosciutoWindowFixture::navigazione() {
    QStringList stati;
    for (const char* nome : {"cmdFirst", "cmdPrevious", "cmdNext", "cmdLast", "cmdVai"}) {
        auto* pulsante = c<QToolButton>(nome);
        stati << QString::fromLatin1(pulsante->isEnabled() ? "on:" : "off:") + pulsante->property("figura").toString();
    }
    return stati;
}
