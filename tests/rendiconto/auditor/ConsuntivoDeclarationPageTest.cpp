#include "rendiconto/auditor/ConsuntivoDeclarationPage.h"

#include "AuditorServiceFixture.h"

#include "core/ProgramVersion.h"
#include "platform/base/AppError.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/print/PdfPrintDevice.h"
#include "platform/print/RecordingPrintDevice.h"
#include "support/PrintDoneMessage.h"

#include <QGuiApplication>
#include <QFile>
#include <QMap>

namespace {

double mm(int n) { return (n - 2) * 56.7; }

// A printer that fails once the page is partly drawn, as a printer driver
// can.
class StampanteCheSiGuasta : public kl::RecordingPrintDevice {
public:
    kl::PageGeometry geometry(kl::Orientation orientation) const override {
        if (++chiamate_ > 5) throw kl::AppError(482, QStringLiteral("Printer error"));
        return kl::RecordingPrintDevice::geometry(orientation);
    }

private:
    mutable int chiamate_ = 0;
};

class ConsuntivoDeclarationPage : public AuditorServiceFixture {
protected:
    ConsuntivoDeclarationPage() { impostaVersioneProgramma({3, 12, 4}); }
    ~ConsuntivoDeclarationPage() override { resetVersioneProgramma(); }

    // The texts of the one page printed, by text (the first of equal ones).
    static QMap<QString, kl::RecordedText> perTesto(const kl::RecordingPrintDevice& device) {
        QMap<QString, kl::RecordedText> testi;
        for (const kl::RecordedText& t : device.texts())
            if (!testi.contains(t.text)) testi.insert(t.text, t);
        return testi;
    }

    std::shared_ptr<kl::RecordingPrintDevice> device = std::make_shared<kl::RecordingPrintDevice>();
};

// Every row printed at a place of its own: its text at (n - 2) x 56.7 twips
// in Courier New of its size and weight.
TEST_F(ConsuntivoDeclarationPage, EveryPlacedRowAtItsTwipsInItsFont) {
    kl::ScopedPrinter stampante(device);
    dialogs.expectMessage("Stampa dei dati di consuntivo effettuata");
    StampaDichiarazioneConsuntivo("Bozza");
    dialogs.verify();
    ASSERT_EQ(device->endedJobs().size(), 1u);
    ASSERT_EQ(device->endedJobs()[0].pages.size(), 1u);
    EXPECT_TRUE(device->discardedJobs().empty());
    const auto testi = perTesto(*device);
    struct Atteso {
        QString testo;
        int x, y;
        double dimensione;
        bool grassetto;
    };
    const Atteso attesi[] = {
        {"timbro soggetto attuatore", 80, 20, 7, true},
        {"DICHIARAZIONE DI RESPONSABILITA' SULLE ATTIVITA' REALIZZATE", 45, 38, 9, true},
        {"Direttiva 60-2009     Pratica 2009/1234", 65, 160, 9, false},
        {"Preventivo", 30, 170, 9, false},
        {"Maturato Chiusura", 80, 170, 9, false},
        {"Consuntivo/Rendiconto", 140, 170, 9, false},
        {"previsti", 8, 180, 6, false},
        {"attivati", 68, 180, 6, false},
        {"conclusi", 128, 180, 6, false},
        {"Spesa", 150, 177, 10, false},
        {"N.3", 8, 200, 10, false},
        {"N.2", 68, 200, 10, false},
        {"Spese generali", 21, 190, 6, false},
        {"Contributo Privato", 21, 210, 6, false},
        {"60.900,00", 46, 190, 9, false},
        {"44.800,00", 166, 190, 9, false},
        {"2.000,00", 46, 210, 9, false},
        {"Totale 62.900,00", 31, 220, 9, true},
        {"Totale 0,00", 91, 220, 9, true},
        {"Totale 46.800,00", 156, 220, 9, true},
        {"Infromativa:", 5, 230, 9, true},
    };
    for (const Atteso& a : attesi) {
        ASSERT_TRUE(testi.contains(a.testo)) << a.testo.toStdString();
        const kl::RecordedText& t = testi[a.testo];
        EXPECT_NEAR(t.position.x(), mm(a.x), 0.01) << a.testo.toStdString();
        EXPECT_NEAR(t.position.y(), mm(a.y), 0.01) << a.testo.toStdString();
        EXPECT_EQ(t.font.name, "Courier New") << a.testo.toStdString();
        EXPECT_EQ(t.font.size, a.dimensione) << a.testo.toStdString();
        EXPECT_EQ(t.font.bold, a.grassetto) << a.testo.toStdString();
    }
    // The "corsi" above each count, the "Finanziamento" of the first two
    // columns.
    int corsi = 0, finanziamento = 0;
    for (const kl::RecordedText& t : device->texts()) {
        corsi += t.text == "corsi" && t.position.y() == mm(175);
        finanziamento += t.text == "Finanziamento" && t.position.y() == mm(177);
    }
    EXPECT_EQ(corsi, 3);
    EXPECT_EQ(finanziamento, 2);
    // The print kind keeps the line of the stamp's caption, further right.
    ASSERT_TRUE(testi.contains("Bozza"));
    EXPECT_NEAR(testi["Bozza"].position.x(), mm(150), 0.01);
    EXPECT_NEAR(testi["Bozza"].position.y(), mm(20), 0.01);
    EXPECT_EQ(testi["Bozza"].font.size, 12);
    EXPECT_TRUE(testi["Bozza"].font.bold);
    // The three parts of the determination's sentence share one line, the
    // middle one bold.
    const kl::RecordedText& prima = testi["Preso atto che con "];
    const kl::RecordedText& determinazione = testi[QString("Determinazione n. ") + kl::test::fixture::kNumDetermina +
                                                   " del " + kl::test::fixture::kDataDetermina];
    const kl::RecordedText& dopo = testi[" sono state autorizzate le attività per"];
    EXPECT_EQ(determinazione.position.y(), prima.position.y());
    EXPECT_EQ(dopo.position.y(), prima.position.y());
    EXPECT_GT(determinazione.position.x(), prima.position.x());
    EXPECT_GT(dopo.position.x(), determinazione.position.x());
    EXPECT_FALSE(prima.font.bold);
    EXPECT_TRUE(determinazione.font.bold);
    EXPECT_FALSE(dopo.font.bold);
    // The citation as the installation wrote it, and the version last.
    bool citazione = false;
    for (const kl::RecordedText& t : device->texts())
        citazione |= t.text.startsWith(
            "l'anno gestione 2009 di cui alla L.R. n. 63/1995 per un importo complessivo "
            "di Euro 64.900,00");
    EXPECT_TRUE(citazione);
    EXPECT_EQ(device->texts().back().text, "(Ver.3.12.4)");
    EXPECT_NEAR(device->texts().back().position.x(), mm(75), 0.01);
}

// The 28 bars: black boxes 5 twips thick, the stamp box first.
TEST_F(ConsuntivoDeclarationPage, TheBarsAreBlackBoxesFiveTwipsThick) {
    kl::ScopedPrinter stampante(device);
    dialogs.expectMessage("Stampa dei dati di consuntivo effettuata");
    StampaDichiarazioneConsuntivo("Definitivo");
    ASSERT_EQ(device->endedJobs().size(), 1u);
    const auto barre = device->endedJobs()[0].pages[0].shapes();
    ASSERT_EQ(barre.size(), 28u);
    for (const kl::ShapeItem& b : barre) {
        EXPECT_EQ(b.form, kl::LineForm::Box);
        EXPECT_EQ(b.color, QColor(Qt::black));
        const double larghezza = b.to.x() - b.from.x(), altezza = b.to.y() - b.from.y();
        EXPECT_TRUE(qFuzzyCompare(larghezza, 5.0) || qFuzzyCompare(altezza, 5.0))
            << b.from.x() << "," << b.from.y() << " " << b.to.x() << "," << b.to.y();
    }
    const auto angoli = [](const kl::ShapeItem& b) { return QRectF(b.from, b.to); };
    EXPECT_EQ(angoli(barre[0]), QRectF(QPointF(mm(60), mm(10)), QPointF(mm(130), mm(10) + 5)));
    EXPECT_EQ(angoli(barre[3]), QRectF(QPointF(mm(130), mm(10)), QPointF(mm(130) + 5, mm(35))));
    EXPECT_EQ(angoli(barre[8]), QRectF(QPointF(mm(5), mm(225)), QPointF(mm(190), mm(225) + 5)));
    EXPECT_EQ(angoli(barre[18]), QRectF(QPointF(mm(165), mm(185)), QPointF(mm(165) + 5, mm(215))));
    EXPECT_EQ(angoli(barre[27]), QRectF(QPointF(mm(140), mm(215)), QPointF(mm(190), mm(215) + 5)));
}

// A draft and a definitive page differ only in the word of the print kind.
TEST_F(ConsuntivoDeclarationPage, DraftAndDefinitiveDifferOnlyInTheirWord) {
    kl::ScopedPrinter stampante(device);
    dialogs.expectMessage("Stampa dei dati di consuntivo effettuata");
    dialogs.expectMessage("Stampa dei dati di consuntivo effettuata");
    StampaDichiarazioneConsuntivo("Bozza");
    StampaDichiarazioneConsuntivo("Definitivo");
    ASSERT_EQ(device->endedJobs().size(), 2u);
    const auto& bozza = device->endedJobs()[0].pages[0];
    const auto& definitivo = device->endedJobs()[1].pages[0];
    ASSERT_EQ(bozza.items.size(), definitivo.items.size());
    int diverse = 0;
    for (std::size_t i = 0; i < bozza.items.size(); ++i) {
        const auto* b = std::get_if<kl::TextItem>(&bozza.items[i]);
        const auto* d = std::get_if<kl::TextItem>(&definitivo.items[i]);
        if (!b || !d) continue;
        if (b->text != d->text) {
            ++diverse;
            EXPECT_EQ(b->text + "|" + d->text, "Bozza|Definitivo");
        }
        EXPECT_EQ(b->position, d->position);
    }
    EXPECT_EQ(diverse, 1);
}

// No page reaches the printer when something fails: while gathering
// nothing was drawn; while drawing the job is discarded.
TEST_F(ConsuntivoDeclarationPage, AFailureLeavesNoPageOnThePrinter) {
    {
        auto guasta = std::make_shared<StampanteCheSiGuasta>();
        kl::ScopedPrinter stampante(guasta);
        EXPECT_EQ(errorNumberOf([] { StampaDichiarazioneConsuntivo("Bozza"); }), 482);
        EXPECT_TRUE(guasta->endedJobs().empty());
        EXPECT_EQ(guasta->discardedJobs().size(), 1u);
        EXPECT_FALSE(kl::printer().jobOpen());
    }
    kl::ScopedPrinter stampante(device);
    sql("DELETE FROM Rendiconti");
    EXPECT_EQ(errorNumberOf([] { StampaDichiarazioneConsuntivo("Bozza"); }), 3021);
    EXPECT_TRUE(device->endedJobs().empty());
    EXPECT_TRUE(device->discardedJobs().empty());
    EXPECT_FALSE(kl::printer().jobOpen());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "no busy pointer left behind";
}

// One PDF of each kind, one page each (KL_KEEP_DECLARATION_PDF=<folder>
// keeps them to be looked at).
TEST_F(ConsuntivoDeclarationPage, OnePdfPageOfEachKind) {
    for (const QString tipo : {"Bozza", "Definitivo"}) {
        const QString pdf = program.folder() + "/Dichiarazione" + tipo + ".pdf";
        {
            auto file = std::make_shared<kl::PdfPrintDevice>(pdf);
            kl::ScopedPrinter suPdf(file);
            // Printed into a file, the closing message says which.
            dialogs.expectMessage(kl::test::printedInto(pdf));
            StampaDichiarazioneConsuntivo(tipo);
            file->finish();
            EXPECT_EQ(file->pageCount(), 1);
        }
        EXPECT_GT(QFile(pdf).size(), 5000);
        if (qEnvironmentVariableIsSet("KL_KEEP_DECLARATION_PDF"))
            QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_DECLARATION_PDF") + "/Dichiarazione" + tipo + ".pdf");
    }
}

}  // namespace
