#include "DriverFixture.h"

#include "support/fixtures/DatabaseListing.h"

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Index.h"
#include "platform/db/QueryDef.h"
#include "platform/db/Recordset.h"
#include "platform/db/Relation.h"
#include "platform/db/TableDef.h"
#include "platform/ui/RunMode.h"
#include "schema/driver/UpgradeDriver.h"
#include "support/fixtures/FixtureDossier.h"
#include "support/fixtures/StartupUpgrade.h"

#include <QFile>

QString reviewedListing() {
    QFile file(QStringLiteral(KL_UPGRADED_CATALOGUE));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

DriverFixture::DriverFixture() : program(folder.path()) {
    program.afterCreation([](kl::Database&) {}, QStringLiteral("installed database"));
    program.build(kl::test::FixtureDossier());
    kl::setProgramFolder(program.folder());
    g_dbKL5500 = program.openLocal();
}

DriverFixture::~DriverFixture() {
    ImpostaVerificaSpesa_35_6({});
    ImpostaCaricamentoTabelleDecodifica({});
    g_dbKL5500.reset();
    g_PathApp.clear();
    g_MostraNotaAggiornamento = false;
    kl::setRawCommandLine(QString());
}

kl::Database& DriverFixture::db() { return *g_dbKL5500; }

void DriverFixture::sql(const QString& statement) { db().execute(statement, kl::FailOnError); }

QStringList DriverFixture::rows(const QString& select) { return kl::test::rowLines(db(), select); }

bool DriverFixture::start() {
    // Each start is a new run of the program: an end at an earlier start
    // does not carry over.
    kl::forgetProgramEnd();
    kl::test::runStartupInitialisation();
    return EseguiAggiornamentoStruttura(QString());
}

QString DriverFixture::catalogue() { return kl::test::catalogueListing(db()); }

QString DriverFixture::picture() { return kl::test::databasePicture(db()); }

void DriverFixture::expectEveryStartMessages() {
    dialogs
        .expectMessage(QStringLiteral("La tabella realtiva ai 'Centri di Costo' non è aggiornata.\r\n"
                                      "Il codice conteggio della spesa 35.6 non è aggiornato.\r\n"
                                      "Occorre eseguire l'aggiornamento delle tabelle di decodifica.\r\n"
                                      "La funzione è accessibile dal menù principale."))
        .withTitle(QStringLiteral("Controllo dati spesa 35.6"));
    dialogs
        .expectMessage(QStringLiteral("E' necessario effettuare l'aggiornamento (dal menù principale) delle seguenti "
                                      "pratiche:\r\n2009/1234\r\n"))
        .withTitle(QStringLiteral("Controllo corsi IPS"))
        .withIcon(kl::Icon::Information);
}
