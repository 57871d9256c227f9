#pragma once

class QDialog;

namespace kl {

// The dialog's modal loop (QDialog::exec), in which the program waits for
// the user only while the dialog is on screen (kl::ModalLoop): its answer.
int execModal(QDialog& dialog);

}  // namespace kl
