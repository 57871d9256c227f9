#pragma once

#include "r1print/R1Fixture.h"

#include "r1print/rev2/StatoRendicontiII.h"

#include "platform/print/PrintFonts.h"

#include <QPointF>
#include <QStringList>

#include <cmath>

// The fixture dossier printed by the second-revision M-layout form: its
// print state with the window's progress recorded, and positions in twips
// from its offsets, as the form's pages give them.
class RendicontiIIFixture : public R1Fixture {
protected:
    RendicontiIIFixture() { statoII.avanzamento = &progress; }

    void buildRendicontiII() {
        buildR1();
        statoII.TipoStampaTesto = QStringLiteral("BOZZA");
        statoII.StampaBozza = true;
    }

    // (OffsetX + x, OffsetY + y).
    QPointF twips(double x, double y) const { return {statoII.OffsetX + x, statoII.OffsetY + y}; }

    // A text printed at a position (twips from the offsets) in a font of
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

    // The texts whose row lies between two rows (twips from OffsetY), empty
    // ones left out.
    QStringList textsBetween(double from, double to) const {
        QStringList found;
        for (const kl::RecordedText& t : texts()) {
            const double y = t.position.y() - statoII.OffsetY;
            if (y >= from - 1e-6 && y <= to + 1e-6 && !t.text.isEmpty()) found << t.text;
        }
        return found;
    }

    // On every ended sheet with a foot ("Pag."), each text other than the
    // foot's own ends its line above the foot's row: its y plus the height
    // of a line of its font.
    void expectRowsAboveTheFoot() const {
        const auto& jobs = device->endedJobs();
        for (size_t j = 0; j < jobs.size(); ++j) {
            for (const kl::PrintPage& pagina : jobs[j].pages) {
                double piede = -1;
                for (const kl::TextItem& t : pagina.texts())
                    if (t.text == QLatin1String("Pag.")) piede = t.position.y();
                if (piede < 0) continue;
                for (const kl::TextItem& t : pagina.texts()) {
                    if (t.text.isEmpty() || std::abs(t.position.y() - piede) < 0.01) continue;
                    EXPECT_LE(t.position.y() + kl::lineHeightTwips(t.font), piede + 0.01)
                        << "sheet " << j << ": " << t.text.toStdString();
                }
            }
        }
    }

    StatoRendicontiII statoII;
};
