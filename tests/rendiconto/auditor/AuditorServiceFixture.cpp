#include "AuditorServiceFixture.h"

#include "rendiconto/auditor/AuditorServiceCalls.h"

#include "core/Globals.h"
#include "core/ReceiptsConnection.h"
#include "platform/db/Database.h"
#include "platform/db/DbCore.h"
#include "support/fixtures/DatabaseListing.h"

#include <QUrl>

#include <gtest/gtest.h>
#include <sqlite3.h>

FinestraRevisoreProva::FinestraRevisoreProva() {
    QObject::connect(&inet, &kl::HttpTransfer::StateChanged, &inet,
                     [this](int stato) { GestisciStatoTrasferimentoRevisore(*this, stato); });
}

AuditorServiceFixture::AuditorServiceFixture() {
    dossier = kl::test::FixtureDossier::sample();
    costruisci();
    g_ProvPratica = QStringLiteral("TO");
}

QString AuditorServiceFixture::percorsoTest(const QString& chiave, const QString& lettera) const {
    return QUrl(program.setting("scaricoTEST", chiave + "test")).path().replace("KL5500test", "KL5500" + lettera);
}

QString AuditorServiceFixture::permessi() {
    const auto tf = [](bool b) { return b ? QStringLiteral("T") : QStringLiteral("F"); };
    return tf(g_ConsentiStampaDefinitiva) + u' ' + tf(g_ConsentiInvioDati) + u' ' + tf(g_ConsentiInvioConsuntivo);
}

void AuditorServiceFixture::impostaPermessi(bool valore) {
    g_ConsentiStampaDefinitiva = valore;
    g_ConsentiInvioDati = valore;
    g_ConsentiInvioConsuntivo = valore;
}

QString AuditorServiceFixture::dataRegistrata() {
    const QString data = rows("SELECT Format(DataRichiestaRevisore, 'dd/mm/yyyy') FROM Rendiconti").join(u'/');
    return data == QLatin1String("<null>") ? QString() : data;
}

QStringList AuditorServiceFixture::revisoreRichiesto() {
    ApriConnessioneVX7310(QStringLiteral("MULTIUTENZA"));
    return kl::test::rowLines(*g_cnVX7310,
                              "SELECT DISTINCT RevisoreRichiesto FROM GiustifCorsi WHERE IdAttivita IN "
                              "(SELECT IdAttivita FROM Corsi WHERE NumPratica = '2009/1234')");
}

void AuditorServiceFixture::rifiutaBloccoQuote() {
    auto ricevute = program.openReceipts();
    ASSERT_EQ(sqlite3_exec(ricevute->core()->handle(),
                           "CREATE TRIGGER rifiuta BEFORE UPDATE ON GiustifCorsi BEGIN SELECT RAISE(ABORT, "
                           "'rifiutato'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    ricevute->close();
}
