#include "startup/windows/Avvio.h"

#include "ui_Avvio.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

Avvio::Avvio() : ui(std::make_unique<Ui::Avvio>()) {
    ui->setupUi(this);
    lblTitolo = ui->lblTitolo;
    Label4 = ui->Label4;
    Panel_Attesa = ui->Panel_Attesa;
    lblFile = ui->lblFile;
    lblTabe = ui->lblTabe;
    lblNRec = ui->lblNRec;
    pbCaricaDB = ui->pbCaricaDB;
    txtCopiaVX7310 = ui->txtCopiaVX7310;
    txtCopiaKL5500 = ui->txtCopiaKL5500;
}

Avvio::~Avvio() = default;

namespace {
void scriviERidisegna(QLabel* etichetta, const QString& testo) {
    etichetta->setText(testo);
    etichetta->repaint();
}
}  // namespace

void Avvio::mostraFile(const QString& testo) { scriviERidisegna(lblFile, testo); }
void Avvio::mostraTabella(const QString& testo) { scriviERidisegna(lblTabe, testo); }
void Avvio::mostraRecord(const QString& testo) { scriviERidisegna(lblNRec, testo); }
void Avvio::impostaIntervalloBarra(int minimo, int massimo) { pbCaricaDB->setRange(minimo, massimo); }
void Avvio::impostaValoreBarra(int valore) { pbCaricaDB->setValue(valore); }
int Avvio::valoreBarra() const { return pbCaricaDB->value(); }
int Avvio::massimoBarra() const { return pbCaricaDB->maximum(); }
void Avvio::mostraAttesa(bool visibile) {
    Panel_Attesa->setVisible(visibile);
    Panel_Attesa->repaint();
}

void Avvio::mostraComeAvanzamento(const QString& caption, const QString& titolo) {
    mostraConAttesa(caption, titolo, QStringLiteral("Attendere ...."));
}

void Avvio::mostraConAttesa(const QString& caption, const QString& titolo, const QString& attesa) {
    setWindowTitle(caption);
    lblTitolo->setText(titolo);
    Label4->setText(attesa);
    showModeless();
    repaint();
}

void Avvio::mostraCursoreAttesa(bool attesa) {
    if (attesa)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

#include "moc_Avvio.cpp"
