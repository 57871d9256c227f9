#include "core/DirectivePredicates.h"

#include "DossierFixture.h"
#include "QStringPrinting.h"
#include "core/Globals.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"

namespace {

class DirectivePredicatesTest : public DossierFixture {
protected:
    void setFlag(const QString& column, const QString& value) {
        sql(QString("UPDATE Direttiva SET %1 = %2 WHERE CodDiret = 60 AND AnnGest = '2009'").arg(column, value));
    }
    void addDirective(int codDiret, const QString& annGest) {
        dossier.addLocal("Direttiva")
            .set("CodDiret", codDiret)
            .set("AnnGest", annGest)
            .set("Descrizione", "Direttiva di prova")
            .set("ObbligoGiustificativi", "N");
    }
    int countDirectives(const QString& where) {
        return g_dbKL5500->openRecordset("SELECT * FROM Direttiva WHERE " + where, kl::RecordsetType::Snapshot)
            ->recordCount();
    }
};

// The plain flag readers: only the exact text "S" holds.
TEST_F(DirectivePredicatesTest, PlainFlagsHoldOnlyForAnExactS) {
    build();
    const QList<QPair<QString, std::function<bool()>>> readers{
        {"TotContrConsuntivo", LeggiTotContrConsuntivo},
        {"TotContrRiconosciuto", LeggiTotContrRiconosciuto},
        {"AssocMacrovoci", DirettivaAssocMacrovoci},
        {"ObbligoAllieviRendicontabili", DirettivaObbligoAllieviRendicontabili},
        {"CheckList", [] { return DirettivaConCheckList(60, 2009); }},
        {"ObbligoChiusura", [] { return DirettivaObbligoChiusura(60, 2009); }},
    };
    const QList<QPair<QString, bool>> values{{"'S'", true}, {"'s'", false}, {"'N'", false}, {"NULL", false}};
    for (const auto& [column, reader] : readers) {
        for (const auto& [value, expected] : values) {
            setFlag(column, value);
            EXPECT_EQ(reader(), expected) << column.toStdString() << " = " << value.toStdString();
        }
    }
}

TEST_F(DirectivePredicatesTest, AMissingDirectiveIsAnErrorForTheFlagReaders) {
    build();
    g_CodDiret = 61;
    for (const auto& reader : {LeggiTotContrConsuntivo, LeggiTotContrRiconosciuto, DirettivaAssocMacrovoci,
                               DirettivaObbligoAllieviRendicontabili, DirettivaObbligoFineCorso})
        EXPECT_EQ(errorNumberOf([&] { reader(); }), kl::dberr::NoCurrentRecord);
    EXPECT_EQ(errorNumberOf([] { DirettivaConCheckList(60, 2010); }), kl::dberr::NoCurrentRecord);
    // The count of the L2 question answers without error.
    EXPECT_FALSE(DirettivaL2OperazioniP());
}

TEST_F(DirectivePredicatesTest, EndOfCourseNoticeIsRequiredUnlessTheFlagSaysN) {
    build();
    setFlag("ObbligoFineCorso", "'S'");
    EXPECT_TRUE(DirettivaObbligoFineCorso());
    setFlag("ObbligoFineCorso", "'N'");
    EXPECT_FALSE(DirettivaObbligoFineCorso());
    for (const char* value : {"NULL", "''", "'n'"}) {
        setFlag("ObbligoFineCorso", value);
        dialogs
            .expectMessage(
                "La tabella delle Direttive non è aggiornata.\r\n"
                "Non è possibile stabilire se per la pratica selezionata esiste l'obbligo della\r\n"
                "comunicazione di fine corso. Ai fini delle verifiche l'applicativo la considererà "
                "obbliogatoria.\r\n"
                "Effettuare l'aggiornamento delle tabelle di decodifica dal menù principale")
            .withTitle("Verifica obbligatorietà fine corso")
            .withIcon(kl::Icon::Information);
        EXPECT_TRUE(DirettivaObbligoFineCorso()) << value;
    }
}

TEST_F(DirectivePredicatesTest, ReceiptsAreAlwaysRequiredAtTheClosingOfThe2009SpecialDirectives) {
    addDirective(33, "2009");
    addDirective(5, "2009");
    build();
    g_CodDiret = 33;
    g_Quadrimestre = "C";
    EXPECT_TRUE(LeggiObbligoGiustificativi());
    g_Quadrimestre = "1";
    EXPECT_FALSE(LeggiObbligoGiustificativi());
    g_CodDiret = 5;
    g_Quadrimestre = "C";
    EXPECT_FALSE(LeggiObbligoGiustificativi());
    sql("UPDATE Direttiva SET ObbligoGiustificativi = 'S' WHERE CodDiret = 5");
    EXPECT_TRUE(LeggiObbligoGiustificativi());
}

TEST_F(DirectivePredicatesTest, ReceiptsOfTheDossiersDirective) {
    addDirective(5, "2009");
    build();
    // The working context on directive 60-2009: receipts always required.
    setFlag("ObbligoGiustificativi", "'N'");
    EXPECT_TRUE(DirettivaObbligoGiustificativi("2009/1234"));
    // Another working directive: the dossier's own directive decides.
    g_CodDiret = 5;
    EXPECT_FALSE(DirettivaObbligoGiustificativi("2009/1234"));
    setFlag("ObbligoGiustificativi", "'S'");
    EXPECT_TRUE(DirettivaObbligoGiustificativi("2009/1234"));
    sql("UPDATE Corsi SET CodDiret = 5");
    EXPECT_FALSE(DirettivaObbligoGiustificativi("2009/1234"));
    EXPECT_EQ(errorNumberOf([] { DirettivaObbligoGiustificativi("2009/9999"); }), kl::dberr::NoCurrentRecord);
}

TEST_F(DirectivePredicatesTest, CoefficientFlagIsReturnedAsTextOrEndsTheProgram) {
    build();
    setFlag("UtilizzaCoeffIstr", "'S'");
    EXPECT_EQ(DirettivaUtilizzaCoeffIstr(), "S");
    setFlag("UtilizzaCoeffIstr", "''");
    EXPECT_EQ(DirettivaUtilizzaCoeffIstr(), "");

    const QString message =
        "Si è verificato un errore mentre si cercava di leggere il valore di UtilizzaCoeffIstr\r\n"
        "E' necessario riavviare l'applicativo e aggiornare le tabelle di decodifica.";
    setFlag("UtilizzaCoeffIstr", "NULL");
    dialogs.expectMessage(message).withTitle("Dati mancanti").withIcon(kl::Icon::Information);
    EXPECT_THROW(DirettivaUtilizzaCoeffIstr(), kl::ProgramEnded);
    g_CodDiret = 61;
    dialogs.expectMessage(message).withTitle("Dati mancanti");
    EXPECT_THROW(DirettivaUtilizzaCoeffIstr(), kl::ProgramEnded);
}

TEST_F(DirectivePredicatesTest, L2StructureWithProjectOperations) {
    addDirective(5, "2009");
    build();
    EXPECT_FALSE(DirettivaL2OperazioniP());
    setFlag("StrutturaDirettiva", "'L2'");
    EXPECT_FALSE(DirettivaL2OperazioniP());
    setFlag("TipoCreaOperazione", "'P'");
    EXPECT_TRUE(DirettivaL2OperazioniP());
    setFlag("StrutturaDirettiva", "NULL");
    EXPECT_FALSE(DirettivaL2OperazioniP());
    sql("UPDATE Direttiva SET StrutturaDirettiva = 'L2', TipoCreaOperazione = 'P' WHERE CodDiret = 5");
    EXPECT_FALSE(DirettivaL2OperazioniP());  // another directive
}

TEST_F(DirectivePredicatesTest, ForcedReportableTrainees) {
    addDirective(5, "2009");
    addDirective(6, "2010");
    build();
    sql("UPDATE Direttiva SET ObbligoAllieviRendicontabili = 'N'");
    sql("UPDATE Direttiva SET ObbligoAllieviRendicontabili = NULL WHERE CodDiret = 6");
    EXPECT_FALSE(ForzaObbligoAllieviRendicontabili());
    EXPECT_EQ(countDirectives("ObbligoAllieviRendicontabili = 'S'"), 3);

    sql("UPDATE Direttiva SET ObbligoAllieviRendicontabili = 'N' WHERE CodDiret <> 5");
    EXPECT_TRUE(ForzaObbligoAllieviRendicontabili());
    EXPECT_EQ(countDirectives("ObbligoAllieviRendicontabili = 'N'"), 2);
}

TEST_F(DirectivePredicatesTest, The2009SpecialDirectives) {
    const QList<std::tuple<int, QString, bool>> cases{
        {1, "2009", true},   {33, "2009", true},  {60, "2009", true}, {62, "2009", true},   {1, "2010", false},
        {60, "2008", false}, {61, "2009", false}, {0, "2009", false}, {60, "2009 ", false},
    };
    for (const auto& [codDiret, annGest, special] : cases) {
        g_CodDiret = quint8(codDiret);
        g_AnnGest = annGest;
        EXPECT_EQ(DirettivaAnno2009Speciale(), special) << codDiret << "-" << annGest.toStdString();
    }
}

}  // namespace
