// The group step of the consuntivo and riconosciuto tables: one check on
// Cdc_Ms_Attivita for ten tables, so the ten are made in one transaction; a
// failure anywhere leaves none and the next start creates all ten. Each work
// copy has the catalogue of its final table, field by field.

#include "InstalledDatabase.h"

#include "platform/db/Database.h"
#include "platform/db/StatementFailure.h"
#include "schema/companies/ClientCompanySteps.h"
#include "schema/companies/MaturatoSteps.h"
#include "support/ErrorNumber.h"

#include <QStringList>

namespace {

const QStringList kGroup = {
    "Cdc_Ms_Attivita",      "Cdc_Ms_Azienda",
    "ConsuntiviAttivita",   "ConsuntiviAttivita_Provvi",
    "RiconosciutiAttivita", "RiconosciutiAttivita_Provvi",
    "ConsuntiviAzienda",    "ConsuntiviAzienda_Provvi",
    "RiconosciutiAzienda",  "RiconosciutiAzienda_Provvi",
};

const QString kCdcMs = QStringLiteral(
    "CodDiret:Byte!, AnnGest:Text4!, Cod_Gruppo_M:Byte!, Cod_Spesa_M:Byte!, Cod_Gruppo:Byte!, Cod_Spesa:Byte! | "
    "ID(primary): CodDiret, AnnGest, Cod_Gruppo_M, Cod_Spesa_M, Cod_Gruppo, Cod_Spesa");
const QString kPerActivity = QStringLiteral(
    "IdAttivita:Long!, Cod_Gruppo_M:Byte!, Cod_Spesa_M:Byte!, IdCorsoPrincipale:Long, TotaleSpesa:Double | "
    "ID(primary): IdAttivita, Cod_Gruppo_M, Cod_Spesa_M");
const QString kPerCompany = QStringLiteral(
    "IdAttivita:Long!, AzIpAddress:Text20!, AzCodice:Long!, AzCompSubCodice:Long!, Cod_Gruppo_M:Byte!, "
    "Cod_Spesa_M:Byte!, IdCorsoPrincipale:Long, TotaleSpesa:Double | "
    "ID(primary): IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, Cod_Gruppo_M, Cod_Spesa_M");

class ConsuntiviGroup : public InstalledDatabase {
protected:
    QStringList presentOfGroup() {
        QStringList present;
        for (const QString& t : kGroup) {
            if (hasTable(t)) present << t;
        }
        return present;
    }
    QStringList tableNamesInCatalogueOrder() {
        QStringList names;
        kl::TableDefs tables = db().tableDefs();
        tables.refresh();
        for (const auto& t : tables) {
            if (kGroup.contains(t->name())) names << t->name();
        }
        return names;
    }
};

TEST_F(ConsuntiviGroup, CreatesTheTenTablesInOrderWithTheirLayouts) {
    CreaTabelleConsuntiviRiconosciuti();
    EXPECT_EQ(tableNamesInCatalogueOrder(), kGroup);
    for (const QString& t : kGroup) {
        SCOPED_TRACE(t.toStdString());
        const QString expected = t.startsWith("Cdc") ? kCdcMs : t.contains("Attivita") ? kPerActivity : kPerCompany;
        EXPECT_EQ(describe(t), expected);
        EXPECT_EQ(rowCount(t), 0);
    }
    // Other subsystems spell the grouping table in other cases.
    EXPECT_EQ(execute("INSERT INTO CdC_Ms_Attivita VALUES (60, '2009', 1, 2, 3, 4)"), 0);
    EXPECT_EQ(rowCount("cdc_ms_Attivita"), 1);

    CreaTabelleConsuntiviRiconosciuti();
    EXPECT_EQ(presentOfGroup(), kGroup);
    EXPECT_EQ(rowCount("Cdc_Ms_Attivita"), 1);
}

TEST_F(ConsuntiviGroup, AFailureAfterTheFirstTableLeavesNoneAndTheNextRunCreatesAll) {
    const struct {
        const char* fragment;
        int skip;
    } kFailures[] = {
        {"\"Cdc_Ms_Azienda\"", 0},                 // the second table itself
        {"ON \"ConsuntiviAttivita_Provvi\"", 0},   // a key in the middle
        {"ON \"RiconosciutiAzienda_Provvi\"", 0},  // the very last statement of the group
    };
    for (const auto& f : kFailures) {
        SCOPED_TRACE(f.fragment);
        {
            kl::db::StatementFailure failure(QString::fromLatin1(f.fragment), f.skip);
            EXPECT_EQ(kl::test::errorNumberOf(&CreaTabelleConsuntiviRiconosciuti), 3035);
            ASSERT_TRUE(failure.fired());
        }
        EXPECT_EQ(presentOfGroup(), QStringList());
    }
    CreaTabelleConsuntiviRiconosciuti();
    EXPECT_EQ(presentOfGroup(), kGroup);
    EXPECT_EQ(describe("RiconosciutiAzienda_Provvi"), kPerCompany);
}

TEST_F(ConsuntiviGroup, AnExistingMarkerInAnotherCaseStopsTheWholeGroup) {
    ASSERT_EQ(execute("CREATE TABLE CDC_MS_ATTIVITA (CodDiret BYTE)"), 0);
    CreaTabelleConsuntiviRiconosciuti();
    EXPECT_EQ(presentOfGroup(), QStringList());
    EXPECT_EQ(describe("CDC_MS_ATTIVITA"), QStringLiteral("CodDiret:Byte | "));
}

// One of the nine present without the marker (an earlier version brought
// it): it is left as it is and the other nine are made, so the start goes on
// instead of stopping at this step at every start.
TEST_F(ConsuntiviGroup, AMemberPresentWithoutTheMarkerIsKeptAndTheOthersAreCreated) {
    ASSERT_EQ(execute("CREATE TABLE consuntiviazienda (IdAttivita LONG)"), 0);
    ASSERT_EQ(execute("INSERT INTO consuntiviazienda VALUES (7)"), 0);
    CreaTabelleConsuntiviRiconosciuti();
    QStringList expected = kGroup;
    expected.removeOne("ConsuntiviAzienda");
    expected.removeOne("Cdc_Ms_Attivita");
    for (const QString& t : expected) EXPECT_TRUE(hasTable(t)) << t.toStdString();
    EXPECT_EQ(describe("Cdc_Ms_Attivita"), kCdcMs);
    EXPECT_EQ(describe("consuntiviazienda"), QStringLiteral("IdAttivita:Long | "));
    EXPECT_EQ(rowCount("consuntiviazienda"), 1);
}

// The work copies are copied into their final tables by position: each
// pair has one catalogue, field by field, key included.
TEST_F(ConsuntiviGroup, EachWorkCopyHasTheCatalogueOfItsFinalTable) {
    CreaTabelleConsuntiviRiconosciuti();
    Crea_AziendeCorsi();
    Crea_AziendeCorsi_Provvi();
    Crea_AziendeCorsiDichiarazioni();
    Crea_AziendeCorsiDichiarazioni_Provvi();
    for (const char* final : {"ConsuntiviAttivita", "RiconosciutiAttivita", "ConsuntiviAzienda", "RiconosciutiAzienda",
                              "AziendeCorsi", "AziendeCorsiDichiarazioni"}) {
        SCOPED_TRACE(final);
        const QString work = QString::fromLatin1(final) + "_Provvi";
        kl::TableDefs tables = db().tableDefs();
        tables.refresh();
        kl::Fields a = tables[final]->fields();
        kl::Fields b = tables[work]->fields();
        ASSERT_EQ(a.count(), b.count());
        for (int i = 0; i < a.count(); ++i) {
            EXPECT_EQ(a[i]->name(), b[i]->name());
            EXPECT_EQ(a[i]->type(), b[i]->type());
            EXPECT_EQ(a[i]->size(), b[i]->size());
            EXPECT_EQ(a[i]->required(), b[i]->required());
            EXPECT_EQ(a[i]->allowZeroLength(), b[i]->allowZeroLength());
            EXPECT_EQ(a[i]->ordinalPosition(), b[i]->ordinalPosition());
        }
        EXPECT_EQ(describe(final), describe(work));
        // Saving an edit: the work copy's rows go into the final table by position.
        const QString row =
            work.startsWith("AziendeCorsiD") ? "(1, '2009', 99, 'ip', 2, 3, 4, 1.5, 2.5, 4.0)"
            : work.startsWith("AziendeCorsi")
                ? "(1, '2009/1', '2009', 'ip', 2, 'A', 417, '', 3, '', '', '', 1.5, 2.5, 4.0, '', 10, 2, "
                  "'', 0, 20, 18, 'S', 0.5, 0.25)"
            : work.contains("Attivita") ? "(1, 2, 3, 1, 100.5)"
                                        : "(1, 'ip', 2, 3, 4, 5, 1, 100.5)";
        ASSERT_EQ(execute("INSERT INTO " + work + " VALUES " + row), 0);
        ASSERT_EQ(execute("INSERT INTO " + QString::fromLatin1(final) + " SELECT * FROM " + work), 0);
        EXPECT_EQ(rowCount(final), 1);
    }
}

}  // namespace
