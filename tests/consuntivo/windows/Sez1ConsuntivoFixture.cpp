#include "Sez1ConsuntivoFixture.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/ui/RunMode.h"
#include "platform/ui/widgets/Forms.h"
#include "support/fixtures/FixtureDossier.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

using namespace kl::test::fixture;

Sez1ConsuntivoFixture::Sez1ConsuntivoFixture() {
    // The dossier's final-report row, which a new statement requires.
    dossier.addFinalReport();
    kl::setRawCommandLine(QString());
    g_PrimaAttivazioneSez1 = false;
    g_AziCommDaSez1 = false;
    g_RevisoreRichiesto = false;
    g_ConsuntivoStampato = false;
}

Sez1ConsuntivoFixture::~Sez1ConsuntivoFixture() {
    kl::Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    g_PrimaAttivazioneSez1 = false;
    g_AziCommDaSez1 = false;
    g_RevisoreRichiesto = false;
    g_ConsuntivoStampato = false;
    kl::setRawCommandLine(QString());
}

void Sez1ConsuntivoFixture::buildSez1() {
    Sez1WindowFixture::buildSez1();
    maturatoNullo();
}

void maturatoNullo() {
    g_dbKL5500->execute(QStringLiteral("UPDATE Centri_di_Costo_Spese SET Cod_Conteggio = 14"), kl::FailOnError);
    g_dbKL5500->execute(QStringLiteral("UPDATE Centri_di_Costo SET Concorre_Fonti = 'N'"), kl::FailOnError);
}

Sez1_Consuntivo& Sez1ConsuntivoFixture::apri(int idAttivita, const QString& tipologia) {
    g_IdAttivita = idAttivita;
    g_TipologiaCorso = tipologia;
    g_IdCorsoPadre = idAttivita == kIntervento ? kCorso : 0;
    g_IdCorsoPrincipaleCorrente = idAttivita == kCorsoAccorpato ? kCorso : idAttivita;
    Sez1_Consuntivo& w = Sez1_Consuntivo::instance();
    w.showModeless();
    return w;
}

void Sez1ConsuntivoFixture::chiudi() {
    if (Sez1_Consuntivo::isLoaded()) Sez1_Consuntivo::instance().unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString Sez1ConsuntivoFixture::testo(const char* nome) {
    QWidget* w = c(nome);
    if (auto* casella = qobject_cast<QLineEdit*>(w)) return casella->text();
    if (auto* etichetta = qobject_cast<QLabel*>(w)) return etichetta->text();
    return QStringLiteral("<%1 is neither a box nor a label>").arg(QLatin1String(nome));
}

void Sez1ConsuntivoFixture::scriviEdEsci(const char* nome, const QString& valore) {
    auto* casella = c<QLineEdit>(nome);
    casella->setText(valore);
    emit casella->editingFinished();
}
