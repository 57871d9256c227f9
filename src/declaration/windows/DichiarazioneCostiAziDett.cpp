#include "declaration/windows/DichiarazioneCostiAziDett.h"

#include "ui_DichiarazioneCostiAziDett.h"

#include "declaration/DeclarationCompanies.h"
#include "declaration/DeclarationPeriods.h"
#include "declaration/windows/CompanyGrid.h"
#include "declaration/windows/DeclarationGrid.h"
#include "services/ServiceProtocol.h"

DichiarazioneCostiAziDett::DichiarazioneCostiAziDett() : ui(std::make_unique<Ui::DichiarazioneCostiAziDett>()) {
    ui->setupUi(this);
    aziende_ = std::make_unique<DeclarationGrid>(ui->dbGridAziendaDichiarazioni);
    on(ui->CmdEsci, &QPushButton::clicked, [this] { unload(); });
}

DichiarazioneCostiAziDett::~DichiarazioneCostiAziDett() = default;

void DichiarazioneCostiAziDett::onLoad() {
    IntestaGrigliaAziende(*aziende_, true);
    aziende_->imposta(aziende_dichiarazione::SorgenteDettaglioAziende());
    if (EsistePeriodoSuccessivoTrasmessoLoad()) {
        PuntatoreNormale();
        AvvisoPeriodoSuccessivoTrasmesso();
    }
}

#include "moc_DichiarazioneCostiAziDett.cpp"
