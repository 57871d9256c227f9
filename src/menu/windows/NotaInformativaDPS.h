#pragma once

#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class NotaInformativaDPS;
}

// The information note shown modally before every print and transmission
// of an expense declaration: once printed or transmitted, a declaration
// can no longer be changed. "Letto" (CmdEsci, also Enter and Esc) unloads
// it; closing it by any means lets the command that showed it go on.
class NotaInformativaDPS : public kl::Form<NotaInformativaDPS> {
    Q_OBJECT
public:
    NotaInformativaDPS();
    ~NotaInformativaDPS() override;

protected:
    void onLoad() override;

private:
    std::unique_ptr<Ui::NotaInformativaDPS> ui;
};
