#pragma once

#include "r1print/R1Fixture.h"

#include "r1print/rev2/p/StatoStampaIIP.h"

#include "platform/print/PrintFonts.h"

#include <QPointF>
#include <QStringList>

// The fixture dossier printed by the second-revision P-layout form: its
// print state with the window's progress recorded, a day of printing, and
// positions in twips from its margins, as the form's pages give them.
class StampaIIPFixture : public R1Fixture {
protected:
    StampaIIPFixture() {
        statoIIP.avanzamento = &progress;
        clock.setNow(QDateTime(QDate(2026, 12, 18), QTime(10, 30)));
    }

    void buildIIP() {
        buildR1();
        statoIIP.DicituraStampa = QStringLiteral("BOZZA");
        statoIIP.StampaBozza = true;
    }

    // (MargineX + x, MargineY + y).
    QPointF twips(double x, double y) const { return {statoIIP.MargineX + x, statoIIP.MargineY + y}; }

    // A text printed at a position (twips from the margins) in a font of
    // "Courier New": fails when no ended job holds it there.
    void expectAt(const QString& testo, double x, double y, double size = 9, bool bold = false,
                  bool underline = false) const {
        for (const kl::RecordedText& t : texts()) {
            if (t.text != testo || !samePosition(t.position, twips(x, y))) continue;
            EXPECT_EQ(t.font, (kl::PrintFont{"Courier New", size, bold, false, underline})) << testo.toStdString();
            return;
        }
        ADD_FAILURE() << "not at (" << x << ", " << y << "): " << testo.toStdString();
    }

    // The right end of a recorded text, twips.
    static double fine(const kl::RecordedText& t) { return t.position.x() + kl::textWidthTwips(t.text, t.font); }

    StatoStampaIIP statoIIP;
};
