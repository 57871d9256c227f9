#include "R1Fixture.h"

#include "core/Globals.h"
#include "platform/ui/RunMode.h"
#include "transmission/TransmissionGlobals.h"

#include "platform/print/PrintFonts.h"

#include <QFontMetricsF>

#include <algorithm>

R1Fixture::R1Fixture() {
    dossier.addFinalReportSample();
    stato.avanzamento = &progress;
}

R1Fixture::~R1Fixture() {
    g_ModoEsecuzione.clear();
    g_StrutturaProgetto.clear();
    g_Autocertificato.clear();
    g_RilevaAssunzioni.clear();
    g_DescrDirettiva.clear();
    g_ProvPratica.clear();
    g_DirettivaMultiop = false;
    g_DataDichiarazione.clear();
    g_ProgrConvenzione = 0;
    g_Obiettivo.clear();
    g_NumProtAtto.clear();
    g_DataProtAtto.clear();
}

void R1Fixture::buildR1() {
    build();
    g_Versione = QStringLiteral("Ver. 3.5.9");
    g_DataDichiarazione = QStringLiteral("02/03/2026");
    g_StrutturaProgetto = QStringLiteral("N");
    g_Autocertificato = QStringLiteral("N");
    g_RilevaAssunzioni = QStringLiteral("N");
    g_DescrDirettiva = QStringLiteral("Mercato del Lavoro - Formazione per adulti disoccupati");
    g_ProvPratica = QStringLiteral("TO");
    g_DirettivaMultiop = false;
    g_ProgrConvenzione = 1;
    g_Obiettivo = QStringLiteral("03");
    g_NumProtAtto = QStringLiteral("004512");
    g_DataProtAtto = QStringLiteral("20/01/2009");
    stato.DicituraStampa = QStringLiteral("BOZZA");
    stato.StampaBozza = true;
}

kl::RecordedText R1Fixture::text(const QString& wanted) const {
    for (const kl::RecordedText& t : texts()) {
        if (t.text == wanted) return t;
    }
    ADD_FAILURE() << "not printed: " << wanted.toStdString();
    return {};
}

bool R1Fixture::printed(const QString& wanted) const {
    for (const kl::RecordedText& t : texts()) {
        if (t.text == wanted) return true;
    }
    return false;
}

QPointF R1Fixture::at(double xCm, double yCm) const {
    return {stato.OffsetX + xCm * 567.0, stato.OffsetY + yCm * 567.0};
}

::testing::AssertionResult samePosition(const QPointF& actual, const QPointF& expected) {
    if (std::abs(actual.x() - expected.x()) < 0.01 && std::abs(actual.y() - expected.y()) < 0.01)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "at (" << actual.x() << ", " << actual.y() << "), expected ("
                                         << expected.x() << ", " << expected.y() << ")";
}

QString R1Fixture::row(const QString& member, int nth, int job) const {
    const auto page = device->endedJobs().at(job).pages.at(0).texts();
    double y = -1;
    int seen = 0;
    for (const kl::TextItem& t : page) {
        if (t.text == member && seen++ == nth) {
            y = t.position.y();
            break;
        }
    }
    if (y < 0) return QStringLiteral("<no ") + member + QStringLiteral(">");
    std::vector<kl::TextItem> onRow;
    for (const kl::TextItem& t : page) {
        if (std::abs(t.position.y() - y) < 0.01 && !t.text.isEmpty()) onRow.push_back(t);
    }
    std::stable_sort(onRow.begin(), onRow.end(),
                     [](const kl::TextItem& a, const kl::TextItem& b) { return a.position.x() < b.position.x(); });
    QStringList parts;
    for (const kl::TextItem& t : onRow) parts << t.text;
    return parts.join(QStringLiteral(" | "));
}

void expectOnPaperWithoutOverlaps(const kl::RecordingPrintDevice& device) {
    for (size_t j = 0; j < device.endedJobs().size(); ++j) {
        for (const kl::PrintPage& page : device.endedJobs()[j].pages) {
            // Each page on its own sheet: portrait or landscape.
            const kl::PageGeometry a4 = device.geometry(page.orientation);
            const QRectF paper(QPointF(0, 0), a4.paper);
            const QPointF corner = a4.printable.topLeft();
            std::vector<std::pair<QString, QRectF>> boxes;
            for (const kl::TextItem& t : page.texts()) {
                const QString ink = t.text.trimmed();
                if (ink.isEmpty()) continue;
                const QString lead = t.text.left(t.text.indexOf(ink));
                QRectF box = QFontMetricsF(kl::twipsFont(t.font)).tightBoundingRect(ink);
                box.translate(t.position + corner + QPointF(kl::textWidthTwips(lead, t.font), kl::ascentTwips(t.font)));
                EXPECT_TRUE(paper.contains(box)) << "job " << j << ": " << t.text.toStdString();
                boxes.emplace_back(t.text, box);
            }
            for (size_t a = 0; a < boxes.size(); ++a) {
                for (size_t b = a + 1; b < boxes.size(); ++b) {
                    EXPECT_FALSE(boxes[a].second.intersects(boxes[b].second))
                        << "job " << j << ": " << boxes[a].first.toStdString() << " / " << boxes[b].first.toStdString();
                }
            }
            for (const kl::ShapeItem& r : page.shapes()) {
                EXPECT_TRUE(paper.contains(r.from + corner)) << "job " << j;
                EXPECT_TRUE(paper.contains(r.to + corner)) << "job " << j;
            }
            for (const kl::PictureItem& p : page.pictures()) EXPECT_TRUE(paper.contains(p.rect.translated(corner)));
        }
    }
}
