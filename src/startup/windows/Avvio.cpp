#include "startup/windows/Avvio.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

Avvio::Avvio() {
    setObjectName(QStringLiteral("Avvio"));
    setWindowTitle(QStringLiteral("DICHIARAZIONE DI SPESA - Avvio"));
    auto* grid = new QGridLayout(this);
    const auto etichetta = [&](const QString& nome, const QString& testo) {
        auto* l = new QLabel(testo, this);
        l->setObjectName(nome);
        return l;
    };
    lblTitolo = etichetta(QStringLiteral("lblTitolo"), QStringLiteral("PREIMPOSTAZIONE CRITERI"));
    Label4 = etichetta(QStringLiteral("Label4"), QStringLiteral("Attendere ...."));
    Panel_Attesa = etichetta(QStringLiteral("Panel_Attesa"), QStringLiteral("Controllo dati in corso..."));
    Panel_Attesa->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel_Attesa->setAlignment(Qt::AlignCenter);
    lblFile = etichetta(QStringLiteral("lblFile"), QString());
    lblTabe = etichetta(QStringLiteral("lblTabe"), QString());
    lblNRec = etichetta(QStringLiteral("lblNRec"), QString());
    pbCaricaDB = new QProgressBar(this);
    pbCaricaDB->setObjectName(QStringLiteral("pbCaricaDB"));
    auto* picture = etichetta(QStringLiteral("Picture1"), QString());
    txtCopiaVX7310 = new QLineEdit(this);
    txtCopiaVX7310->setObjectName(QStringLiteral("txtCopiaVX7310"));
    txtCopiaVX7310->setVisible(false);
    txtCopiaKL5500 = new QLineEdit(this);
    txtCopiaKL5500->setObjectName(QStringLiteral("txtCopiaKL5500"));
    txtCopiaKL5500->setVisible(false);

    grid->addWidget(lblTitolo, 0, 0, 1, 2);
    grid->addWidget(Label4, 1, 0, 1, 2);
    grid->addWidget(Panel_Attesa, 2, 0, 1, 2);
    grid->addWidget(etichetta(QStringLiteral("lblCaptionFile"), QStringLiteral("file:")), 3, 0);
    grid->addWidget(lblFile, 3, 1);
    grid->addWidget(etichetta(QStringLiteral("lblCaptionTabe"), QStringLiteral("tabella:")), 4, 0);
    grid->addWidget(lblTabe, 4, 1);
    grid->addWidget(etichetta(QStringLiteral("lblCaptionNRec"), QStringLiteral("record   n° :")), 5, 0);
    grid->addWidget(lblNRec, 5, 1);
    grid->addWidget(pbCaricaDB, 6, 0, 1, 2);
    grid->addWidget(picture, 7, 0, 1, 2);
    grid->addWidget(txtCopiaVX7310, 8, 0, 1, 2);
    grid->addWidget(txtCopiaKL5500, 9, 0, 1, 2);
}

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
