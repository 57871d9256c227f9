#pragma once

#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class Sovrascritt;
}

// "Avviso di sovrascrittura": asks whether an expense row of the import file
// may replace the declaration of the same activity and period already in the
// database. It names the row from the g_Sovr... globals at its load and
// answers through g_RispostaSovrascrittura: "SI" (cmdSi), "NO" (cmdNo) or
// "TUTTI" (cmdSiTutti), each closing it; closed by its frame it answers
// nothing. Shown modally, one fresh load per question.
class Sovrascritt : public kl::Form<Sovrascritt> {
    Q_OBJECT
public:
    Sovrascritt();
    ~Sovrascritt() override;

protected:
    void onLoad() override;

private:
    void rispondi(const QString& risposta);

    std::unique_ptr<Ui::Sovrascritt> ui;
};
