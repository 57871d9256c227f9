#include "registers/windows/PickerList.h"

#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/ui/widgets/RecordsetModel.h"

#include <QTableView>

PickerList::PickerList(QTableView* griglia, const QString& sorgente)
    : griglia_(griglia), righe_(std::make_unique<kl::RecordsetModel>(g_dbKL5500, sorgente)) {
    griglia_->setModel(righe_.get());
    if (righe_->rowCount() > 0) griglia_->setCurrentIndex(righe_->index(0, 0));
}

PickerList::~PickerList() { griglia_->setModel(nullptr); }

bool PickerList::cerca(const QString& inizio, int colonna) {
    return primaRiga(colonna, [&](const QString& testo) { return testo.startsWith(inizio, Qt::CaseInsensitive); });
}

bool PickerList::posiziona(const QString& valore, int colonna) {
    return primaRiga(colonna, [&](const QString& testo) { return testo == valore; });
}

bool PickerList::primaRiga(int colonna, const std::function<bool(const QString&)>& prova) {
    for (int riga = 0; riga < righe_->rowCount(); ++riga) {
        const kl::Variant cella = righe_->value(riga, colonna);
        if (cella.isNull() || !prova(kl::CStr(cella))) continue;
        const QModelIndex indice = righe_->index(riga, colonna);
        griglia_->setCurrentIndex(indice);
        griglia_->scrollTo(indice);
        return true;
    }
    return false;
}

void PickerList::intesta(int colonna, const QString& titolo) { righe_->setColumnHeading(colonna, titolo); }

kl::Variant PickerList::valoreCorrente(int colonna) const {
    const QModelIndex corrente = griglia_->currentIndex();
    if (!corrente.isValid()) return kl::Variant::null();
    return righe_->value(corrente.row(), colonna);
}

QString PickerList::testoCorrente(int colonna) const {
    const kl::Variant valore = valoreCorrente(colonna);
    return valore.isNull() ? QString() : kl::CStr(valore);
}
