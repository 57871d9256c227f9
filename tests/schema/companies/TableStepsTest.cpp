// The table steps of the client-company model on the installed database:
// each creates its table with exactly the listed fields, types, sizes,
// flags and key; run again it changes nothing; an existing table, even an
// incomplete one spelled in another letter case, is left as it is; a
// failure between the table and its index leaves no table, and the next run
// creates it whole.

#include "InstalledDatabase.h"

#include "platform/db/Database.h"
#include "platform/db/StatementFailure.h"
#include "schema/companies/ClientCompanySteps.h"
#include "schema/companies/MaturatoSteps.h"
#include "support/ErrorNumber.h"

namespace {

struct TableStep {
    const char* table;
    void (*step)();
    const char* layout;  // as InstalledDatabase::describe writes it
};

void PrintTo(const TableStep& s, std::ostream* os) { *os << s.table; }

#define AZIENDE_CORSI                                                                                   \
    "IdAttivita:Long!, NumPratica:Text20!, AnnGest:Text4!, AzIpAddress:Text20!, AzCodice:Long!, "       \
    "AzGruppoOperatore:Text1!, AzCodOperatore:Long!, AzDenominazione:Text250z, AzCompSubCodice:Long!, " \
    "AzCompDenominazione:Text250z, AzCodFiscale:Text16z, Dimensioni:Text5z, ContribPubblico:Double, "   \
    "ContribPrivato:Double, CostoTotale:Double, CodSettoreComparto:Text2z, NumDipendenti:Long, "        \
    "NumAllievi:Long, Destinatario:Text1z, CodQuartiere:Integer, PercMinPrivato:Integer, "              \
    "StatoAvanzamento:Integer!, MenoDi15Dip:Text1z, CofRedditoAllievi:Double, AltroCof:Double | "       \
    "ID(primary): IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, StatoAvanzamento"
#define DICHIARAZIONI                                                                                 \
    "IdAttivita:Long!, AnnoSolare:Text4!, Quadrimestre:Byte!, AzIpAddress:Text20!, AzCodice:Long!, "  \
    "AzCompSubCodice:Long!, NumAllievi:Long, ContribPubblico:Double, ContribPrivato:Double, "         \
    "CostoTotale:Double | ID(primary): IdAttivita, AnnoSolare, Quadrimestre, AzIpAddress, AzCodice, " \
    "AzCompSubCodice"
#define QUOTE(pub, cof)                                                                                  \
    "IdAttivita:Long!, AzIpAddress:Text20!, AzCodice:Long!, AzCompSubCodice:Long!, " pub ":Double, " cof \
    ":Double | ID(primary): IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice"
#define MATURATI                                                                 \
    "IdAttivita:Long!, Cod_Gruppo_M:Byte, Cod_Spesa_M:Byte, Tot_Spesa:Double | " \
    "ID(primary): IdAttivita, Cod_Gruppo_M, Cod_Spesa_M"
#define MATURATI_PARZIALI                                                                      \
    "IdAttivita:Long!, Cod_Gruppo:Byte, Cod_Spesa:Byte, Cod_Gruppo_M:Byte, Cod_Spesa_M:Byte, " \
    "Tot_Spesa:Double | ID(primary): IdAttivita, Cod_Gruppo, Cod_Spesa"

const TableStep kSteps[] = {
    {"AziendeCorsi", &Crea_AziendeCorsi, AZIENDE_CORSI},
    {"AziendeCorsi_Provvi", &Crea_AziendeCorsi_Provvi, AZIENDE_CORSI},
    {"QuotePubblichePrivate40", &Crea_QuotePubblichePrivate40,
     QUOTE("QuotaPubblicaMaturata", "QuotaCofinanziamentoMaturata")},
    {"QuotePubblichePrivatePeriodo", &Crea_QuotePubblichePrivatePeriodo,
     QUOTE("QuotaPubblicaMaturata", "QuotaCofinanziamentoMaturata")},
    {"QuotePubblichePrivate60", &Crea_QuotePubblichePrivate60,
     QUOTE("QuotaPubblicaRiconosciuta", "QuotaCofinanziamentoRiconosciuta")},
    {"AziendeCorsiDichiarazioni", &Crea_AziendeCorsiDichiarazioni, DICHIARAZIONI},
    {"AziendeCorsiDichiarazioni_Provvi", &Crea_AziendeCorsiDichiarazioni_Provvi, DICHIARAZIONI},
    {"TotaliSpeseGenerali_e_Allievi", &Crea_TotaliSpeseGenerali_e_Allievi,
     "NumPratica:Text20z, IdAttivita:Long!, TipoAttivita:Text1z, ProgrAttivita:Text11z, AnnoInizio:Text4z, "
     "ProgrAccorp:Byte, AnnGest:Text4z, DenCorso:Text200z, SpeseGenerali:Double, "
     "SpeseGeneraliAmmissibili:Double, SpeseAllievi:Double, SpeseAllieviAmmissibili:Double, "
     "TipoStampa:Text20z | ID(primary): IdAttivita"},
    {"TotaliSpeseGenerali_e_AllieviB", &Crea_TotaliSpeseGenerali_e_AllieviB,
     "NumPratica:Text20z, DenCorso:Text200z, AnnGest:Text4z, CodDiret:Byte, TotaleRicaviA:Double, "
     "CostiOperazione:Double, CodVoceSpesa:Text1z, DescrizioneVoce:Text200z, CodSottoVoceSpesa:Byte, "
     "DescrizioneSottoVoce:Text200z, ImportoSottoVoce:Double, ImportoSottoVoceAmmissibile:Double, "
     "TotaleB:Double, TotaleBR:Double, TotaleCostiIndiretti:Double, TotaleCostiIndirettiR:Double, "
     "TotaleBeC:Double, TotaleBeCR:Double, TipoStampa:Text20z | "},
    {"TblMaturatiAttivita", &Crea_TblMaturatiAttivita, MATURATI},
    {"TblMaturatiParzialiAttivita", &Crea_TblMaturatiParzialiAttivita, MATURATI_PARZIALI},
    {"TblMaturatiAziende", &Crea_TblMaturatiAziende, MATURATI},
    {"TblMaturatiParzialiAziende", &Crea_TblMaturatiParzialiAziende, MATURATI_PARZIALI},
};

class TableStepOnInstalled : public InstalledDatabase, public ::testing::WithParamInterface<TableStep> {};

TEST_P(TableStepOnInstalled, CreatesTheLayoutAndLeavesItAsItIsWhenRunAgain) {
    const QString table = QString::fromLatin1(GetParam().table);
    ASSERT_FALSE(hasTable(table));
    GetParam().step();
    ASSERT_TRUE(hasTable(table));
    EXPECT_EQ(describe(table), QString::fromLatin1(GetParam().layout));
    EXPECT_EQ(rowCount(table), 0);

    // A second start finds it and changes nothing.
    GetParam().step();
    EXPECT_EQ(describe(table), QString::fromLatin1(GetParam().layout));
}

TEST_P(TableStepOnInstalled, LeavesAnIncompleteTableSpelledInAnotherCaseUntouched) {
    const QString spelled = QString::fromLatin1(GetParam().table).toLower();
    ASSERT_EQ(execute(QStringLiteral("CREATE TABLE %1 (Solo TEXT(5))").arg(spelled)), 0);
    ASSERT_EQ(execute(QStringLiteral("INSERT INTO %1 (Solo) VALUES ('kept')").arg(spelled)), 0);
    GetParam().step();
    EXPECT_TRUE(hasTable(spelled));
    EXPECT_FALSE(hasTable(QString::fromLatin1(GetParam().table)));
    EXPECT_EQ(describe(spelled), QStringLiteral("Solo:Text5z | "));
    EXPECT_EQ(rowCount(spelled), 1);
}

INSTANTIATE_TEST_SUITE_P(Steps, TableStepOnInstalled, ::testing::ValuesIn(kSteps));

using TableStepFailure = InstalledDatabase;

// The table, its fields and its key are one change: the index failing
// leaves no keyless table behind for the name check of the next start.
TEST_F(TableStepFailure, AFailedKeyLeavesNoTableAndTheNextRunCreatesItWhole) {
    {
        kl::db::StatementFailure failure(QStringLiteral("ON \"AziendeCorsi\""));
        EXPECT_EQ(kl::test::errorNumberOf(&Crea_AziendeCorsi), 3035);
        ASSERT_TRUE(failure.fired());
    }
    EXPECT_FALSE(hasTable("AziendeCorsi"));
    Crea_AziendeCorsi();
    EXPECT_EQ(describe("AziendeCorsi"), QStringLiteral(AZIENDE_CORSI));
}

TEST_F(TableStepFailure, WithoutAnOpenDatabaseTheStepRaisesAndCreatesNothing) {
    g_dbKL5500->close();
    EXPECT_EQ(kl::test::errorNumberOf(&Crea_TblMaturatiAziende), 3420);
}

}  // namespace
