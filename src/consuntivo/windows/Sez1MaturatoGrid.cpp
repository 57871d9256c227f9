#include "consuntivo/windows/Sez1MaturatoGrid.h"

#include "core/LireEuro.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/ui/Twips.h"

#include <QHeaderView>
#include <QTableWidget>

void PreparaGrigliaMaturato(QTableWidget* griglia) {
    griglia->setColumnCount(2);
    griglia->setRowCount(0);
    griglia->setHorizontalHeaderLabels({QString(), QStringLiteral("Maturato Pubblico")});
    griglia->verticalHeader()->setVisible(false);
    griglia->setColumnWidth(0, kl::twipsToPixelsX(7470));
    griglia->setColumnWidth(1, kl::twipsToPixelsX(3465));
    // The two widths together are wider than the grid the window gives
    // them: the description takes what the amounts leave, so that the
    // amounts and their heading lie within the grid unscrolled.
    griglia->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    griglia->horizontalHeaderItem(0)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    griglia->horizontalHeaderItem(1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void AggiungiRigheMaturato(QTableWidget* griglia, const MaturatoMacrovoci& maturato, bool lire) {
    for (const MaturatoMacrovoci::Riga& r : maturato.righe) {
        const int riga = griglia->rowCount();
        griglia->insertRow(riga);
        const QString importo =
            lire ? QStringLiteral("L. ") + kl::Format(kl::Variant(kl::roundHalfEven(r.euro * kLirePerEuro)),
                                                      QStringLiteral("###,###,###,##0"))
                 : QStringLiteral("E. ") + kl::Format(kl::Variant(r.euro), QStringLiteral("###,###,##0.00"));
        auto* descrizione = new QTableWidgetItem(r.descrizione);
        auto* valore = new QTableWidgetItem(importo);
        descrizione->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        valore->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (QTableWidgetItem* cella : {descrizione, valore})
            cella->setBackground(griglia->palette().brush(QPalette::Base));
        griglia->setItem(riga, 0, descrizione);
        griglia->setItem(riga, 1, valore);
    }
}
