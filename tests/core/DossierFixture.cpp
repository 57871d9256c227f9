#include "DossierFixture.h"

#include "support/fixtures/FixtureWorkingContext.h"

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "core/ReportedActivityTypes.h"
#include "platform/base/AppError.h"
#include "platform/db/Database.h"
#include "platform/ui/RunMode.h"

#include <QRegularExpression>

using namespace kl::test;

void resetWorkingContext() {
    g_dbKL5500.reset();
    g_cnVX7310.reset();
    g_dbVX7310.reset();
    g_GrupOpe.clear();
    g_Operatore = 0;
    g_DenominazioneOperatore.clear();
    g_AnnoSolare.clear();
    g_CodDiret = 0;
    g_AnnGest.clear();
    g_AnnGestEsteso.clear();
    g_Quadrimestre.clear();
    g_QuadrimestreNum = 0;
    g_NumPratica.clear();
    g_TipoAttRendiconto = kElencoSqlVuoto;
    g_RendicontoTrasmesso = false;
    g_ConsuntivoStampato = false;
    g_RevisoreRichiesto = false;
    g_ConsentiStampaDefinitiva = false;
    g_ConsentiInvioDati = false;
    g_ConsentiInvioConsuntivo = false;
    g_IdAttivita = 0;
    g_ContatoreStampaR1 = 0;
    g_SezioneDaStampare.clear();
    g_StampaModuloVuoto = false;
    g_TipoAttivita.clear();
    g_Versione.clear();
    g_NumDetermina.clear();
    g_DataDetermina.clear();
    g_PathMdbVX7310.clear();
    g_PathApp.clear();
    kl::setRawCommandLine(QString());
}

DossierFixture::DossierFixture() : program(folder.path()) { program.upgradedStructure(); }

DossierFixture::~DossierFixture() { resetWorkingContext(); }

void DossierFixture::build() {
    // Only the tables the shared checks read must be complete.
    const QStringList leftOut = program.build(dossier).filter(
        QRegularExpression(QStringLiteral("^(Direttiva|Corsi|Impostazioni|Rendiconti)(\\.|$)")));
    EXPECT_TRUE(leftOut.isEmpty()) << leftOut.join(", ").toStdString();
    kl::setProgramFolder(program.folder());
    g_dbKL5500 = program.openLocal();
    g_cnVX7310 = program.openReceipts();
    g_PathMdbVX7310 = program.receiptsDatabasePath();
    useFixtureWorkingContext();
}

void DossierFixture::sql(const QString& statement) { g_dbKL5500->execute(statement, kl::FailOnError); }

void DossierFixture::sqlReceipts(const QString& statement) { g_cnVX7310->execute(statement, kl::FailOnError); }

FixtureRow& DossierFixture::addActivity(int idAttivita, const QString& tipoAttivita) {
    FixtureDossier::Activity a;
    a.idAttivita = idAttivita;
    a.tipoAttivita = tipoAttivita;
    a.progrAttivita = idAttivita % 100;
    a.denCorso = QStringLiteral("Attività ") + QString::number(idAttivita);
    return dossier.addActivity(a).local;
}
