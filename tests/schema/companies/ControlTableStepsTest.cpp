// The check-list, unlock-request, inspection-report, characteristics,
// release-of-balance and control-report tables: each step on the installed
// database creates exactly the listed layout, and again on its result
// changes nothing (a step of the first kind finds its table, one of the
// second kind reports false); a failure between a table and its index
// leaves no table and the next run creates it whole.

#include "InstalledDatabase.h"

#include "platform/db/Database.h"
#include "platform/db/StatementFailure.h"
#include "platform/ui/RunMode.h"
#include "schema/companies/CheckListSteps.h"
#include "schema/companies/ControlReportSteps.h"
#include "schema/companies/UnlockSteps.h"
#include "support/ErrorNumber.h"

namespace {

#define CHECK_ITEM_TAIL                                                                                          \
    "Periodo:Text1!, CodItem:Integer!, DescControllo:Memo!, NumSequenzaItem:Byte, IdIndice:Byte!, "              \
    "CodIndice:Text2!, DescIndice:Text100z, IdIndicatore:Byte!, CodIndicatore:Text4!, DescIndicatore:Text100z, " \
    "NumCheckList:Long!, CodTipoCheckList:Text3!, FlagLuogoControllo:Text1!, "
#define CHECK_ITEM_END                                                                                     \
    "DataCreazione:Date, MatrUtente:Text10z, Id_Convenzione:Long!, TipoRata:Text1z, ProgrRata:Byte, "      \
    "Verifica:Text2z, Esito:Text2z, Motivazione:Text255z, Raccomandazioni:Text255z, FlagStampata:Text1!, " \
    "DataStampa:Date, FlagBloccante:Text1!, VoceCompleta:Text1!, SchedaCompleta:Text1z"

const char* const kCorsiCheckList = "IdAttivita:Long!, " CHECK_ITEM_TAIL "IdOperazione:Long!, " CHECK_ITEM_END
                                    " | ID(primary): IdAttivita, Periodo, CodItem";
const char* const kOperazioneCheckList =
    "IdOperazione:Long!, " CHECK_ITEM_TAIL CHECK_ITEM_END " | ID(primary): IdOperazione, Periodo, CodItem";

QString svincoloSaldo() {
    QString s =
        "NumPratica:Text20!, AnnoGestione:Text4!, GrupOpe:Text1z, Operatore:Long, DataStampa:Date, "
        "Denominazione:Text100z, IndirSL:Text50z, CAPSL:Text5z, DenComuneSL:Text30z, CodComSL:Text6z, "
        "ProvComSL:Text2z, DenCorso:Text200z, CodAsse:Text2z, CodMisura:Text2z, CodAzione:Text2z, "
        "CodSubAzione:Text2z, DataInizio:Date, DataFine:Date, DDsigla:Text50z, DDnum:Text50z, DDdel:Date, ";
    for (const char* n : {"1", "2", "3", "4", "5", "6", "7", "8", "9"})
        s += QStringLiteral("Rata%1sigla:Text2z, Rata%1del:Date, Rata%1euro:Double, ").arg(n);
    return s +
           "TotPreventivo:Double, TotaleAnticipi:Double, TotaleRecuperato:Double, Obiettivo:Text5z, "
           "ProgrConvenz:Text5z, AllieviCorsiPrev:Text5z, ValAttPrevisto:Text5z | ID(primary): NumPratica";
}

const char* const kStampaControlli =
    "NumVerbale:Long!, NumCheckList:Long!, DataVerifica:Date, OperatoreDenom:Text255!, OperatoreIndirizzo:Text100!, "
    "OperatoreComune:Text50!, IdOperazione:Long!, DenomOperazione:Text255!, NumPratica:Text20!, AssePor4:Text10!, "
    "AnnoGestione:Text4!, NumDelibera:Long!, DataDelibera:Date, NumRepertorio:Text20!, DataConvenzione:Date, "
    "ElencoFunzionari:Text255!, ImportoPreventivo:Double, ImportoPrecedentiControlli:Double, "
    "ImportoRichiestaRimborso:Double, ImportoControllato:Double, PeriodoDal:Date, PeriodoAl:Date, "
    "FlagControlliInLoco:Text1!, EsitoCheckList:Text50!, FlagNote:Text1!, FlagRiferimenti:Text1!, "
    "FlagIrregolarita:Text1!, FlagAllegati:Text1!, Note:Memo!, Riferimenti:Memo!, Irregolarita:Memo!, "
    "Allegati:Memo!, StampatoVB:Text1! | ID(primary): NumPratica";

struct ReportingStep {
    const char* table;
    bool (*step)();
    QString layout;
};

void PrintTo(const ReportingStep& s, std::ostream* os) { *os << s.table; }

const ReportingStep kReporting[] = {
    {"SbloccoPratica", &Crea_SbloccoPratica,
     "ConvChiaveUtente:Text20!, DataRichiestaSblocco:Date, DataSbloccoPratica:Date, TipologiaSblocco:Text2!, "
     "StatoSblocco:Text1!, Motivazione:Text255! | ID(primary): ConvChiaveUtente, DataRichiestaSblocco"},
    {"SbloccoTipologia", &Crea_SbloccoTipologia,
     "TipologiaSblocco:Text2!, Descrizione:Text100! | ID(primary): TipologiaSblocco"},
    {"SbloccoStato", &Crea_SbloccoStato, "StatoSblocco:Text1!, Descrizione:Text100! | ID(primary): StatoSblocco"},
    {"SbloccoDaApplicare", &Crea_SbloccoDaApplicare,
     "ConvChiaveUtente:Text20!, DataRichiestaSblocco:Date | ID(primary): ConvChiaveUtente, DataRichiestaSblocco"},
    {"CorsiCheckList", &Crea_CorsiCheckList, kCorsiCheckList},
    {"CorsiNumCheckList", &Crea_CorsiNumCheckList,
     "IdAttivita:Long!, Periodo:Text1!, NumCheckList:Long! | ID(primary): IdAttivita, Periodo"},
    {"OperazioneCheckList", &Crea_OperazioneCheckList, kOperazioneCheckList},
    {"OperazioneNumCheckList", &Crea_OperazioneNumCheckList,
     "IdOperazione:Long!, Periodo:Text1!, NumCheckList:Long!, AssePor4:Text10!, IdConvenzione:Long!, "
     "Denominazione:Text255!, PeriodoAttuazIni:Text10z, PeriodoAttuazFine:Text10z, ImportoApprovato:Double! | "
     "ID(primary): IdOperazione, Periodo"},
    {"VerbaleSvincoloSaldo", &Crea_VerbaleSvincoloSaldo, svincoloSaldo()},
    {"StampaVerbaleControlliDPS", &CreaStampaVerbaleControlliDPS, kStampaControlli},
};

// The two steps that show their own error.
bool showsItsError(const QString& table) {
    return table == "VerbaleSvincoloSaldo" || table == "StampaVerbaleControlliDPS";
}

class ReportingStepOnInstalled : public InstalledDatabase, public ::testing::WithParamInterface<ReportingStep> {};

TEST_P(ReportingStepOnInstalled, CreatesTheLayoutAndRefusesToCreateItAgain) {
    const QString table = QString::fromLatin1(GetParam().table);
    ASSERT_FALSE(hasTable(table));
    EXPECT_TRUE(GetParam().step());
    EXPECT_EQ(describe(table), GetParam().layout);
    EXPECT_EQ(rowCount(table), 0);

    // The driver checks first; called anyway, the step reports failure and
    // leaves the table as it is.
    if (showsItsError(table)) dialogs_.expectMessageContaining("3010 - ").withIcon(kl::Icon::None);
    EXPECT_FALSE(GetParam().step());
    EXPECT_EQ(describe(table), GetParam().layout);
}

TEST_P(ReportingStepOnInstalled, AFailedKeyLeavesNoTableAndTheNextRunCreatesItWhole) {
    const QString table = QString::fromLatin1(GetParam().table);
    {
        kl::db::StatementFailure failure("ON \"" + table + "\"");
        if (showsItsError(table))
            dialogs_.expectMessage("3035 - Risorse di sistema esaurite.").withButtons(kl::Buttons::Ok);
        EXPECT_FALSE(GetParam().step());
        ASSERT_TRUE(failure.fired());
    }
    EXPECT_FALSE(hasTable(table));
    EXPECT_TRUE(GetParam().step());
    EXPECT_EQ(describe(table), GetParam().layout);
}

INSTANTIATE_TEST_SUITE_P(Steps, ReportingStepOnInstalled, ::testing::ValuesIn(kReporting));

const QString kVerbali = QStringLiteral(
    "Grup_Ope:Text1!, Operatore:Long!, AnnGest:Text4!, IdConvenzione:Long!, NumPratica:Text20!, NumVerbale:Long!, "
    "DataVerbale:Date!, Punteggio:Double, Note:Text250z, Osservazioni:Memoz, EsitoIspezione:Text2z | "
    "ID(primary): Grup_Ope, Operatore, AnnGest, NumPratica, NumVerbale");
const QString kCaratteristiche = QStringLiteral(
    "CodArgomento:Integer!, CodCaratteristica:Integer!, CodDiret:Byte!, NumPratica:Text20!, AnnGest:Text4!, "
    "Descrizione:Text100z, IdAttivita:Long!, Risposta:Text1z, RispostaValidata:Text1z, RispostaCertificata:Text1z | "
    "ID(primary): CodArgomento, CodCaratteristica, CodDiret, AnnGest, IdAttivita");
const QString kDecurtazioni = QStringLiteral(
    "CodArgomento:Integer!, CodDiret:Byte!, AnnGest:Text4!, CodCaratteristica:Integer!, SigProv:Text2, "
    "PercDecurtazione:Integer | ID: CodArgomento, CodDiret, AnnGest, CodCaratteristica, SigProv");

using InspectionSteps = InstalledDatabase;

TEST_F(InspectionSteps, CreateTheThreeTablesOnceAndKeepThemAfterwards) {
    Crea_Verbali();
    Crea_Caratteristiche();
    EXPECT_EQ(describe("Verbali"), kVerbali);
    EXPECT_EQ(describe("Caratteristiche"), kCaratteristiche);
    EXPECT_EQ(describe("CaratteristicheDecurtazioni"), kDecurtazioni);
    ASSERT_EQ(execute("INSERT INTO Verbali (Grup_Ope, Operatore, AnnGest, IdConvenzione, NumPratica, NumVerbale, "
                      "DataVerbale) VALUES ('A', 417, '2009', 3, '2009/1', 1, #01/15/2010#)"),
              0);
    // A deduction without a province is a general one; the key stays unique.
    const auto decurtazione = [this](const char* provincia, int perc) {
        return execute(QStringLiteral("INSERT INTO CaratteristicheDecurtazioni (CodArgomento, CodDiret, AnnGest, "
                                      "CodCaratteristica, SigProv, PercDecurtazione) VALUES (1, 60, '2009', 3, %1, %2)")
                           .arg(QLatin1String(provincia))
                           .arg(perc));
    };
    EXPECT_EQ(decurtazione("Null", 50), 0);
    EXPECT_EQ(decurtazione("'TO'", 90), 0);
    EXPECT_EQ(decurtazione("'TO'", 80), 3022);
    Crea_Verbali();
    Crea_Caratteristiche();
    EXPECT_EQ(describe("Verbali"), kVerbali);
    EXPECT_EQ(rowCount("Verbali"), 1);
    EXPECT_EQ(rowCount("CaratteristicheDecurtazioni"), 2);
    EXPECT_EQ(describe("CaratteristicheDecurtazioni"), kDecurtazioni);
}

TEST_F(InspectionSteps, AnIncompleteTableInAnotherCaseIsLeftAsItIs) {
    ASSERT_EQ(execute("CREATE TABLE VERBALI (Grup_Ope TEXT(1))"), 0);
    ASSERT_EQ(execute("CREATE TABLE caratteristiche (CodArgomento SHORT)"), 0);
    Crea_Verbali();
    Crea_Caratteristiche();
    EXPECT_EQ(describe("VERBALI"), QStringLiteral("Grup_Ope:Text1z | "));
    EXPECT_EQ(describe("caratteristiche"), QStringLiteral("CodArgomento:Integer | "));
    // The check is on Caratteristiche alone.
    EXPECT_FALSE(hasTable("CaratteristicheDecurtazioni"));
}

TEST_F(InspectionSteps, TheCharacteristicsPairIsOneChange) {
    {
        kl::db::StatementFailure failure("ON \"CaratteristicheDecurtazioni\"");
        EXPECT_EQ(kl::test::errorNumberOf(&Crea_Caratteristiche), 3035);
        ASSERT_TRUE(failure.fired());
    }
    EXPECT_FALSE(hasTable("Caratteristiche"));
    EXPECT_FALSE(hasTable("CaratteristicheDecurtazioni"));
    Crea_Caratteristiche();
    EXPECT_EQ(describe("Caratteristiche"), kCaratteristiche);
    EXPECT_EQ(describe("CaratteristicheDecurtazioni"), kDecurtazioni);
}

// A decoding table present without Caratteristiche (an earlier version
// brought it) is kept; Caratteristiche is created and the start goes on.
TEST_F(InspectionSteps, ADeductionTablePresentAloneIsKept) {
    ASSERT_EQ(execute("CREATE TABLE CaratteristicheDecurtazioni (SigProv TEXT(2))"), 0);
    Crea_Caratteristiche();
    EXPECT_EQ(describe("Caratteristiche"), kCaratteristiche);
    EXPECT_EQ(describe("CaratteristicheDecurtazioni"), QStringLiteral("SigProv:Text2z | "));
}

}  // namespace
