#include "core/CertifiedDataInvalidation.h"

#include "ChecksFixture.h"
#include "QStringPrinting.h"
#include "core/Globals.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"

namespace {

// The course 1001 and the merged course 1002 are certified in KL5500.mdb;
// the receipts database certifies 1001 under the current rules only.
class CertifiedDataInvalidationTest : public ChecksFixture {
protected:
    void buildCertified() {
        build();
        sql("UPDATE Corsi SET Certificato = 'S', CommittentiGestitiRicon = 'S' WHERE IdAttivita IN (1001, 1002)");
        sqlReceipts("UPDATE Corsi SET Certificato633 = 'S' WHERE IdAttivita = 1001");
    }

    // Directive 60-2009 as an L2 directive with project operations, with a
    // project of the dossier carrying a flat-rate CIF quote share.
    void addL2Project() {
        addActivity(1010, "P");
        dossier.addFlatRateCifShare(1010, 300.00);
    }
    void makeDirectiveL2() {
        sql("UPDATE Direttiva SET StrutturaDirettiva = 'L2', TipoCreaOperazione = 'P'");
        sql("UPDATE Corsi SET Certificato = 'S' WHERE IdAttivita = 1010");
        sqlReceipts("UPDATE Corsi SET Certificato633 = 'S' WHERE IdAttivita = 1010");
    }

    QString certificato(int id) {
        return kl::CStr(localValue(QString("SELECT Certificato FROM Corsi WHERE IdAttivita = %1").arg(id)));
    }
    QString certificato633(int id) {
        return kl::CStr(receiptsValue(QString("SELECT Certificato633 FROM Corsi WHERE IdAttivita = %1").arg(id)));
    }
    int flatRateShares(int id) {
        return kl::CLng(receiptsValue(
            QString("SELECT Count(*) FROM GiustifCorsi WHERE ProgrGiustificativo = '000000' AND IdAttivita = %1")
                .arg(id)));
    }

    static QString question(const QString& ids) {
        return "Per alcune attività della pratica 2009/1234\r\n ( identificativi " + ids +
               " )\r\ni dati di CERTIFICATO sono stati gestiti con una versione superata.\r\n\r\nE' ora necessario "
               "gestire anche i dati di Valore Atteso e Ore Riconosciuti (nuova sezione 'RIDETERMINATO')\r\n"
               "Confermando l'operazione i dati verranno aggiornati.\r\nIl controllo è stato eseguito sui dati "
               "presenti in VX7310 pertanto,\r\nse non si è certi che la base dati di VX7310 selezionata sia quella "
               "corretta/aggiornata,\r\nNON CONFERMARE questo aggiornamento.\r\nProcedere?";
    }
    void expectQuestion(const QString& ids, kl::Answer answer) {
        dialogs.expectMessage(question(ids))
            .withTitle("Invalidazione automatica Dati Riconosciuto")
            .withButtons(kl::Buttons::YesNo)
            .withIcon(kl::Icon::None)
            .answer(answer);
    }
};

TEST_F(CertifiedDataInvalidationTest, ActivitiesNotCertifiedInTheReceiptsDatabaseAreInvalidatedOnConfirmation) {
    buildCertified();
    sql("UPDATE Corsi SET Certificato = 'S' WHERE IdAttivita = 1003");
    sqlReceipts("UPDATE Corsi SET Certificato633 = NULL WHERE IdAttivita = 1002");
    sqlReceipts("UPDATE Corsi SET Certificato633 = '' WHERE IdAttivita = 1003");
    expectQuestion("1002, 1003", kl::Answer::Yes);

    InvalidaRiconosciutoVersionePrecedente("2009/1234");

    dialogs.verify();
    EXPECT_EQ(certificato(1001), "S");
    EXPECT_EQ(certificato(1002), "N");
    EXPECT_EQ(certificato(1003), "N");
    EXPECT_EQ(kl::CStr(localValue("SELECT CommittentiGestitiRicon FROM Corsi WHERE IdAttivita = 1001")), "S");
    EXPECT_TRUE(localValue("SELECT CommittentiGestitiRicon FROM Corsi WHERE IdAttivita = 1002").isNull());
    EXPECT_EQ(g_cnVX7310, nullptr);

    // Invalidated activities are no longer certified: nothing is asked again.
    InvalidaRiconosciutoVersionePrecedente("2009/1234");
}

TEST_F(CertifiedDataInvalidationTest, OnlyCertifiedActivitiesOfTheReportedTypesAreExamined) {
    buildCertified();
    sql("UPDATE Corsi SET Certificato = 'N' WHERE IdAttivita = 1002");
    g_TipoAttRendiconto = "( 'I' )";
    sql("UPDATE Corsi SET Certificato = 'S' WHERE IdAttivita = 1003");
    sqlReceipts("UPDATE Corsi SET Certificato633 = 'N' WHERE IdAttivita = 1003");
    expectQuestion("1003", kl::Answer::Yes);
    InvalidaRiconosciutoVersionePrecedente("2009/1234");
    dialogs.verify();
}

TEST_F(CertifiedDataInvalidationTest, NothingIsExaminedOnceTheFinalReportIsTransmitted) {
    buildCertified();
    sql("UPDATE Corsi SET RendicontoTrasmesso = True WHERE IdAttivita = 1003");
    g_RendicontoTrasmesso = false;
    InvalidaRiconosciutoVersionePrecedente("2009/1234");
    EXPECT_TRUE(g_RendicontoTrasmesso);
    EXPECT_EQ(certificato(1002), "S");
}

TEST_F(CertifiedDataInvalidationTest, NothingIsExaminedUnderOlderDirectiveRules) {
    buildCertified();
    g_CodDiret = 1;  // directive 1 of 2009 follows the older rules
    InvalidaRiconosciutoVersionePrecedente("2009/1234");
    EXPECT_EQ(certificato(1002), "S");
}

TEST_F(CertifiedDataInvalidationTest, RefusingEndsTheProgramWithBothDatabasesUnchanged) {
    addL2Project();
    buildCertified();
    makeDirectiveL2();
    expectQuestion("1002", kl::Answer::No);
    dialogs
        .expectMessage(
            "Si è scelto di ANNULLARE l'operazione di aggiornamento.\r\nNon è possibile proseguire "
            "nell'utilizzo dell'applicativo.\r\nAccertarsi che la base dati di VX7310 sia aggiornata e "
            "rieseguire KL5500.\r\nIl controllo verrà nuovamente eseguito al prossimo avvio.")
        .withTitle(kl::applicationTitle())
        .withButtons(kl::Buttons::Ok);

    EXPECT_THROW(InvalidaRiconosciutoVersionePrecedente("2009/1234"), kl::ProgramEnded);

    dialogs.verify();
    EXPECT_FALSE(g_dbKL5500->isOpen());
    g_dbKL5500 = program.openLocal();
    EXPECT_EQ(certificato(1002), "S");
    EXPECT_EQ(certificato(1010), "S");
    EXPECT_EQ(certificato633(1010), "S");
    EXPECT_EQ(flatRateShares(1010), 1);
}

TEST_F(CertifiedDataInvalidationTest, UnderAnL2DirectiveTheProjectsAreResetInBothDatabases) {
    addL2Project();
    buildCertified();
    makeDirectiveL2();
    expectQuestion("1002", kl::Answer::Yes);

    InvalidaRiconosciutoVersionePrecedente("2009/1234");

    dialogs.verify();
    EXPECT_EQ(certificato(1002), "N");
    EXPECT_EQ(certificato(1010), "N");  // the project, though not listed
    EXPECT_EQ(certificato(1001), "S");
    EXPECT_EQ(certificato633(1010), "");
    EXPECT_EQ(certificato633(1001), "S");
    EXPECT_EQ(flatRateShares(1010), 0);
    EXPECT_EQ(flatRateShares(1001), 1);  // courses keep their flat-rate share
    EXPECT_EQ(g_cnVX7310, nullptr);
}

TEST_F(CertifiedDataInvalidationTest, AFailureInTheReceiptsDatabaseLeavesBothDatabasesUnchanged) {
    addL2Project();
    buildCertified();
    makeDirectiveL2();
    // The receipts database now refuses the empty certification text, after
    // the flat-rate shares were already deleted in the same transaction.
    program.openReceipts()->tableDefs()["Corsi"]->fields()["Certificato633"]->setAllowZeroLength(false);
    expectQuestion("1002", kl::Answer::Yes);

    EXPECT_EQ(errorNumberOf([] { InvalidaRiconosciutoVersionePrecedente("2009/1234"); }), kl::dberr::ZeroLengthField);

    dialogs.verify();
    EXPECT_EQ(certificato(1002), "S");
    EXPECT_EQ(certificato(1010), "S");
    EXPECT_EQ(flatRateShares(1010), 1);
    EXPECT_EQ(certificato633(1010), "S");
    EXPECT_EQ(g_cnVX7310, nullptr);
}

TEST_F(CertifiedDataInvalidationTest, ACertifiedActivityMissingFromTheReceiptsDatabaseIsAnError) {
    buildCertified();
    sqlReceipts("DELETE * FROM Corsi WHERE IdAttivita = 1002");
    EXPECT_EQ(errorNumberOf([] { InvalidaRiconosciutoVersionePrecedente("2009/1234"); }), kl::dberr::NoCurrentRecord);
    EXPECT_EQ(g_cnVX7310, nullptr);
    EXPECT_EQ(certificato(1002), "S");
}

}  // namespace
