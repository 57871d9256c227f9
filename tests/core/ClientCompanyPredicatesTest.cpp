#include "core/ClientCompanyPredicates.h"

#include "DossierFixture.h"
#include "QStringPrinting.h"
#include "core/Globals.h"
#include "platform/db/DbErrors.h"

namespace {

class ClientCompanyPredicatesTest : public DossierFixture {
protected:
    void manageCompanies(const QString& value) {
        sql(QString("UPDATE Direttiva SET GestioneCommittenti = %1 WHERE CodDiret = 60").arg(value));
    }
    void path(const QString& ids, const QString& codPercorso) {
        sql(QString("UPDATE Corsi SET CodPercorso = %1 WHERE IdAttivita IN (%2)").arg(codPercorso, ids));
    }
};

TEST_F(ClientCompanyPredicatesTest, DirectiveFlag) {
    build();
    EXPECT_FALSE(DirettivaGestisceCommittenti(60, "2009"));
    manageCompanies("'S'");
    EXPECT_TRUE(DirettivaGestisceCommittenti(60, "2009"));
    EXPECT_TRUE(DirettivaCorrenteGestisceCommittenti());
    for (const char* value : {"NULL", "'s'", "'N'"}) {
        manageCompanies(value);
        EXPECT_FALSE(DirettivaGestisceCommittenti(60, "2009")) << value;
    }
    EXPECT_EQ(errorNumberOf([] { DirettivaGestisceCommittenti(60, "2010"); }), kl::dberr::NoCurrentRecord);
    g_AnnGest = "2010";
    EXPECT_EQ(errorNumberOf([] { DirettivaCorrenteGestisceCommittenti(); }), kl::dberr::NoCurrentRecord);
}

TEST_F(ClientCompanyPredicatesTest, ADossierOfVouchersAloneHasNoClientCompanies) {
    build();
    manageCompanies("'S'");
    path("1001, 1002, 1003", "3");
    EXPECT_FALSE(PraticaGestisceCommittenti(60, 2009, "2009/1234"));
    path("1003", "1");  // one structured reported activity
    EXPECT_TRUE(PraticaGestisceCommittenti(60, 2009, "2009/1234"));
    path("1003", "NULL");  // in neither count
    EXPECT_FALSE(PraticaGestisceCommittenti(60, 2009, "2009/1234"));
    // Only the directive's reported types count.
    sql("UPDATE Direttiva SET TipoAttRendiconto = 'C' WHERE CodDiret = 60");
    path("1003", "1");
    EXPECT_FALSE(PraticaGestisceCommittenti(60, 2009, "2009/1234"));
    // No reported activity at all.
    EXPECT_TRUE(PraticaGestisceCommittenti(60, 2009, "2009/9999"));
}

TEST_F(ClientCompanyPredicatesTest, ADossierWhoseDirectiveDoesNotManageThemAnswersFalse) {
    build();
    EXPECT_FALSE(PraticaGestisceCommittenti(60, 2009, "2009/1234"));
    manageCompanies("NULL");
    EXPECT_FALSE(PraticaGestisceCommittenti(60, 2009, "2009/1234"));
    manageCompanies("'S'");
    EXPECT_TRUE(PraticaGestisceCommittenti(60, 2009, "2009/1234"));
}

TEST_F(ClientCompanyPredicatesTest, AMissingDirectiveIsReportedByTheDossierQuestion) {
    build();
    dialogs
        .expectMessage(
            "La tabella delle direttive non è aggiornata, effettuare l'aggiornamento delle tabelle di "
            "decodifica")
        .withTitle("Dati mancanti")
        .withIcon(kl::Icon::Information);
    EXPECT_FALSE(PraticaGestisceCommittenti(60, 2010, "2009/1234"));
}

TEST_F(ClientCompanyPredicatesTest, AnActivityOffTheVoucherPathHasClientCompanies) {
    build();
    EXPECT_FALSE(AttivitaGestisceCommittenti(60, 2009, 1001));
    manageCompanies("'S'");
    EXPECT_TRUE(AttivitaGestisceCommittenti(60, 2009, 1001));
    path("1001", "3");
    EXPECT_FALSE(AttivitaGestisceCommittenti(60, 2009, 1001));
    path("1001", "NULL");
    EXPECT_TRUE(AttivitaGestisceCommittenti(60, 2009, 1001));
    // A type outside the reported ones gets only a developer's note.
    sql("UPDATE Corsi SET TipoAttivita = 'P' WHERE IdAttivita = 1001");
    EXPECT_TRUE(AttivitaGestisceCommittenti(60, 2009, 1001));
    EXPECT_EQ(errorNumberOf([] { AttivitaGestisceCommittenti(60, 2009, 4711); }), kl::dberr::NoCurrentRecord);
    EXPECT_EQ(errorNumberOf([] { AttivitaGestisceCommittenti(60, 2010, 1001); }), kl::dberr::NoCurrentRecord);
}

TEST_F(ClientCompanyPredicatesTest, EveryReportedStructuredActivityMustHaveItsCompaniesHandled) {
    build();
    // Not yet reported: they do not count.
    EXPECT_TRUE(CommittentiTuttiGestiti("2009/1234"));
    EXPECT_TRUE(CommittentiTuttiGestitiC("2009/1234"));
    sql("UPDATE Corsi SET Rendicontato = 'S'");
    EXPECT_FALSE(CommittentiTuttiGestiti("2009/1234"));
    EXPECT_FALSE(CommittentiTuttiGestitiC("2009/1234"));
    sql("UPDATE Corsi SET CommittentiGestiti = 'S' WHERE TipoAttivita = 'C'");
    EXPECT_FALSE(CommittentiTuttiGestiti("2009/1234"));  // the intervention is still to be handled
    EXPECT_TRUE(CommittentiTuttiGestitiC("2009/1234"));
    path("1003", "3");  // a voucher has no companies
    EXPECT_TRUE(CommittentiTuttiGestiti("2009/1234"));
    path("1003", "NULL");  // Null drops out of the comparison
    EXPECT_TRUE(CommittentiTuttiGestiti("2009/1234"));
    path("1003", "1");
    g_TipoAttRendiconto = "( 'C' )";
    EXPECT_TRUE(CommittentiTuttiGestiti("2009/1234"));
}

TEST_F(ClientCompanyPredicatesTest, CompaniesHandledOfOneActivity) {
    build();
    EXPECT_FALSE(LeggiCommittentiGestiti(1001));  // the default "N"
    sql("UPDATE Corsi SET CommittentiGestiti = 'S' WHERE IdAttivita = 1001");
    EXPECT_TRUE(LeggiCommittentiGestiti(1001));
    sql("UPDATE Corsi SET CommittentiGestiti = 's' WHERE IdAttivita = 1001");
    EXPECT_FALSE(LeggiCommittentiGestiti(1001));
    EXPECT_FALSE(LeggiCommittentiGestiti(4711));
}

}  // namespace
