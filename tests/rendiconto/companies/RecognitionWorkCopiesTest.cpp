#include "../../declaration/ConsuntivoCommittentiFixture.h"

#include "calc/MaturatoGridTable.h"
#include "core/Globals.h"
#include "declaration/ClientCompanyWorkTable.h"
#include "declaration/ConsuntivoWorkCopies.h"
#include "declaration/DeclarationCompanies.h"
#include "declaration/MacroItemBudget.h"
#include "platform/base/AppError.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "rendiconto/companies/RecognitionWorkCopies.h"

namespace {

// The work copies of the client-company window at riconosciuto on the
// client-company activity 5001: companies C, A, B (key order A, B, C; their
// operator codes 1, 2, 3 give the consuntivo's order C, A, B).
class RecognitionWorkCopiesTest : public ConsuntivoCommittentiFixture {
protected:
    // The three companies at stages 40 and 60.
    void aziende() {
        treCommittenti();
        const struct {
            const char* ip;
            int ordine;
        } aziende[] = {{"C", 1}, {"A", 2}, {"B", 3}};
        for (const auto& a : aziende)
            committente(60, QLatin1String(a.ip), a.ordine, QStringLiteral("1"), QStringLiteral("20"),
                        {QStringLiteral("CofRedditoAllievi=10"), QStringLiteral("AltroCof=Null")});
    }
    // The companies of a copy as a table read without an order gives them.
    QStringList ordine(const QString& tabella) { return righe(QStringLiteral("SELECT AzIpAddress FROM ") + tabella); }
};

TEST_F(RecognitionWorkCopiesTest, TheCompanyCopiesHoldTheRowsInKeyOrder) {
    preparaAttivita();
    aziende();
    // The declaration's window made its own stage-60 copy, in its order.
    g_IdAttivita = kAttivita;
    aziende_dichiarazione::CaricaAziendeCorsi60Provvi();
    EXPECT_EQ(ordine("AziendeCorsi60_Provvi"), QStringList({"C", "A", "B"}));

    CreaAziendeCorsi40Provvi(kAttivita, OrdineAziende::Chiave);
    CreaAziendeCorsi60ProvviRiconosciuto(kAttivita);
    // Without an order the rows come back as inserted (rowid order): the two
    // copies move row for row through the same companies.
    EXPECT_EQ(ordine("AziendeCorsi40_Provvi"), QStringList({"A", "B", "C"}));
    EXPECT_EQ(ordine("AziendeCorsi60_Provvi"), QStringList({"A", "B", "C"}));
    const auto tabella = g_dbKL5500->openRecordset(QStringLiteral("AziendeCorsi60_Provvi"), kl::RecordsetType::Table);
    QStringList letti;
    for (; !tabella->eof(); tabella->moveNext()) letti << tabella->field("AzIpAddress").stringValue();
    EXPECT_EQ(letti, QStringList({"A", "B", "C"}));
    // The Part's sixteen columns, in its order, with the source's types.
    EXPECT_EQ(righe("SELECT * FROM AziendeCorsi60_Provvi WHERE AzIpAddress = 'A'"),
              QStringList({"5001|A|1|0|Azienda A|CFA|G|2|1|20|10|<null>|<null>|<null>|<null>|<null>"}));
    EXPECT_EQ(righe("SELECT * FROM AziendeCorsi40_Provvi WHERE AzIpAddress = 'A'"),
              QStringList({"5001|A|1|0|Azienda A|CFA|G|2|3|20|<null>|<null>|<null>"}));
    EXPECT_TRUE(EsistonoPiuAziende(kAttivita));
    EXPECT_FALSE(EsistonoPiuAziende(kAttivita + 1));
}

TEST_F(RecognitionWorkCopiesTest, TheStage60TraineesFollowThePeriod60Declaration) {
    preparaAttivita();
    aziende();
    dichiarazione(QStringLiteral("AziendeCorsiDichiarazioni"), kAttivita, QStringLiteral("2009"), 60,
                  QStringLiteral("A"), QStringLiteral("12"));
    dichiarazione(QStringLiteral("AziendeCorsiDichiarazioni"), kAttivita, QStringLiteral("2009"), 1,
                  QStringLiteral("B"), QStringLiteral("30"));
    CreaAziendeCorsi60ProvviRiconosciuto(kAttivita);
    // The final table is written, stage 60 only, period 60 only.
    EXPECT_EQ(righe("SELECT StatoAvanzamento, AzIpAddress, NumAllievi FROM AziendeCorsi ORDER BY StatoAvanzamento, "
                    "AzIpAddress"),
              QStringList({"18|A|4", "18|B|4", "18|C|4", "40|A|3", "40|B|5", "40|C|2", "60|A|12", "60|B|1",
                           "60|C|1"}));
    EXPECT_EQ(righe("SELECT AzIpAddress, NumAllievi FROM AziendeCorsi60_Provvi"),
              QStringList({"A|12", "B|1", "C|1"}));
}

TEST_F(RecognitionWorkCopiesTest, AFailedRebuildLeavesThePreviousCopy) {
    preparaAttivita();
    aziende();
    CreaAziendeCorsi40Provvi(kAttivita, OrdineAziende::Chiave);
    sql("UPDATE AziendeCorsi40_Provvi SET CostoTotale = 5");
    // The copy is dropped, then its source cannot be read.
    sql("SELECT * INTO AziendeCorsiAltrove FROM AziendeCorsi");
    sql("DROP TABLE AziendeCorsi");
    EXPECT_THROW(CreaAziendeCorsi40Provvi(kAttivita, OrdineAziende::Chiave), kl::AppError);
    EXPECT_EQ(righe("SELECT AzIpAddress, CostoTotale FROM AziendeCorsi40_Provvi"),
              QStringList({"A|5", "B|5", "C|5"}));
}

TEST_F(RecognitionWorkCopiesTest, AFailedStage60RebuildUndoesTheTraineesUpdate) {
    preparaAttivita();
    aziende();
    dichiarazione(QStringLiteral("AziendeCorsiDichiarazioni"), kAttivita, QStringLiteral("2009"), 60,
                  QStringLiteral("A"), QStringLiteral("12"));
    // The copy's name is taken by a query: the copy cannot be made once the
    // trainees are brought up to date.
    g_dbKL5500->createQueryDef(QStringLiteral("AziendeCorsi60_Provvi"), QStringLiteral("SELECT * FROM Corsi"));
    EXPECT_THROW(CreaAziendeCorsi60ProvviRiconosciuto(kAttivita), kl::AppError);
    EXPECT_EQ(number("SELECT NumAllievi FROM AziendeCorsi WHERE StatoAvanzamento = 60 AND AzIpAddress = 'A'"), 1);
}

TEST_F(RecognitionWorkCopiesTest, RiconosciutoCopiesInBothModesAndAnOpenPrincipalStaysNull) {
    preparaAttivita();
    aziende();
    sql(QStringLiteral("UPDATE Corsi SET IdCorsoPrincipale = Null WHERE IdAttivita = %1").arg(kAttivita));
    for (const char* tabella : {"TblMaturatiAttivita", "TblMaturatiAziende"})
        for (int macro : {50, 51})
            sql(QStringLiteral("INSERT INTO %1 (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (%2, %3, 0, "
                               "1)")
                    .arg(QLatin1String(tabella))
                    .arg(kAttivita)
                    .arg(macro));
    EXPECT_FALSE(EsisteRiconosciutoAttivita(kAttivita));
    sql(QStringLiteral("INSERT INTO Riconosciuti (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) VALUES "
                       "(%1, 50, 0, 10)")
            .arg(kAttivita));
    EXPECT_TRUE(EsisteRiconosciutoAttivita(kAttivita));

    EXPECT_FALSE(RiconosciutoCommittentiSalvato(kAttivita));
    PreparaRiconosciutiAttivitaProvvi(kAttivita, "Inserisci");
    PreparaRiconosciutiAziendaProvvi(kAttivita, "Inserisci");
    EXPECT_EQ(righe("SELECT * FROM RiconosciutiAttivita_Provvi ORDER BY Cod_Gruppo_M"),
              QStringList({"5001|50|0|<null>|<null>", "5001|51|0|<null>|<null>"}));
    // One row per stage-60 company and macro-item.
    EXPECT_EQ(number("SELECT Count(*) FROM RiconosciutiAzienda_Provvi WHERE IdCorsoPrincipale Is Null"), 6);

    sql(QStringLiteral("INSERT INTO RiconosciutiAttivita (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, "
                       "TotaleSpesa) VALUES (%1, 50, 0, 3001, 250.5)")
            .arg(kAttivita));
    sql(QStringLiteral("INSERT INTO RiconosciutiAzienda (IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, "
                       "Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, TotaleSpesa) VALUES (%1, 'B', 1, 0, 51, 0, "
                       "3001, 7)")
            .arg(kAttivita));
    EXPECT_TRUE(RiconosciutoCommittentiSalvato(kAttivita));
    PreparaRiconosciutiAttivitaProvvi(kAttivita, "Modifica");
    PreparaRiconosciutiAziendaProvvi(kAttivita, "Modifica");
    EXPECT_EQ(righe("SELECT * FROM RiconosciutiAttivita_Provvi"), QStringList({"5001|50|0|3001|250,5"}));
    EXPECT_EQ(righe("SELECT AzIpAddress, Cod_Gruppo_M, TotaleSpesa FROM RiconosciutiAzienda_Provvi"),
              QStringList({"B|51|7"}));
    // The consuntivo copies are another family.
    EXPECT_EQ(number("SELECT Count(*) FROM ConsuntiviAttivita_Provvi"), 0);
}

TEST_F(RecognitionWorkCopiesTest, TheClosingEmptiesOnlyTheRiconosciutoCopiesAndThePartialTables) {
    preparaAttivita();
    aziende();
    CreaAziendeCorsi40Provvi(kAttivita, OrdineAziende::Chiave);
    CreaAziendeCorsi60ProvviRiconosciuto(kAttivita);
    const char* tabelle[] = {"RiconosciutiAttivita_Provvi", "ConsuntiviAttivita_Provvi"};
    for (const char* tabella : tabelle)
        sql(QStringLiteral("INSERT INTO %1 (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M) VALUES (9, 1, 1)")
                .arg(QLatin1String(tabella)));
    for (const char* tabella : {"RiconosciutiAzienda_Provvi", "ConsuntiviAzienda_Provvi"})
        sql(QStringLiteral("INSERT INTO %1 (IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, Cod_Gruppo_M, "
                           "Cod_Spesa_M) VALUES (9, 'X', 1, 0, 1, 1)")
                .arg(QLatin1String(tabella)));
    for (const char* tabella : {"TblMaturatiParzialiAttivita", "TblMaturatiParzialiAziende"})
        sql(QStringLiteral("INSERT INTO %1 (IdAttivita, Cod_Gruppo, Cod_Spesa, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) "
                           "VALUES (9, 1, 1, 1, 0, 5)")
                .arg(QLatin1String(tabella)));
    SvuotaCopieRiconosciuto();
    const struct {
        const char* tabella;
        int righe;
    } attese[] = {{"RiconosciutiAttivita_Provvi", 0}, {"RiconosciutiAzienda_Provvi", 0},
                  {"TblMaturatiParzialiAttivita", 0}, {"TblMaturatiParzialiAziende", 0},
                  {"ConsuntiviAttivita_Provvi", 1},   {"ConsuntiviAzienda_Provvi", 1},
                  {"AziendeCorsi40_Provvi", 3},       {"AziendeCorsi60_Provvi", 3}};
    for (const auto& a : attese)
        EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM ") + QLatin1String(a.tabella)), a.righe) << a.tabella;
}

TEST_F(RecognitionWorkCopiesTest, TheMacroItemTablesLeaveOutARefusedRowAndKeepTheOthers) {
    preparaAttivita();
    voce(17, 0, "Null", "CONTRIBUTO");
    // A partial row already on macro-item 17.0: the approved group 17 then
    // adds a row of the same key, which the table refuses.
    for (const char* riga : {"1|50|600", "2|51|1000", "9|17|20"})  // item | macro | amount
        sql(QStringLiteral("INSERT INTO TblMaturatiParzialiAttivita (IdAttivita, Cod_Gruppo, Cod_Spesa, Cod_Gruppo_M, "
                           "Cod_Spesa_M, Tot_Spesa) VALUES (%1, 40, %2, %3, 0, %4)")
                .arg(kAttivita)
                .arg(QString::fromLatin1(riga).section('|', 0, 0), QString::fromLatin1(riga).section('|', 1, 1),
                     QString::fromLatin1(riga).section('|', 2, 2)));
    approvata(kAttivita, 17, 1, 0, 50);
    const PreventivoMacrovoci esito = CaricaMacrovoci(kAttivita, LivelloMacrovoci::Attivita,
                                                      ElencoMacrovoci::Rideterminato);
    EXPECT_TRUE(esito.contributoPrivato);
    EXPECT_EQ(righe(QStringLiteral("SELECT Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa FROM TblMaturatiAttivita WHERE "
                                   "IdAttivita = %1 ORDER BY Cod_Gruppo_M")
                        .arg(kAttivita)),
              QStringList({"17|0|20", "50|0|600", "51|0|1000"}));
}

TEST_F(RecognitionWorkCopiesTest, TheRideterminatoOfTheActivityAndOfTheCompanies) {
    preparaAttivita();
    ASSERT_TRUE(CreaTabGrdMaturatoQR(QStringLiteral("TabGrdMaturatoQR")));
    // Items 40.1 (activity macro 50), 40.2 (activity 51, companies 51) and
    // 41.1 (companies 50) in period 60; 40.1 again in another period.
    const struct {
        int periodo, gruppo, spesa;
        double pieno;
    } righeGriglia[] = {{60, 40, 1, 1000.5}, {60, 40, 2, 200}, {60, 41, 1, 30}, {99, 40, 1, 5000}};
    for (const auto& r : righeGriglia)
        sql(QStringLiteral("INSERT INTO TabGrdMaturatoQR (IdAttivita, Periodo, AnnoSolare, Cod_Gruppo, Cod_Spesa, "
                           "Descr_Breve, Tot_SpesaPieno) VALUES (%1, %2, 0, %3, %4, 'x', %5)")
                .arg(kAttivita)
                .arg(r.periodo)
                .arg(r.gruppo)
                .arg(r.spesa)
                .arg(r.pieno));
    const PreventivoMacrovoci attivita =
        CaricaMacrovoci(kAttivita, LivelloMacrovoci::Attivita, ElencoMacrovoci::Rideterminato);
    ASSERT_EQ(attivita.righe.size(), 2);
    EXPECT_EQ(attivita.righe[0].descrizione, "MACRO A");
    EXPECT_EQ(attivita.righe[0].importo, "E. 1.000,50");
    EXPECT_EQ(attivita.righe[1].importo, "E. 200,00");
    EXPECT_EQ(attivita.totale, 1200.5);
    // Only items mapped for the companies under the working directive count.
    EXPECT_EQ(TotaleRideterminatoAziende(kAttivita), 230);
    g_AnnGest = QStringLiteral("2010");
    EXPECT_EQ(TotaleRideterminatoAziende(kAttivita), 0);
    g_AnnGest = QStringLiteral("2009");
}

}  // namespace
