#pragma once

#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/db/DbConstants.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

#include <QString>

// What the section-1 window's commands share.
namespace sez1_consuntivo_window {

// An unexpected database error of a command is shown with the command's
// name ("Sez1_Consuntivo (" name ") - " number " - " description); the
// window stays open. True when the command ran to its end.
template <class Azione>
bool comandoProtetto(const QString& nome, Azione azione) {
    try {
        azione();
        return true;
    } catch (const kl::AppError& e) {
        kl::logError(e, QStringLiteral("Sez1_Consuntivo.") + nome);
        kl::MsgBox(QStringLiteral("Sez1_Consuntivo (") + nome + QStringLiteral(") - ") + e.numberAndDescription(),
                   kl::vbCritical, QStringLiteral("Contattare il V.M.T."));
        return false;
    }
}

// One edit of the window's course record: a failure before the update
// leaves the record as it was, not half edited.
struct ModificaCorso {
    kl::Recordset& rs;
    explicit ModificaCorso(kl::Recordset& r) : rs(r) { rs.edit(); }
    ~ModificaCorso() {
        if (rs.editMode() != kl::EditMode::None) rs.cancelUpdate();
    }
    ModificaCorso(const ModificaCorso&) = delete;
    ModificaCorso& operator=(const ModificaCorso&) = delete;
};

}  // namespace sez1_consuntivo_window
