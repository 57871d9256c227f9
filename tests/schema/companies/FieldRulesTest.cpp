// The rules the created tables enforce on their rows: required fields,
// empty texts, keys (duplicates and Null key fields) and field ranges, as
// the users of these tables meet them.

#include "InstalledDatabase.h"

#include "schema/companies/CheckListSteps.h"
#include "schema/companies/ClientCompanySteps.h"
#include "schema/companies/ControlReportSteps.h"
#include "schema/companies/MaturatoSteps.h"

namespace {

struct RowCase {
    const char* label;
    const char* sql;
    int error;  // 0: accepted
};

#define AZ_COLS                                                                                             \
    "INSERT INTO AziendeCorsi (IdAttivita, NumPratica, AnnGest, AzIpAddress, AzCodice, AzGruppoOperatore, " \
    "AzCodOperatore, AzCompSubCodice, StatoAvanzamento, AzDenominazione, ContribPubblico) VALUES "
#define DICH                                                                                                      \
    "INSERT INTO AziendeCorsiDichiarazioni_Provvi (IdAttivita, AnnoSolare, Quadrimestre, AzIpAddress, AzCodice, " \
    "AzCompSubCodice, NumAllievi) VALUES "

// Run in order on one database holding every table of the model.
const RowCase kCases[] = {
    {"company at stage 18", AZ_COLS "(7, '2009/1', '2009', 'ip', 1, 'A', 5, 1, 18, 'Alfa', 10)", 0},
    {"same company at stage 40, empty name, Null amount",
     AZ_COLS "(7, '2009/1', '2009', 'ip', 1, 'A', 5, 1, 40, '', Null)", 0},
    {"same company and stage again", AZ_COLS "(7, '2009/2', '2009', 'ip', 1, 'A', 5, 1, 18, 'Alfa', 10)", 3022},
    {"empty dossier number", AZ_COLS "(7, '', '2009', 'ip', 1, 'A', 5, 1, 60, 'Alfa', 10)", 3315},
    {"no stage", AZ_COLS "(7, '2009/1', '2009', 'ip', 1, 'A', 5, 1, Null, 'Alfa', 10)", 3314},
    {"declaration periods 1, 2, 99 and 60 of year 0", DICH "(7, '2009', 1, 'ip', 1, 1, Null)", 0},
    {"period 2", DICH "(7, '2009', 2, 'ip', 1, 1, 3)", 0},
    {"closing period", DICH "(7, '2009', 99, 'ip', 1, 1, 3)", 0},
    {"rideterminato", DICH "(7, '0', 60, 'ip', 1, 1, 3)", 0},
    {"same period twice", DICH "(7, '2009', 2, 'ip', 1, 1, 4)", 3022},
    {"empty year", DICH "(7, '', 3, 'ip', 1, 1, 3)", 3315},
    {"empty company key",
     "INSERT INTO AziendeCorsi_Provvi (IdAttivita, NumPratica, AnnGest, AzIpAddress, AzCodice, "
     "AzGruppoOperatore, AzCodOperatore, AzCompSubCodice, StatoAvanzamento) VALUES "
     "(7, '2009/1', '2009', '', 1, 'A', 5, 1, 18)",
     3315},
    {"share row with Null shares",
     "INSERT INTO QuotePubblichePrivate60 (IdAttivita, AzIpAddress, AzCodice, "
     "AzCompSubCodice) VALUES (7, 'ip', 1, 1)",
     0},
    {"second share row of the company", "INSERT INTO QuotePubblichePrivate60 VALUES (7, 'ip', 1, 1, 5, 5)", 3022},
    {"totals row with Null amounts",
     "INSERT INTO TotaliSpeseGenerali_e_Allievi (IdAttivita, NumPratica) VALUES (7, '')", 0},
    {"totals row of the same activity", "INSERT INTO TotaliSpeseGenerali_e_Allievi (IdAttivita) VALUES (7)", 3022},
    {"item totals row", "INSERT INTO TotaliSpeseGenerali_e_AllieviB (NumPratica) VALUES ('2009/1')", 0},
    {"identical item totals row", "INSERT INTO TotaliSpeseGenerali_e_AllieviB (NumPratica) VALUES ('2009/1')", 0},
    {"Null macro-item in the key", "INSERT INTO TblMaturatiAziende (IdAttivita, Cod_Spesa_M) VALUES (7, 1)", 3058},
    {"Null spending item in the key", "INSERT INTO TblMaturatiParzialiAziende (IdAttivita, Cod_Gruppo) VALUES (7, 1)",
     3058},
    {"spending item", "INSERT INTO TblMaturatiParzialiAttivita VALUES (7, 1, 2, 3, 4, 10)", 0},
    {"same item under another macro-item", "INSERT INTO TblMaturatiParzialiAttivita VALUES (7, 1, 2, 5, 6, 10)", 3022},
    {"empty company key per company", "INSERT INTO ConsuntiviAzienda VALUES (7, '', 1, 1, 2, 3, Null, Null)", 3315},
    {"Null year in a grouping", "INSERT INTO Cdc_Ms_Azienda VALUES (60, Null, 1, 2, 3, 4)", 3314},
    {"macro-item per company", "INSERT INTO ConsuntiviAzienda VALUES (7, 'ip', 1, 1, 2, 3, Null, Null)", 0},
    {"same macro-item, other company", "INSERT INTO ConsuntiviAzienda VALUES (7, 'ip', 2, 1, 2, 3, 1, 5)", 0},
    {"same macro-item, same company", "INSERT INTO ConsuntiviAzienda VALUES (7, 'ip', 2, 1, 2, 3, 1, 6)", 3022},
    {"Null macro-item per activity", "INSERT INTO RiconosciutiAttivita_Provvi VALUES (7, 1, Null, 1, 1)", 3314},
};

using FieldRules = InstalledDatabase;

TEST_F(FieldRules, RowsAreAcceptedOrRefusedAsTheLayoutsSay) {
    Crea_AziendeCorsi();
    Crea_AziendeCorsi_Provvi();
    Crea_AziendeCorsiDichiarazioni_Provvi();
    Crea_QuotePubblichePrivate60();
    Crea_TotaliSpeseGenerali_e_Allievi();
    Crea_TotaliSpeseGenerali_e_AllieviB();
    Crea_TblMaturatiAziende();
    Crea_TblMaturatiParzialiAziende();
    Crea_TblMaturatiParzialiAttivita();
    CreaTabelleConsuntiviRiconosciuti();
    for (const RowCase& c : kCases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(execute(QString::fromLatin1(c.sql)), c.error);
    }
    EXPECT_EQ(rowCount("AziendeCorsi"), 2);
    EXPECT_EQ(rowCount("AziendeCorsiDichiarazioni_Provvi"), 4);
    EXPECT_EQ(rowCount("TotaliSpeseGenerali_e_AllieviB"), 2);
    // A period is a Byte: a negative one does not fit.
    EXPECT_NE(execute(DICH "(7, '2009', -1, 'ip', 1, 1, 3)"), 0);
    EXPECT_EQ(rowCount("AziendeCorsiDichiarazioni_Provvi"), 4);
}

#define CHECK_ITEM                                                                                                 \
    "INSERT INTO CorsiCheckList (IdAttivita, Periodo, CodItem, DescControllo, IdIndice, CodIndice, IdIndicatore, " \
    "CodIndicatore, NumCheckList, CodTipoCheckList, FlagLuogoControllo, IdOperazione, Id_Convenzione, "            \
    "FlagStampata, FlagBloccante, VoceCompleta, Verifica, Esito, Motivazione, Raccomandazioni) VALUES "
#define STAMPA                                                                                              \
    "INSERT INTO StampaVerbaleControlliDPS (NumVerbale, NumCheckList, OperatoreDenom, OperatoreIndirizzo, " \
    "OperatoreComune, IdOperazione, DenomOperazione, NumPratica, AssePor4, AnnoGestione, NumDelibera, "     \
    "NumRepertorio, ElencoFunzionari, FlagControlliInLoco, EsitoCheckList, FlagNote, FlagRiferimenti, "     \
    "FlagIrregolarita, FlagAllegati, Note, Riferimenti, Irregolarita, Allegati, StampatoVB) VALUES "
#define STAMPA_ROW(pratica, note)                                        \
    "(1, 2, 'Ente', 'Via Roma 1', 'Torino', 12, 'Operazione', '" pratica \
    "', '4.1', '2009', 33, 'R1', 'Rossi', "                              \
    "'S', 'POSITIVO', 'S', 'N', 'N', 'N', '" note "', 'r', 'i', 'a', 'N')"

const RowCase kControlCases[] = {
    {"item with empty answers",
     CHECK_ITEM "(7, 'R', 1, 'Testo', 1, 'A1', 2, 'B001', 5, 'DOC', 'S', 12, 9, 'N', 'N', "
                "'S', '', '', '', '')",
     0},
    {"same item of another period",
     CHECK_ITEM "(7, 'X', 1, 'Testo', 1, 'A1', 2, 'B001', 5, 'DOC', 'S', 12, 9, 'N', "
                "'N', 'S', 'SI', 'PO', Null, Null)",
     0},
    {"same item and period",
     CHECK_ITEM "(7, 'R', 1, 'Testo', 1, 'A1', 2, 'B001', 5, 'DOC', 'S', 12, 9, 'N', 'N', 'S', "
                "'SI', 'PO', Null, Null)",
     3022},
    {"empty item-complete flag",
     CHECK_ITEM "(7, 'R', 2, 'Testo', 1, 'A1', 2, 'B001', 5, 'DOC', 'S', 12, 9, 'N', 'N', "
                "'', 'SI', 'PO', Null, Null)",
     3315},
    {"empty printed flag",
     CHECK_ITEM "(7, 'R', 3, 'Testo', 1, 'A1', 2, 'B001', 5, 'DOC', 'S', 12, 9, '', 'N', 'S', "
                "'SI', 'PO', Null, Null)",
     3315},
    {"empty control text",
     CHECK_ITEM "(7, 'R', 4, '', 1, 'A1', 2, 'B001', 5, 'DOC', 'S', 12, 9, 'N', 'N', 'S', "
                "'SI', 'PO', Null, Null)",
     3315},
    {"check-list number", "INSERT INTO CorsiNumCheckList VALUES (7, 'R', 5)", 0},
    {"second number, same period", "INSERT INTO CorsiNumCheckList VALUES (7, 'R', 6)", 3022},
    {"report",
     "INSERT INTO Verbali (Grup_Ope, Operatore, AnnGest, IdConvenzione, NumPratica, NumVerbale, "
     "DataVerbale, Note) VALUES ('A', 417, '2009', 3, '2009/1', 1, #01/15/2010#, '')",
     0},
    {"same report number",
     "INSERT INTO Verbali (Grup_Ope, Operatore, AnnGest, IdConvenzione, NumPratica, NumVerbale, "
     "DataVerbale) VALUES ('A', 417, '2009', 4, '2009/1', 1, #01/16/2010#)",
     3022},
    {"report without date",
     "INSERT INTO Verbali (Grup_Ope, Operatore, AnnGest, IdConvenzione, NumPratica, "
     "NumVerbale) VALUES ('A', 417, '2009', 3, '2009/1', 2)",
     3314},
    {"characteristic with empty answer",
     "INSERT INTO Caratteristiche (CodArgomento, CodCaratteristica, CodDiret, "
     "NumPratica, AnnGest, IdAttivita, Risposta) VALUES (1, 2, 60, '2009/1', "
     "'2009', 7, '')",
     0},
    {"characteristic with empty year",
     "INSERT INTO Caratteristiche (CodArgomento, CodCaratteristica, CodDiret, "
     "NumPratica, AnnGest, IdAttivita) VALUES (1, 3, 60, '2009/1', '', 7)",
     3315},
    {"general deduction, without province",
     "INSERT INTO CaratteristicheDecurtazioni (CodArgomento, CodDiret, AnnGest, "
     "CodCaratteristica, PercDecurtazione) VALUES (1, 60, '2009', 2, 10)",
     0},
    {"deduction with an empty province",
     "INSERT INTO CaratteristicheDecurtazioni (CodArgomento, CodDiret, AnnGest, "
     "CodCaratteristica, SigProv, PercDecurtazione) VALUES (1, 60, '2009', 2, '', 10)",
     3315},
    {"deduction without characteristic",
     "INSERT INTO CaratteristicheDecurtazioni (CodArgomento, CodDiret, AnnGest, "
     "SigProv, PercDecurtazione) VALUES (1, 60, '2009', 'TO', 10)",
     3314},
    {"control report without dates and amounts", STAMPA STAMPA_ROW("2009/1", "note"), 0},
    {"second control report of the dossier", STAMPA STAMPA_ROW("2009/1", "altre"), 3022},
    {"control report with empty notes", STAMPA STAMPA_ROW("2009/2", ""), 3315},
    {"release of balance",
     "INSERT INTO VerbaleSvincoloSaldo (NumPratica, AnnoGestione, Rata9euro, AllieviCorsiPrev) "
     "VALUES ('2009/1', '2009', 10.5, '12345')",
     0},
    {"planned trainees over five characters",
     "INSERT INTO VerbaleSvincoloSaldo (NumPratica, AnnoGestione, "
     "AllieviCorsiPrev) VALUES ('2009/2', '2009', '123456')",
     3163},
    {"release of balance without year", "INSERT INTO VerbaleSvincoloSaldo (NumPratica) VALUES ('2009/4')", 3314},
};

TEST_F(FieldRules, ControlPhaseRowsAreAcceptedOrRefusedAsTheLayoutsSay) {
    ASSERT_TRUE(Crea_CorsiCheckList());
    ASSERT_TRUE(Crea_CorsiNumCheckList());
    Crea_Verbali();
    Crea_Caratteristiche();
    ASSERT_TRUE(CreaStampaVerbaleControlliDPS());
    ASSERT_TRUE(Crea_VerbaleSvincoloSaldo());
    for (const RowCase& c : kControlCases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(execute(QString::fromLatin1(c.sql)), c.error);
    }
}

}  // namespace
