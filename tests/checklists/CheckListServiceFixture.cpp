#include "CheckListServiceFixture.h"

#include "checklists/OperationList.h"

FinestraCheckListDiProva::FinestraCheckListDiProva() {
    QObject::connect(&inet, &kl::HttpTransfer::StateChanged, &inet,
                     [this](int stato) { GestisciStatoTrasferimento(stato, inet, statoTrasferimento()); });
}

QString CheckListServiceFixture::corpo(const QString& chiave) const {
    const auto r = richieste(chiave);
    return r.isEmpty() ? QStringLiteral("<nessuna richiesta>") : QString::fromLatin1(r.last().body);
}

bool FinestraCheckListDiProva::caricaElencoOperazioni() {
    eventi << "elenco";
    if (!OperazioniDellaPratica().isEmpty()) return true;
    MostraNessunaOperazione();
    return false;
}
