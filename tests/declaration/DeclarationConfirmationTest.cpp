#include "DeclarationFixture.h"

#include "calc/MaturatoGridTable.h"
#include "core/PeriodRegisters.h"
#include "declaration/DeclarationSave.h"
#include "platform/db/DbErrors.h"
#include "platform/db/StatementFailure.h"

using namespace kl::test;
using namespace dichiarazione;

namespace {

constexpr auto kProgramma = kl::db::StatementFailure::Level::Program;

// What the confirmation copies into the final tables for the fixture course
// and period 1 of 2009, and what a changed closing declaration resets.
class DeclarationConfirmationTest : public DeclarationFixture {
protected:
    void SetUp() override {
        build();
        activity(fixture::kCorso, "CORSO PRINCIPALE");
        ASSERT_TRUE(CreaTabGrdMaturatoQR("TabGrdMaturatoQR"));
        ASSERT_TRUE(CreaTabGrdMaturatoQR("TabGrdMaturatoQR_Provvi"));
    }
    void company(const char* tabella, int idAttivita, int quadrimestre, const char* ip, int allievi) {
        sql(QStringLiteral("INSERT INTO %1 (IdAttivita, AnnoSolare, Quadrimestre, AzIpAddress, AzCodice, "
                           "AzCompSubCodice, NumAllievi) VALUES (%2, '2009', %3, '%4', 1, 0, %5)")
                .arg(QLatin1String(tabella))
                .arg(idAttivita)
                .arg(quadrimestre)
                .arg(QLatin1String(ip))
                .arg(allievi));
    }
    void maturato(const char* tabella, int idAttivita, int periodo, int spesa, double totale) {
        sql(QStringLiteral("INSERT INTO %1 (IdAttivita, Periodo, AnnoSolare, Cod_Gruppo, Cod_Spesa, Descr_Breve, "
                           "Tot_Spesa) VALUES (%2, %3, 2009, 2, %4, 'Docenti', %5)")
                .arg(QLatin1String(tabella))
                .arg(idAttivita)
                .arg(periodo)
                .arg(spesa)
                .arg(totale));
    }
    QStringList companies() {
        return rows(
            "SELECT IdAttivita, Quadrimestre, AzIpAddress, NumAllievi FROM AziendeCorsiDichiarazioni ORDER BY "
            "IdAttivita, Quadrimestre, AzIpAddress");
    }
    QStringList maturati() {
        return rows(
            "SELECT IdAttivita, Periodo, Cod_Spesa, Tot_Spesa FROM TabGrdMaturatoQR ORDER BY IdAttivita, "
            "Periodo, Cod_Spesa");
    }
};

TEST_F(DeclarationConfirmationTest, TheCompaniesOfThePeriodAreReplaced) {
    company("AziendeCorsiDichiarazioni", 1001, 1, "OLD", 9);
    company("AziendeCorsiDichiarazioni", 1001, 2, "KEEP", 3);
    company("AziendeCorsiDichiarazioni", 1002, 1, "OTHER", 1);
    company("AziendeCorsiDichiarazioni_Provvi", 1001, 1, "A", 4);
    company("AziendeCorsiDichiarazioni_Provvi", 1001, 1, "B", 2);
    AggiornaAziendeCorsiDichiarazioni();
    EXPECT_EQ(companies(), (QStringList{"1001|1|A|4", "1001|1|B|2", "1001|2|KEEP|3", "1002|1|OTHER|1"}));

    // A refused insert leaves the saved rows; a period without companies
    // loses its rows and gains none.
    sql("DELETE * FROM AziendeCorsiDichiarazioni_Provvi");
    {
        company("AziendeCorsiDichiarazioni_Provvi", 1001, 1, "C", 1);
        kl::db::StatementFailure guasto("INSERT INTO AziendeCorsiDichiarazioni SELECT", 0, 3035, kProgramma);
        EXPECT_EQ(errorNumberOf([] { AggiornaAziendeCorsiDichiarazioni(); }), 3035);
        EXPECT_TRUE(guasto.fired());
    }
    EXPECT_EQ(companies(), (QStringList{"1001|1|A|4", "1001|1|B|2", "1001|2|KEEP|3", "1002|1|OTHER|1"}));
    sql("DELETE * FROM AziendeCorsiDichiarazioni_Provvi");
    AggiornaAziendeCorsiDichiarazioni();
    EXPECT_EQ(companies(), (QStringList{"1001|2|KEEP|3", "1002|1|OTHER|1"}));
}

TEST_F(DeclarationConfirmationTest, TheMaturatoOfThePeriodIsReplacedAndAFailureIsNeverSilent) {
    maturato("TabGrdMaturatoQR", 1001, 1, 1, 10);
    maturato("TabGrdMaturatoQR", 1001, 2, 1, 20);
    maturato("TabGrdMaturatoQR_Provvi", 1001, 1, 1, 11);
    maturato("TabGrdMaturatoQR_Provvi", 1001, 1, 2, 12);
    AggiornaTabGrdMaturatoQR();
    EXPECT_EQ(maturati(), (QStringList{"1001|1|1|11", "1001|1|2|12", "1001|2|1|20"}));

    {
        kl::db::StatementFailure guasto("INSERT INTO TabGrdMaturatoQR SELECT", 0, 3035, kProgramma);
        EXPECT_EQ(errorNumberOf([] { AggiornaTabGrdMaturatoQR(); }), 3035);
        EXPECT_TRUE(guasto.fired());
    }
    EXPECT_EQ(maturati(), (QStringList{"1001|1|1|11", "1001|1|2|12", "1001|2|1|20"}));
    // Nor when the work copy's rows cannot be counted: the stored maturato
    // of the period stays.
    {
        kl::db::StatementFailure guasto("NumRec");
        dialogs.expectMessageContaining(kl::dbErrorDescription(3035));
        EXPECT_EQ(errorNumberOf([] { AggiornaTabGrdMaturatoQR(); }), 3035);
        EXPECT_TRUE(guasto.fired());
        dialogs.verify();
    }
    EXPECT_EQ(maturati(), (QStringList{"1001|1|1|11", "1001|1|2|12", "1001|2|1|20"}));

    sql("DELETE * FROM TabGrdMaturatoQR_Provvi");
    AggiornaTabGrdMaturatoQR();
    EXPECT_EQ(maturati(), QStringList{"1001|2|1|20"});
}

TEST_F(DeclarationConfirmationTest, AChangedClosingResetsTheFinalReportFlags) {
    const QString consuntivo =
        "Sono stati modificati dati di chiusura di un'attività per la quale è già stata compilata la Sez.1 - Dati di "
        "Consuntivo del mod. R/1 di rendiconto. I dati già inseriti non sono stati cancellati, ma sarà necessario "
        "riconfermarli.";
    const QString certificato =
        "Sono stati modificati dati di chiusura di un'attività per la quale è già stata compilata la Sez.1 - Dati "
        "Riconosciuto Certificato del mod. R/1 di rendiconto. I dati già inseriti non sono stati cancellati, ma sarà "
        "necessario riconfermarli.";
    struct Case {
        const char* name;
        bool conferma;
        const char* layout;
        const char* autocertificato;
        const char* rendicontato;
        const char* certificatoAttivita;
        QStringList messages;
        const char* after;  // Rendicontato|CommittentiGestiti|CommittentiGestitiRicon|Certificato
    };
    const Case cases[] = {
        {"M confirmed", true, "M", "N", "'S'", "'S'", {consuntivo}, "|N|N|S"},
        {"M self-certified", true, "M", "S", "'S'", "'S'", {consuntivo, certificato}, "|N|N|"},
        {"self-certified, consuntivo empty", true, "M", "S", "''", "'S'", {certificato}, "|S|S|"},
        {"P confirmed", true, "P", "S", "'S'", "'S'", {}, "S|S|S|S"},
        {"nothing entered", true, "M", "S", "''", "Null", {}, "|S|S|<null>"},
        // The move to the maturato tab: any layout, the flags stay.
        {"P on the tab move", false, "P", "S", "'S'", "'S'", {consuntivo}, "|S|S|S"},
        {"M on the tab move", false, "M", "S", "'N'", "'S'", {consuntivo}, "|S|S|S"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_Decentrato = c.layout;
        g_Autocertificato = c.autocertificato;
        sql(QStringLiteral("UPDATE Corsi SET Rendicontato = %1, Certificato = %2, CommittentiGestiti = 'S', "
                           "CommittentiGestitiRicon = 'S' WHERE IdAttivita = 1001")
                .arg(QLatin1String(c.rendicontato), QLatin1String(c.certificatoAttivita)));
        ScriptedDialogs dlg;
        for (const QString& m : c.messages)
            dlg.expectMessage(m).withTitle("Dichiarazione Chiusura").withIcon(kl::Icon::Information);
        RiapriRendicontoChiusura(c.conferma);
        dlg.verify();
        EXPECT_EQ(rows("SELECT Rendicontato, CommittentiGestiti, CommittentiGestitiRicon, Certificato FROM Corsi "
                       "WHERE IdAttivita = 1001"),
                  QStringList{c.after});
    }
}

TEST_F(DeclarationConfirmationTest, OnlyThePeriodsPrintRecordIsDeleted) {
    printed("2009", "1");
    printed("2009", "C");
    printed("2010", "1");
    period("C");
    CancellaStampaPeriodo();
    EXPECT_EQ(rows("SELECT AnnoSolare, Quadrimestre FROM Stampati ORDER BY AnnoSolare, Quadrimestre"),
              (QStringList{"2009|1", "2010|1"}));
}

}  // namespace
