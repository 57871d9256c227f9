#include "platform/ui/widgets/ModalExec.h"

#include "platform/base/DoEvents.h"

#include <QDialog>
#include <QPointer>

namespace kl {

int execModal(QDialog& dialog) {
    const ModalLoop loop([shown = QPointer<QDialog>(&dialog)] { return shown && shown->isVisible(); });
    return dialog.exec();
}

}  // namespace kl
