#include "MaturatoWindowFixture.h"

#include "declaration/windows/DeclarationWindows.h"
#include "selection/windows/SelCorso.h"

#include <QComboBox>
#include <QPushButton>

using namespace kl::test;

namespace {

// The program's windows as installed at its start: the activity choice's
// "Conferma" opens the declaration, which reopens after a deletion.
class DeclarationFromSelectorTest : public MaturatoWindowFixture {
protected:
    void SetUp() override {
        MaturatoWindowFixture::SetUp();
        RegistraFinestreDichiarazione();
    }
    void TearDown() override {
        SelCorso::impostaDichiarazioneCosti({});
        SelCorso::impostaCorsoPadre({});
    }
    static void confirm(int idAttivita) {
        SelCorso& s = SelCorso::instance();
        s.cmbCorsi()->setCurrentIndex(s.IdAttivitaElenco().indexOf(idAttivita));
        s.control<QPushButton>("CmdConfer")->click();
    }
};

TEST_F(DeclarationFromSelectorTest, ADeclarationIsEnteredConfirmedAndDeletedFromTheActivityChoice) {
    SelCorso::instance().showModeless();
    QStringList seen;
    whenModal([&] {
        seen << QString::number(g_IdAttivita) + "|" + DichiarazioneCosti::instance().windowTitle();
        fill();
        c<QPushButton>("CmdConfer")->click();
    });
    confirm(fixture::kCorso);
    EXPECT_FALSE(DichiarazioneCosti::isLoaded());
    EXPECT_EQ(seen, QStringList{"1001|Dichiarazione Costi"});
    EXPECT_EQ(declarationRows(fixture::kCorso), "1/1/3");
    EXPECT_EQ(SelCorso::instance().lblRendicontato()->palette().color(QPalette::WindowText), QColor(Qt::darkGreen));

    // Deleted: the window closes and the choice opens it again, empty.
    sql("DELETE * FROM Spese_Sostenute WHERE IdAttivita = 1002");
    whenModal([&] {
        dialogs.expectMessage("Confermi cancellazione ?").answer(kl::Answer::Yes);
        whenModal([&] {
            seen << c<QPushButton>("CmdAnnul")->text();
            c<QPushButton>("CmdAnnul")->click();
        });
        c<QPushButton>("cmdCancella")->click();
    });
    confirm(fixture::kCorso);
    dialogs.verify();
    EXPECT_EQ(seen, (QStringList{"1001|Dichiarazione Costi", "Annulla"}));
    EXPECT_EQ(declarationRows(fixture::kCorso), "0/0/0");
    EXPECT_FALSE(DichiarazioneCosti::isLoaded());
}

}  // namespace
