#pragma once

#include "r1print/R1Fixture.h"

#include "r1print/oldp/StatoRendicontiP.h"

#include "platform/print/PrintFonts.h"

#include <QDateTime>
#include <QPointF>

// The fixture dossier printed by the older P-layout form: its print state
// with the window's progress recorded, "ORIGINALE" as the print kind, a day
// of printing that differs from the declaration's date, and positions in
// twips from the state's offsets, as the form's pages give them.
class RendicontiPFixture : public R1Fixture {
protected:
    RendicontiPFixture() {
        statoP.avanzamento = &progress;
        clock.setNow(QDateTime(QDate(2026, 12, 18), QTime(10, 30)));
    }

    void buildRendicontiP() {
        buildR1();
        statoP.DescrizioneTipoStampa = QStringLiteral("ORIGINALE");
        statoP.StampaBozza = false;
    }

    // (OffsetX + x, OffsetY + y).
    QPointF twips(double x, double y) const { return {statoP.OffsetX + x, statoP.OffsetY + y}; }

    // A text printed at a position (twips from the offsets) in a font of
    // "Courier New": fails when no ended job holds it.
    void expectAt(const QString& testo, double x, double y, double size = 8, bool bold = false,
                  bool underline = false) const {
        for (const kl::RecordedText& t : texts()) {
            if (t.text != testo || !samePosition(t.position, twips(x, y))) continue;
            EXPECT_EQ(t.font, (kl::PrintFont{"Courier New", size, bold, false, underline})) << testo.toStdString();
            return;
        }
        ADD_FAILURE() << "not at (" << x << ", " << y << "): " << testo.toStdString();
    }

    StatoRendicontiP statoP;
};
