#include "DeclarationWindowFixture.h"

#include "calc/MaturatoGridTable.h"

#include <QPushButton>

namespace {

// A project (1010) of an L2 directive with its module (1011), the project
// declared for the period with a maturato that no longer matches the
// module's.
class DichiarazioneCostiDiscardTest : public DeclarationWindowFixture {
protected:
    void SetUp() override {
        addActivity(1010, "P").set("ProgrAttivita", 5);
        addActivity(1011, "C").set("ProgrAttivita", 5).set("ProgrAccorp", 1).set("IdCorsoPrincipale", 1010);
        dossier.addApprovedItem(1010, 2, 1, 60, 10, 600);
        dossier.addApprovedItem(1011, 2, 1, 60, 10, 600);
        build();
        sql("UPDATE Direttiva SET ObbligoGiustificativi = 'N'");
        directiveL2();
        ASSERT_TRUE(CreaTabGrdMaturatoQR("TabGrdMaturatoQR"));
        declare(1010);
        for (const char* riga : {"(1010, 1, 2009, 2, 1, 'Docenti', 90)", "(1011, 1, 2009, 2, 1, 'Docenti', 100)"})
            sql(QStringLiteral("INSERT INTO TabGrdMaturatoQR (IdAttivita, Periodo, AnnoSolare, Cod_Gruppo, "
                               "Cod_Spesa, Descr_Breve, Tot_Spesa) VALUES ") +
                QLatin1String(riga));
    }
    QString projectRows() {
        return QStringLiteral("%1/%2")
            .arg(number("SELECT Count(*) FROM Spese_Sostenute WHERE IdAttivita = 1010"))
            .arg(number("SELECT Count(*) FROM TabGrdMaturatoQR WHERE IdAttivita = 1010"));
    }
};

TEST_F(DichiarazioneCostiDiscardTest, LeavingAModuleChecksItsProject) {
    opened(1011);
    ASSERT_EQ(g_TipologiaCorso, "MODULOtipo82");
    dialogs
        .expectMessage(
            "A seguito delle modifiche apportate sul modulo, sarà necessario reinserire la "
            "dichiarazione periodica per il Progetto.")
        .withTitle("Le variazioni coinvolgono il Progetto.");
    c<QPushButton>("CmdAnnul")->click();
    dialogs.verify();
    EXPECT_FALSE(DichiarazioneCosti::isLoaded());
    EXPECT_EQ(projectRows(), "0/0");
}

TEST_F(DichiarazioneCostiDiscardTest, LeavingTheProjectItselfLeavesItsDeclaration) {
    opened(1010);
    ASSERT_EQ(g_TipologiaCorso, "PROGETTOtipo82");
    c<QPushButton>("CmdAnnul")->click();
    EXPECT_FALSE(DichiarazioneCosti::isLoaded());
    EXPECT_EQ(projectRows(), "1/1");
    EXPECT_TRUE(dialogs.shown().empty());
}

}  // namespace
