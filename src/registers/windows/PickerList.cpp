#include "registers/windows/PickerList.h"

#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/ui/Guarded.h"
#include "platform/ui/widgets/RecordsetModel.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

namespace {

class InvioCerca : public QObject {
public:
    InvioCerca(QObject* casella, std::function<void()> cerca) : QObject(casella), cerca_(std::move(cerca)) {}

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress) return QObject::eventFilter(oggetto, evento);
        const int tasto = static_cast<QKeyEvent*>(evento)->key();
        if (tasto != Qt::Key_Return && tasto != Qt::Key_Enter) return false;
        kl::guarded(cerca_);
        return true;
    }

private:
    std::function<void()> cerca_;
};

}  // namespace

PickerList::PickerList(QTableView* griglia, const QString& sorgente)
    : griglia_(griglia), righe_(std::make_unique<kl::RecordsetModel>(g_dbKL5500, sorgente)) {
    griglia_->setModel(righe_.get());
    if (righe_->rowCount() > 0) griglia_->setCurrentIndex(righe_->index(0, 0));
}

PickerList::~PickerList() { griglia_->setModel(nullptr); }

bool PickerList::cerca(const QString& inizio, int colonna) {
    for (int riga = 0; riga < righe_->rowCount(); ++riga) {
        const kl::Variant nome = righe_->value(riga, colonna);
        if (nome.isNull() || !kl::CStr(nome).startsWith(inizio, Qt::CaseInsensitive)) continue;
        const QModelIndex indice = righe_->index(riga, colonna);
        griglia_->setCurrentIndex(indice);
        griglia_->scrollTo(indice);
        return true;
    }
    return false;
}

kl::Variant PickerList::valoreCorrente(int colonna) const {
    const QModelIndex corrente = griglia_->currentIndex();
    if (!corrente.isValid()) return kl::Variant::null();
    return righe_->value(corrente.row(), colonna);
}

QString PickerList::testoCorrente(int colonna) const {
    const kl::Variant valore = valoreCorrente(colonna);
    return valore.isNull() ? QString() : kl::CStr(valore);
}

void PickerList::invioCerca(QLineEdit* casella, std::function<void()> cerca) {
    casella->installEventFilter(new InvioCerca(casella, std::move(cerca)));
}
