#include "../../selection/Sez1Fixture.h"

#include "core/Globals.h"
#include "declaration/windows/CorsoPadre.h"
#include "declaration/windows/DeclarationWindows.h"
#include "platform/ui/widgets/Forms.h"
#include "selection/windows/SelCorso.h"
#include "selection/windows/Sez1_SelCorso.h"
#include "services/ServiceProtocol.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace kl::test;

namespace {

class CorsoPadreTest : public Sez1Fixture {
protected:
    CorsoPadreTest() { RegistraFinestreDichiarazione(); }
    ~CorsoPadreTest() override {
        if (g_StrutturaProgetto.isEmpty()) g_StrutturaProgetto = QStringLiteral("N");
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PuntatoreNormale();
        SelCorso::impostaCorsoPadre({});
        Sez1_SelCorso::impostaCorsoPadre({});
        g_DirettivaMultiop = false;
    }

    // What the dialog shows, read while it is up; then "OK".
    static void readAndClose(QStringList& seen) {
        QTimer::singleShot(0, [&seen] {
            CorsoPadre& d = CorsoPadre::instance();
            for (const char* name :
                 {"lblProgrAttivita", "lblAnnoInizio", "lblAccorp", "lblAnnoFormativo", "lblQualiCap", "lblCompo"})
                seen << d.control<QLabel>(QLatin1String(name))->text();
            seen << (d.control<QLabel>("lblDenCompo")->isHidden() ? "<hidden>"
                                                                  : d.control<QLabel>("lblDenCompo")->text());
            d.control<QPushButton>("cmdConfer")->click();
        });
    }
};

const QStringList
    kParent{"1", "2009", "0", "2009", "Operatore della ristorazione", "1", "Sede formativa di Torino - SF - Via Po 12"};

TEST_F(CorsoPadreTest, TheDeclarationSelectorShowsTheInterventionsParentCourse) {
    buildSez1();
    SelCorso& s = SelCorso::instance();
    s.showModeless();
    s.cmbCorsi()->setCurrentIndex(3);
    QStringList seen;
    readAndClose(seen);
    s.control<QPushButton>("cmdCorsoPadre")->click();
    EXPECT_EQ(seen, kParent);
    EXPECT_EQ(CorsoPadre::instance().windowTitle(), "Corso in cui si realizza l'integrazione");
}

TEST_F(CorsoPadreTest, TheSectionOneSelectorShowsItToo) {
    buildSez1();
    sql("UPDATE Corsi SET Rendicontato = 'N' WHERE IdAttivita = 1003");
    Sez1_SelCorso& s = Sez1_SelCorso::instance();
    s.showModeless();
    s.cmbCorsi()->setCurrentIndex(3);
    ASSERT_TRUE(s.control<QPushButton>("cmdCorsoPadre")->isEnabled());
    QStringList seen;
    readAndClose(seen);
    s.control<QPushButton>("cmdCorsoPadre")->click();
    EXPECT_EQ(seen, kParent);
}

TEST_F(CorsoPadreTest, ALongSeatNameAMultiOperatorDirectiveAndAMissingCourse) {
    buildSez1();
    sql("UPDATE Componenti SET Denominazione = 'Sede formativa di Torino con un nome molto lungo'");
    g_IdCorsoPadre = fixture::kCorso;
    QStringList seen;
    readAndClose(seen);
    CorsoPadre::instance().showModal();
    EXPECT_EQ(seen.last(), "Sede formativa di Torino con un nom - SF - Via Po 12");

    g_DirettivaMultiop = true;
    seen.clear();
    readAndClose(seen);
    CorsoPadre::instance().showModal();
    EXPECT_EQ(seen.last(), "<hidden>");

    // The last intervention chosen: another parent, without a seat.
    sql("UPDATE Corsi SET Componente = 9 WHERE IdAttivita = 1002");
    g_DirettivaMultiop = false;
    g_IdCorsoPadre = fixture::kCorsoAccorpato;
    seen.clear();
    readAndClose(seen);
    CorsoPadre::instance().showModal();
    EXPECT_EQ(seen, (QStringList{"1", "2009", "1", "2009", "Operatore della ristorazione - seconda sede", "", ""}));

    g_IdCorsoPadre = -1;
    dialogs.expectMessage("Corso non trovato ! ").withTitle("Corso padre").withIcon(kl::Icon::Critical);
    CorsoPadre::instance().showModal();
    dialogs.verify();
    EXPECT_FALSE(CorsoPadre::isLoaded());
}

}  // namespace
