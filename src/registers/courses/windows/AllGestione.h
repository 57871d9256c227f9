#pragma once

#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class AllGestione;
}

// "Gestione Allievi": the trainee register's menu, opened by the final
// report's section-5 command: the trainee card and the trainees per course,
// each a picture command with a label that acts as a link.
class AllGestione : public kl::Form<AllGestione> {
    Q_OBJECT
public:
    AllGestione();
    ~AllGestione() override;

protected:
    void onLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CmdCorsiAll_Click(bool avviso);
    void sottolinea(bool anagrafe, bool corsi);

    std::unique_ptr<Ui::AllGestione> ui;
};
