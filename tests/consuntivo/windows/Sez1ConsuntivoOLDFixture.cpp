#include "Sez1ConsuntivoOLDFixture.h"

#include "../StatementRows.h"
#include "Sez1ConsuntivoFixture.h"

#include "core/Globals.h"
#include "platform/ui/RunMode.h"
#include "platform/ui/widgets/Forms.h"
#include "support/fixtures/FixtureDossier.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

using namespace kl::test::fixture;

Sez1ConsuntivoOLDFixture::Sez1ConsuntivoOLDFixture() {
    dossier.addFinalReport();
    kl::setRawCommandLine(QString());
    g_PrimaAttivazioneSez1 = false;
    g_RevisoreRichiesto = false;
    g_ConsuntivoStampato = false;
}

Sez1ConsuntivoOLDFixture::~Sez1ConsuntivoOLDFixture() {
    kl::Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    g_PrimaAttivazioneSez1 = false;
    g_RevisoreRichiesto = false;
    g_ConsuntivoStampato = false;
    kl::setRawCommandLine(QString());
}

void Sez1ConsuntivoOLDFixture::buildSez1() {
    Sez1WindowFixture::buildSez1();
    maturatoNullo();
}

Sez1_ConsuntivoOLD& Sez1ConsuntivoOLDFixture::apri(int idAttivita) {
    g_IdAttivita = idAttivita;
    g_TipologiaCorso = QStringLiteral("SCELTA DEL SELETTORE");
    g_IdCorsoPadre = idAttivita == kIntervento ? kCorso : -1;
    g_IdCorsoPrincipaleCorrente = idAttivita == kCorsoAccorpato ? kCorso : -1;
    Sez1_ConsuntivoOLD& w = Sez1_ConsuntivoOLD::instance();
    w.showModeless();
    return w;
}

void Sez1ConsuntivoOLDFixture::chiudi() {
    if (Sez1_ConsuntivoOLD::isLoaded()) Sez1_ConsuntivoOLD::instance().unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString Sez1ConsuntivoOLDFixture::testo(const char* nome) {
    QWidget* w = c(nome);
    if (auto* casella = qobject_cast<QLineEdit*>(w)) return casella->text();
    if (auto* etichetta = qobject_cast<QLabel*>(w)) return etichetta->text();
    return QStringLiteral("<%1 is neither a box nor a label>").arg(QLatin1String(nome));
}

void Sez1ConsuntivoOLDFixture::scriviEdEsci(const char* nome, const QString& valore) {
    auto* casella = c<QLineEdit>(nome);
    casella->setText(valore);
    emit casella->editingFinished();
}

QStringList Sez1ConsuntivoOLDFixture::righe(const QString& select) { return righeTesto(select); }
