#pragma once

#include "core/ChecksFixture.h"

#include <QString>

// The fixture dossier with its whole final report, ready for printing as
// far as the trainee and teacher checks go: both courses have trainees
// (one of them a listener with a phasing-out indication and an hourly cost)
// and teachers; directive structure "N", action code 1 on every activity.
class PrintChecksFixture : public ChecksFixture {
protected:
    ~PrintChecksFixture() override;
    void buildDossier();

    // The course line of an activity, as the lists show it.
    QString courseLine(int idAttivita);
};
