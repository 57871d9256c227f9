#pragma once

#include "r1print/R1Fixture.h"

#include <deque>

#include "r1print/p/PFormOptions.h"
#include "r1print/p/PFormState.h"

#include "r1print/kit/R1HeaderData.h"

// The sample dossier printed by the P-layout form: its own print state,
// "COPIA" as the print kind, the heading data loaded as the form loads them
// and a day of printing that differs from the declaration's date.
class PFormFixture : public R1Fixture {
protected:
    PFormFixture() {
        p.avanzamento = &progress;
        clock.setNow(QDateTime(QDate(2026, 12, 18), QTime(10, 30)));
    }

    void buildP() {
        buildR1();
        p.DicituraStampa = QStringLiteral("COPIA");
        p.StampaBozza = false;
    }
    void loadHeading() { CaricaDatiIntestazioneR1(p, OpzioniDatiIntestazioneP()); }

    // The texts of one ended job's first page, kept to the test's end: find
    // gives pointers into them.
    const std::vector<kl::TextItem>& page(int job) const {
        return pagine_.emplace_back(device->endedJobs().at(job).pages.at(0).texts());
    }
    static const kl::TextItem* find(std::vector<kl::TextItem>&&, const QString&) = delete;
    static const kl::TextItem* find(const std::vector<kl::TextItem>& items, const QString& text) {
        for (const kl::TextItem& t : items) {
            if (t.text == text) return &t;
        }
        return nullptr;
    }

    StatoStampaR1P p;
    mutable std::deque<std::vector<kl::TextItem>> pagine_;
};
