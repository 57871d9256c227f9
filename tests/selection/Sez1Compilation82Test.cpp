#include "Sez1Fixture.h"

#include "calc/MaturatoGridTable.h"
#include "core/Globals.h"
#include "platform/db/Database.h"
#include "core/ReceiptsConnection.h"
#include "platform/base/VbConvert.h"
#include "platform/db/StatementFailure.h"
#include "selection/Sez1Compilation82.h"

namespace {

using namespace kl::test::fixture;

const QString kA1 = "E' già stato richiesto il revisore.";
const QString kA2 = "Questa funzionalità è attiva solo per la Direttiva 82 e simili.";
const QString kA3 =
    "Confermando l'operazione verrà effettuata la compilazione automatica del Consuntivo per tutte "
    "le Edizioni della pratica.";
const QString kA4 = "E' già stato stampato ilmodello R1";
const QString kA5 =
    "Confermando l'operazione verrà effettuata la compilazione automatica del Riconosiuto per tutte "
    "le Edizioni della pratica.";

// The fixture dossier under an L2 directive with project operations: a
// project 4001; under directive 82 of 2009 items 2-1 and 4-1 map to
// macro-item 11-1, item 2-2 to 12-1.
class Sez1Compilation82Test : public Sez1Fixture {
protected:
    void SetUp() override {
        dossier.addFinalReport();
        addActivity(4001, "P");
        buildSez1();
        sql("UPDATE Direttiva SET StrutturaDirettiva = 'L2', TipoCreaOperazione = 'P'");
        for (const char* voce : {"11, 1, 2, 1", "12, 1, 2, 2", "11, 1, 4, 1"})
            sql(QStringLiteral("INSERT INTO CdC_Ms (CodDiret, AnnGest, Cod_Gruppo_M, Cod_Spesa_M, Cod_Gruppo, "
                               "Cod_Spesa) VALUES (82, '2009', %1)")
                    .arg(QLatin1String(voce)));
    }
    QString corso(int id, const QString& campi) {
        return rows(QStringLiteral("SELECT ") + campi + QStringLiteral(" FROM Corsi WHERE IdAttivita = ") +
                    QString::number(id))
            .value(0);
    }
};

TEST_F(Sez1Compilation82Test, RefusalsComeBeforeTheQuestion) {
    // Printed consuntivo: A1 even under another directive.
    sql("UPDATE Direttiva SET StrutturaDirettiva = 'L1'");
    sql("UPDATE Rendiconti SET ConsuntivoStampato = 'S'");
    const QString before = picture();
    dialogs.expectMessage(kA1);
    CompilazioneAutomaticaConsuntivoEdizioni();
    sql("UPDATE Rendiconti SET ConsuntivoStampato = 'N'");
    dialogs.expectMessage(kA2);
    CompilazioneAutomaticaConsuntivoEdizioni();
    sql("UPDATE Corsi SET RendicontoTrasmesso = True");
    dialogs.expectMessage(kA4);
    CompilazioneAutomaticaRiconosciutoEdizioni();
    sql("UPDATE Corsi SET RendicontoTrasmesso = False");
    dialogs.expectMessage(kA2);
    CompilazioneAutomaticaRiconosciutoEdizioni();
    // Answering No changes nothing, the dates included.
    sql("UPDATE Direttiva SET StrutturaDirettiva = 'L2'");
    const QString l2 = picture();
    dialogs.expectMessage(kA3)
        .withTitle("Confermi la Compilazione Autimatica Consuntivo?")
        .withButtons(kl::Buttons::YesNo)
        .answer(kl::Answer::No);
    CompilazioneAutomaticaConsuntivoEdizioni();
    dialogs.expectMessage(kA5).withButtons(kl::Buttons::YesNo).answer(kl::Answer::No);
    CompilazioneAutomaticaRiconosciutoEdizioni();
    EXPECT_EQ(picture(), l2);
    EXPECT_NE(before, QString());
}

TEST_F(Sez1Compilation82Test, TheConsuntivoFromTheApprovedValues) {
    sql("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita IN (1003, 4001)");
    sql("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, Totale_Spesa, "
        "Totale_Spesa_Euro) VALUES (4001, 11, 1, 4001, 1, 1)");
    dialogs.expectMessage(kA3).answer(kl::Answer::Yes);
    CompilazioneAutomaticaConsuntivoEdizioni();
    EXPECT_EQ(rows("SELECT DISTINCT Format(DataInizio, 'yyyy-mm-dd') & ' ' & Format(DataFine, 'yyyy-mm-dd') FROM "
                   "Corsi"),
              QStringList({"2011-04-01 2012-06-01"}));
    EXPECT_EQ(corso(1001, "Rendicontato, RendAllF"), "S|0");
    EXPECT_EQ(corso(1002, "Rendicontato"), "S");
    // Not a course: reset, nothing compiled.
    EXPECT_EQ(corso(1003, "Rendicontato"), "");
    EXPECT_EQ(corso(4001, "Rendicontato"), "");
    EXPECT_EQ(number("SELECT Count(*) FROM Consuntivi"), 0);
    // One maturato row per macro-item of the items mapped under directive
    // 82: course 1001's items 2-1 (24000) and 4-1 (13500) share 11-1.
    EXPECT_EQ(rows("SELECT IdAttivita, Cod_Gruppo_M, Tot_Spesa FROM TblMaturati ORDER BY IdAttivita, Cod_Gruppo_M"),
              QStringList({"1001|11|37500", "1001|12|6000", "1002|11|12000", "1002|12|3000"}));
}

TEST_F(Sez1Compilation82Test, TheRiconosciutoAndTheCertification633) {
    sql("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, Ore) "
        "VALUES (1001, 2009, 99, 2, 1, 15, 380)");
    sql("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, Ore) "
        "VALUES (1003, 2009, 99, 2, 1, 15, 60)");
    sql("UPDATE Corsi SET Certificato = 'S', RiconVA = 3 WHERE IdAttivita = 4001");
    // One approved item per activity.
    sql("DELETE * FROM Corsi_Spese_Approvate WHERE NOT (Cod_Gruppo = 2 AND Cod_Spesa = 1)");
    sql("UPDATE Corsi_Spese_Approvate SET TotEuro = 120 WHERE IdAttivita = 1001");
    dialogs.expectMessage(kA5).answer(kl::Answer::Yes);
    CompilazioneAutomaticaRiconosciutoEdizioni();
    EXPECT_EQ(corso(1001, "Certificato, RiconOreTeoria, RiconOre, RiconOrePratica, RiconOreStage, RiconAllF"),
              "S|400|400|0|0|0");
    EXPECT_EQ(corso(1003, "Certificato"), "");
    EXPECT_EQ(corso(4001, "Certificato, RiconVA"), "|<null>");
    EXPECT_EQ(rows("SELECT IdAttivita, AnnoSolare, Quadrimestre, Ore FROM Val_Att_e_Ore WHERE Quadrimestre = 60"),
              QStringList({"1001|0|60|380"}));
    EXPECT_EQ(rows("SELECT IdAttivita, Cod_Gruppo_M, Tot_Spesa FROM TblMaturati ORDER BY IdAttivita"),
              QStringList({"1001|11|120", "1002|11|12000"}));
    EXPECT_EQ(number("SELECT Count(*) FROM Riconosciuti"), 0);
    // The flat-rate CIF choice is "S": TotEuro / 1.2 and the full amount.
    const QStringList griglia = rows(
        "SELECT IdAttivita, Periodo, AnnoSolare, Tot_Spesa, Tot_SpesaPieno FROM "
        "TabGrdMaturatoQR WHERE Periodo = 60 ORDER BY IdAttivita");
    EXPECT_EQ(griglia, QStringList({"1001|60|0|100|120", "1002|60|0|10000|12000"}));
    EXPECT_EQ(g_cnVX7310, nullptr);
    ApriConnessioneVX7310("Multiutenza");
    QStringList certificati;
    const auto rs = g_cnVX7310->openRecordset("SELECT IdAttivita, Certificato633 FROM Corsi ORDER BY IdAttivita",
                                              kl::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) certificati << kl::CStr(rs->field(0)) + "|" + kl::CStr(rs->field(1));
    EXPECT_EQ(certificati, QStringList({"1001|S", "1002|S", "1003|N", "4001|N"}));
    ChiudiConnessioneVX7310();
}

TEST_F(Sez1Compilation82Test, AFailureLeavesTheDossierAsItWas) {
    sql("UPDATE Corsi SET Rendicontato = 'S', Certificato = 'S' WHERE IdAttivita = 1001");
    ASSERT_TRUE(CreaTabGrdMaturatoQR("TabGrdMaturatoQR"));
    const QString before = picture();
    dialogs.expectMessage(kA3).answer(kl::Answer::Yes);
    {
        kl::db::StatementFailure failure("INSERT INTO TblMaturati", 0, 3035, kl::db::StatementFailure::Level::Program);
        EXPECT_THROW(CompilazioneAutomaticaConsuntivoEdizioni(), kl::AppError);
    }
    EXPECT_EQ(picture(), before);
    // The second course's maturato row fails: the reset and the first
    // course are undone, and the receipts database is not touched.
    dialogs.expectMessage(kA5).answer(kl::Answer::Yes);
    {
        kl::db::StatementFailure failure("INSERT INTO TabGrdMaturatoQR", 1, 3035,
                                         kl::db::StatementFailure::Level::Program);
        EXPECT_THROW(CompilazioneAutomaticaRiconosciutoEdizioni(), kl::AppError);
    }
    EXPECT_EQ(picture(), before);
    ApriConnessioneVX7310("Multiutenza");
    const auto rs =
        g_cnVX7310->openRecordset("SELECT Count(*) FROM Corsi WHERE Certificato633 = 'S'", kl::RecordsetType::Snapshot);
    EXPECT_EQ(kl::CLng(rs->field(0)), 0);
    ChiudiConnessioneVX7310();
}

}  // namespace
