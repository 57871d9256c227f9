#pragma once

#include "core/DossierFixture.h"

#include "r1print/kit/R1PageState.h"
#include "r1print/kit/R1Progress.h"

#include "platform/base/Clock.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/print/RecordingPrintDevice.h"

#include <QPointF>
#include <QStringList>

#include <memory>
#include <ostream>
#include <vector>

QT_BEGIN_NAMESPACE
// QStrings readable in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

// What a print window shows, recorded.
class RecordedProgress : public R1Progress {
public:
    void impostaStato(const QString& testo) override { eventi.append(QStringLiteral("stato: ") + testo); }
    void impostaAvanzamento(int percentuale) override { eventi.append(QStringLiteral("barra: %1").arg(percentuale)); }
    QStringList eventi;
};

// The fixture dossier with its whole final report, a recording printer as
// the program's printer, a clock that does not wait, and the globals an R/1
// print reads (version, print date, directive flags) at known values.
class R1Fixture : public DossierFixture {
protected:
    R1Fixture();
    ~R1Fixture() override;

    // build() of the dossier, then the working-context values of the print.
    void buildR1();

    // The texts of the ended jobs, in printing order.
    std::vector<kl::RecordedText> texts() const { return device->texts(); }
    // The first text of the ended jobs equal to `text` (fails when none).
    kl::RecordedText text(const QString& text) const;
    bool printed(const QString& text) const;

    // The non-empty texts of a job's first page on the row of a text (its
    // nth occurrence), in x order, joined by " | ".
    QString row(const QString& member, int nth = 0, int job = 0) const;

    // A grid position of the state (cm to twips with its offsets).
    QPointF at(double xCm, double yCm) const;

    std::shared_ptr<kl::RecordingPrintDevice> device = std::make_shared<kl::RecordingPrintDevice>();
    kl::ScopedPrinter scope{device};
    kl::ManualClock clock;
    kl::ScopedClock clockScope{clock};
    RecordedProgress progress;
    R1PageState stato;
};

// The officials' placeholders of the section-1 pages.
inline const QString kDots25 = QString(25, QLatin1Char(' ')) + QStringLiteral(".....");
inline const QString kDots30 = QString(30, QLatin1Char('.'));
inline const QString kDots14 = QString(14, QLatin1Char('.'));

// Every text, rule and picture of every page of the ended jobs lies on its
// sheet (portrait or landscape, as the page was printed), and no two texts'
// inks overlap.
void expectOnPaperWithoutOverlaps(const kl::RecordingPrintDevice& device);

// True when two positions are the same within a hundredth of a twip.
::testing::AssertionResult samePosition(const QPointF& actual, const QPointF& expected);
