#pragma once

#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class FrmImpDocenti;
}

// The import of teachers from the database of the earlier teacher
// procedure: the file chosen, whether teachers already registered are
// overwritten, the import and its counts. The chosen path lives only while
// the window is open.
class FrmImpDocenti : public kl::Form<FrmImpDocenti> {
    Q_OBJECT
public:
    FrmImpDocenti();
    ~FrmImpDocenti() override;

protected:
    void onLoad() override;

private:
    void CmdSfoglia_Click();
    void CmdImporta_Click();

    std::unique_ptr<Ui::FrmImpDocenti> ui;
    QString percorso_;
};
