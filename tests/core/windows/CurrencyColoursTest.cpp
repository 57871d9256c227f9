#include "core/CurrencyColours.h"
#include "core/windows/CurrencyBoxColours.h"

#include "core/Globals.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

const QStringList kLireColours = {"txtSpeseSostenute", "txtIstruttoria",  "txtSpeseQuad",
                                  "txtTotDichiarato",  "txtTotMaturatoQ", "txtTotMaturatoA"};
const QStringList kEuroColours = {"txtSpeseSostenuteE", "txtIstruttoriaE",  "txtSpeseQuadE",
                                  "txtTotDichiaratoE",  "txtTotMaturatoQE", "txtTotMaturatoAE"};

// The amount boxes of a declaration window, as that window will offer them.
class FakeDeclaration : public ControlliValutaDichiarazione {
public:
    FakeDeclaration() {
        for (const QString& name : kLireColours + kEuroColours) controls_[name] = new QLineEdit(&window_);
        controls_["lblTotSpese_P"] = new QLabel(&window_);
        controls_["lblTotSpese_PE"] = new QLabel(&window_);
    }
    QWidget* controllo(const QString& nome) const override { return controls_.value(nome); }

    QColor boxColour(const QString& name) const { return controls_[name]->palette().color(QPalette::Base); }
    QColor labelColour(const QString& name) const { return controls_[name]->palette().color(QPalette::Window); }
    bool labelFilled(const QString& name) const { return controls_[name]->autoFillBackground(); }

private:
    QWidget window_;
    QMap<QString, QWidget*> controls_;
};

class CurrencyColoursTest : public ::testing::Test {
protected:
    ~CurrencyColoursTest() override {
        g_Valuta.clear();
        g_ColoreLire = g_ColoreEuro = 0;
    }
};

TEST_F(CurrencyColoursTest, ImpostaColoriValutaActivatesTheWorkingCurrency) {
    g_Valuta = "LIRE";
    ImpostaColoriValuta();
    EXPECT_EQ(g_ColoreLire, vbWindowBackground);
    EXPECT_EQ(g_ColoreEuro, vbInactiveBorder);
    for (const QString valuta : {"EURO", "", "lire"}) {
        g_Valuta = valuta;
        ImpostaColoriValuta();
        EXPECT_EQ(g_ColoreLire, vbInactiveBorder) << valuta.toStdString();
        EXPECT_EQ(g_ColoreEuro, vbWindowBackground) << valuta.toStdString();
    }
}

TEST_F(CurrencyColoursTest, SystemColoursComeFromThePaletteOtherValuesAreBgr) {
    const QPalette palette = QApplication::palette();
    EXPECT_EQ(coloreDiSistema(vbWindowBackground), palette.color(QPalette::Active, QPalette::Base));
    EXPECT_EQ(coloreDiSistema(vbInactiveBorder), palette.color(QPalette::Inactive, QPalette::Window));
    EXPECT_EQ(coloreDiSistema(0x00FF8000), QColor(0x00, 0x80, 0xFF));
}

TEST_F(CurrencyColoursTest, DeclarationInEuroPaintsTheLireBoxesInactive) {
    g_Valuta = "EURO";
    FakeDeclaration window;
    ColoraCampiValutaDichiarazione(window);
    const QColor active = coloreDiSistema(vbWindowBackground);
    const QColor inactive = coloreDiSistema(vbInactiveBorder);
    ASSERT_NE(active, inactive);
    for (const QString& name : kLireColours) EXPECT_EQ(window.boxColour(name), inactive) << name.toStdString();
    for (const QString& name : kEuroColours) EXPECT_EQ(window.boxColour(name), active) << name.toStdString();
    EXPECT_EQ(window.labelColour("lblTotSpese_P"), inactive);
    EXPECT_EQ(window.labelColour("lblTotSpese_PE"), active);
    EXPECT_TRUE(window.labelFilled("lblTotSpese_P"));
}

TEST_F(CurrencyColoursTest, DeclarationInLireTheOtherWayRound) {
    g_Valuta = "LIRE";
    FakeDeclaration window;
    ColoraCampiValutaDichiarazione(window);
    EXPECT_EQ(window.boxColour("txtTotMaturatoA"), coloreDiSistema(vbWindowBackground));
    EXPECT_EQ(window.boxColour("txtTotMaturatoAE"), coloreDiSistema(vbInactiveBorder));
    EXPECT_EQ(window.labelColour("lblTotSpese_P"), coloreDiSistema(vbWindowBackground));
}

}  // namespace
