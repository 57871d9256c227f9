#pragma once

#include "platform/ui/widgets/Form.h"

class QLabel;
class QLineEdit;
class QProgressBar;

// The start-up window: the progress window of the start-up steps (the
// compaction's waiting notice, the downloaded-file loaders' counters) and,
// after a blocking error, the program's window until the user closes it.
// The start-up sequence itself is AvviaProgramma (StartupSequence.h).
class Avvio : public kl::Form<Avvio> {
    Q_OBJECT
public:
    Avvio();

    QLabel* lblTitolo;
    QLabel* Label4;
    QLabel* Panel_Attesa;
    QLabel* lblFile;
    QLabel* lblTabe;
    QLabel* lblNRec;
    QProgressBar* pbCaricaDB;
    // The paths of the copies made by the flat-rate CIF correction: of the
    // receipts database and of KL5500.mdb.
    QLineEdit* txtCopiaVX7310;
    QLineEdit* txtCopiaKL5500;
};
