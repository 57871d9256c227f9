#pragma once

#include "platform/ui/widgets/Form.h"
#include "services/LoaderWindow.h"

#include <memory>

class QLabel;
class QLineEdit;
class QProgressBar;

namespace Ui {
class Avvio;
}

// The start-up window: the progress window of the start-up steps (the
// compaction's waiting notice, the downloaded-file loaders' counters) and,
// after a blocking error, the program's window until the user closes it.
// The start-up sequence itself is AvviaProgramma (StartupSequence.h).
class Avvio : public kl::Form<Avvio>, public FinestraCaricamento {
    Q_OBJECT
public:
    Avvio();
    ~Avvio() override;

    void mostraFile(const QString& testo) override;
    void mostraTabella(const QString& testo) override;
    void mostraRecord(const QString& testo) override;
    void impostaIntervalloBarra(int minimo, int massimo) override;
    void impostaValoreBarra(int valore) override;
    int valoreBarra() const override;
    int massimoBarra() const override;
    void mostraAttesa(bool visibile) override;
    void mostraComeAvanzamento(const QString& caption, const QString& titolo) override;
    void mostraCursoreAttesa(bool attesa) override;

    // Shows the window modeless with its caption, title and wait text
    // (Label4), repainted at once.
    void mostraConAttesa(const QString& caption, const QString& titolo, const QString& attesa);

    // The controls the start-up steps write (Avvio.ui).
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

private:
    std::unique_ptr<Ui::Avvio> ui;
};
