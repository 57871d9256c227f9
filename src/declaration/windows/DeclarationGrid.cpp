#include "declaration/windows/DeclarationGrid.h"

#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/ui/widgets/RecordsetModel.h"
#include "selection/windows/GridCaptions.h"

#include <QTableView>

DeclarationGrid::DeclarationGrid(QTableView* vista) : vista_(vista), intestazioni_(new GridCaptions({}, vista)) {}

DeclarationGrid::~DeclarationGrid() { intestazioni_->setSourceModel(nullptr); }

void DeclarationGrid::imposta(const QString& sorgente) {
    auto nuove = std::make_unique<kl::RecordsetModel>(g_dbKL5500, sorgente);
    intestazioni_->setSourceModel(nuove.get());
    righe_ = std::move(nuove);
    sorgente_ = sorgente;
    if (vista_->model() != intestazioni_) vista_->setModel(intestazioni_);
    applica();
    primaRiga();
}

void DeclarationGrid::aggiorna() {
    if (!righe_) return;
    righe_->requery();
    primaRiga();
}

void DeclarationGrid::primaRiga() {
    if (righe() > 0) vista_->selectRow(0);
}

void DeclarationGrid::intestazione(const QString& campo, const QString& testo) {
    testi_.insert(campo, testo);
    applica();
}

void DeclarationGrid::formato(const QString& campo, const QString& pattern) {
    formati_.insert(campo, pattern);
    applica();
}

void DeclarationGrid::mostra(const QString& campo, bool visibile) {
    visibili_.insert(campo, visibile);
    applica();
}

void DeclarationGrid::mostraSolo(const QSet<QString>& campi) {
    soli_ = campi;
    applica();
}

int DeclarationGrid::righe() const { return righe_ ? righe_->rowCount() : 0; }

kl::Variant DeclarationGrid::cellaCorrente(int colonna) const {
    const QModelIndex corrente = vista_->currentIndex();
    if (!righe_ || !corrente.isValid()) return kl::Variant::null();
    return righe_->value(corrente.row(), colonna);
}

kl::Variant DeclarationGrid::cella(int riga, int colonna) const {
    if (!righe_ || riga < 0 || riga >= righe_->rowCount()) return kl::Variant::null();
    return righe_->value(riga, colonna);
}

bool DeclarationGrid::posiziona(const QList<QPair<int, double>>& valori) {
    for (int riga = 0; riga < righe(); ++riga) {
        bool uguale = true;
        for (const auto& [colonna, valore] : valori) {
            const kl::Variant v = righe_->value(riga, colonna);
            uguale = uguale && !v.isNull() && kl::IsNumeric(v) && kl::CDbl(v) == valore;
        }
        if (uguale) {
            vista_->selectRow(riga);
            return true;
        }
    }
    return false;
}

void DeclarationGrid::applica() {
    if (!righe_) return;
    for (int colonna = 0; colonna < righe_->columnCount(); ++colonna) {
        const QString campo = righe_->fieldName(colonna);
        intestazioni_->setCaption(colonna, testi_.value(campo));
        if (formati_.contains(campo)) righe_->setColumnFormat(colonna, formati_.value(campo));
        bool visibile = !soli_ || soli_->contains(campo);
        visibile = visibili_.value(campo, visibile);
        vista_->setColumnHidden(colonna, !visibile);
    }
}
