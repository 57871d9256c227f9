#pragma once

#include "platform/base/Variant.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kl {
class Recordset;
}

// What a section-1 window writes on the course row of an activity it
// withdraws from the report.
struct RitiroCorso {
    // The suppression cause (the chosen item: its code is the first three
    // characters) and date, for an activity that may be reported; none
    // leaves both as they are.
    std::optional<QString> causale{};
    kl::Variant dataSoppressione{};
    // The declared figures emptied (Null).
    QStringList campiDichiarati{};
};

// Writes the withdrawal on the course row being edited (`rs`, in its edit
// mode): the cause and date, the declared figures Null, the activity not
// reported nor transmitted and, for an activity whose client companies are
// managed, both company flags "S" with the companies' figures of g_IdAttivita
// emptied (SvuotaCommittentiRitirata); then updates the row. Errors reach the
// caller.
void SalvaRitiroCorso(kl::Recordset& rs, const RitiroCorso& ritiro);
