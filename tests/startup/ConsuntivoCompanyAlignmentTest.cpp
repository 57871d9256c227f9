#include "startup/ConsuntivoCompanyAlignment.h"

#include "StartupFixture.h"
#include "core/Globals.h"
#include "platform/base/Clock.h"
#include "platform/db/StatementFailure.h"
#include "startup/StartupStepLabel.h"

#include <QDir>

namespace {

using kl::test::fixture::kCorso;
using kl::test::fixture::kCorsoAccorpato;

class ConsuntivoCompanyAlignmentTest : public StartupFixture {
protected:
    void SetUp() override {
        kl::setClock(&orologio);
        build();
        sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
    }
    void TearDown() override {
        kl::setClock(nullptr);
        g_EtichettaPassoAvvio.clear();
    }
    // A discordant activity: Consuntivi 11 = c and another item making the
    // total a; client companies summing b; ConsuntiviAttivita 12 = c + 5.
    void discordante(int id, double a, double b, double c) {
        sql(QString("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) VALUES (%1, 11, "
                    "1, %2)")
                .arg(id)
                .arg(c));
        sql(QString(
                "INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) VALUES (%1, 2, 1, "
                "%2)")
                .arg(id)
                .arg(a - c));
        sql(QString(
                "INSERT INTO ConsuntiviAttivita (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, TotaleSpesa) VALUES (%1, 12, "
                "1, %2)")
                .arg(id)
                .arg(c + 5));
        if (b != 0)
            sql(QString(
                    "INSERT INTO ConsuntiviAzienda (IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, Cod_Gruppo_M, "
                    "Cod_Spesa_M, TotaleSpesa) VALUES (%1, 'PROD', 7, 0, 2, 1, %2)")
                    .arg(id)
                    .arg(b));
    }
    QStringList totali12() {
        return rows(
            "SELECT IdAttivita, TotaleSpesa FROM ConsuntiviAttivita WHERE Cod_Gruppo_M = 12 ORDER BY IdAttivita");
    }
    kl::ManualClock orologio{QDateTime(QDate(2026, 3, 1), QTime(9, 5, 7))};
};

TEST_F(ConsuntivoCompanyAlignmentTest, RepairWithinOneEuroCopiesTheDatabaseFirst) {
    discordante(kCorso, 1000, 700, 300.50);
    EXPECT_TRUE(EsistonoConsuntiviAttivitaDiscordanti());
    const QString copia =
        QDir::toNativeSeparators(program.folder() + "/") + "KL5500-ConsuntivoAziende_2009-1234_01032026_090507.mdb";
    dialogs
        .expectMessage(
            "Per la pratica 2009/1234\r\n si è reso necessario completare l'aggiornamento automatico dei dati "
            "di consuntivo (a livello di Committente)\r\na causa di una lacuna del meccanismo di "
            "aggiornamento originario.\r\n\r\nE' stato creato il file \r\n" +
            copia + "\r\n contenente i dati pre-modifica.")
        .withTitle("Correzione automatica dati Consuntivo.");
    AllineaConsuntiviCommittenti();
    EXPECT_EQ(totali12(), (QStringList{"1001|300,5"}));
    EXPECT_TRUE(programFileExists("KL5500-ConsuntivoAziende_2009-1234_01032026_090507.mdb"));
    EXPECT_EQ(g_EtichettaPassoAvvio, "CorreggiConsuntivoEqqppCIFforfaitCommittenti");
    EXPECT_FALSE(EsistonoConsuntiviAttivitaDiscordanti());
}

TEST_F(ConsuntivoCompanyAlignmentTest, ToleranceOfOneEuroOverEveryDiscordantActivity) {
    struct Caso {
        const char* nome;
        double a1, b1, c1;
        bool secondo;
        bool correggibile;
    };
    for (const Caso& caso : {Caso{"difference 0.50", 1000, 700, 300.50, false, true},
                             Caso{"difference exactly 1", 1000, 700, 301, false, true},
                             Caso{"exactly 1 from sums not exact in binary", 1.2, 0.1, 0.1, false, true},
                             Caso{"difference 1.10", 1000, 700, 298.90, false, false},
                             Caso{"no client companies: A - C within 1", 300, 0, 299.5, false, true},
                             Caso{"only the second activity exceeds", 1000, 700, 300, true, false}}) {
        SCOPED_TRACE(caso.nome);
        sql("DELETE * FROM Consuntivi");
        sql("DELETE * FROM ConsuntiviAttivita");
        sql("DELETE * FROM ConsuntiviAzienda");
        discordante(kCorso, caso.a1, caso.b1, caso.c1);
        if (caso.secondo) discordante(kCorsoAccorpato, 1000, 700, 298.90);
        EXPECT_EQ(ConsuntiviAttivitaCorreggibili(), caso.correggibile);
    }
}

TEST_F(ConsuntivoCompanyAlignmentTest, RefusalChangesNothingAndOtherDirectivesAreLeftAlone) {
    discordante(kCorso, 1000, 700, 298.90);
    discordante(kCorsoAccorpato, 1000, 700, 300);
    const QStringList prima = totali12();
    dialogs.expectMessageContaining("Per la pratica '2009/1234\r\n è stata rilevata una situazione anomala")
        .withTitle("Incoerenza negli Importi del Consuntivo a livello di Committente.");
    AllineaConsuntiviCommittenti();
    EXPECT_EQ(totali12(), prima);
    sql("UPDATE Direttiva SET GestioneCommittenti = 'N'");
    AllineaConsuntiviCommittenti();  // no message
    EXPECT_TRUE(QDir(program.folder()).entryList({"KL5500-ConsuntivoAziende_*"}).isEmpty());
}

// An activity whose client-company amounts cannot be read was never checked
// against the tolerance: the repair is refused, not applied unchecked.
TEST_F(ConsuntivoCompanyAlignmentTest, AReadErrorRefusesTheRepair) {
    discordante(kCorso, 1000, 700, 300.50);
    const QStringList prima = totali12();
    {
        kl::db::StatementFailure guasto("ConsuntiviAzienda");
        EXPECT_FALSE(ConsuntiviAttivitaCorreggibili());
        EXPECT_TRUE(guasto.fired());
    }
    kl::db::StatementFailure guasto("ConsuntiviAzienda");
    dialogs.expectMessageContaining("Per la pratica '2009/1234\r\n è stata rilevata una situazione anomala")
        .withTitle("Incoerenza negli Importi del Consuntivo a livello di Committente.");
    AllineaConsuntiviCommittenti();
    dialogs.verify();
    EXPECT_TRUE(guasto.fired());
    EXPECT_EQ(totali12(), prima);
    EXPECT_TRUE(QDir(program.folder()).entryList({"KL5500-ConsuntivoAziende_*"}).isEmpty());
}

}  // namespace
