#pragma once

#include "r1print/R1Fixture.h"

#include "r1print/oldm/StatoRendiconti.h"

#include "platform/db/Database.h"
#include "platform/print/PrintFonts.h"
#include "platform/ui/RunMode.h"
#include "transmission/TransmissionGlobals.h"

#include <QPointF>

// The fixture dossier printed by the older M-layout form: its print state
// with the window's progress recorded, and positions in twips from its
// origins, as the form's pages give them.
class RendicontiFixture : public R1Fixture {
protected:
    RendicontiFixture() { rendiconti.avanzamento = &progress; }

    void buildRendiconti() {
        buildR1();
        rendiconti.DescrizioneTipoStampa = QStringLiteral("BOZZA");
        rendiconti.StampaBozza = true;
    }

    // (OrigineX + x, OrigineY + y).
    QPointF twips(double x, double y) const { return {rendiconti.OrigineX + x, rendiconti.OrigineY + y}; }

    // A text printed at a position (twips from the origins) in a font of
    // "Courier New": fails when no ended job holds it.
    void expectAt(const QString& testo, double x, double y, double size = 9, bool bold = false,
                  bool underline = false) const {
        for (const kl::RecordedText& t : texts()) {
            if (t.text != testo || !samePosition(t.position, twips(x, y))) continue;
            EXPECT_EQ(t.font, (kl::PrintFont{"Courier New", size, bold, false, underline})) << testo.toStdString();
            return;
        }
        ADD_FAILURE() << "not at (" << x << ", " << y << "): " << testo.toStdString();
    }

    // The texts whose row lies between two rows (twips from OrigineY), empty
    // ones left out.
    QStringList textsBetween(double from, double to) const {
        QStringList found;
        for (const kl::RecordedText& t : texts()) {
            const double y = t.position.y() - rendiconti.OrigineY;
            if (y >= from - 1e-6 && y <= to + 1e-6 && !t.text.isEmpty()) found << t.text;
        }
        return found;
    }

    StatoRendiconti rendiconti;
};
