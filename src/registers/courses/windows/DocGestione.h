#pragma once

#include "platform/ui/widgets/Form.h"

#include <memory>

class QLabel;
namespace Ui {
class DocGestione;
}

// "Gestione Docenti": the teacher register's menu, opened by the final
// report's attachments command: the teachers per course, the teacher card,
// and the export and import of the two exchange files (the register,
// AnagDocExt.txt, and the assignments, DocCorsiExt.txt), each a picture
// command with a label that acts as a link.
class DocGestione : public kl::Form<DocGestione> {
    Q_OBJECT
public:
    DocGestione();
    ~DocGestione() override;

    void ImportaAnagDocenti();
    void ImportaDocentiCorsi();
    void CreaFileAnagDocExt();
    void CreaFileDocCorsiExt();

protected:
    void onLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CmdCorsiDoc_Click(bool avviso);
    void sottolinea(QObject* sopra);

    std::unique_ptr<Ui::DocGestione> ui;
};
